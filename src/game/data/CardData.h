#pragma once

#include "game/data/FigureType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

class Random;

/// A card: two different figures, each shown in a colour, and the rule that names the figure to grab.
class CardData {
public:
    /// There are this many different simple cards, and as many complex ones.
    static constexpr int CARDS_OF_A_KIND = 60;

    /// The two pairs may come in either order. Throws `std::invalid_argument` for one figure twice, or both in their
    /// own colours.
    CardData(FigureType first, FigureColor firstColor, FigureType second, FigureColor secondColor);

    static CardData getRandomCard(Random& random, bool simple = false);
    /// `count` different cards, or as many as there are, each simple with the given probability.
    static std::vector<CardData> getRandomDeck(Random& random, int count, double simpleProbability);

    /// The form of the online card lists: "1,0;2,2" is the bottle in the ghost's colour and the chair in its own.
    std::string toOnlineText() const;
    static std::optional<CardData> fromOnlineText(std::string_view text);

    /// The figures, in figure order.
    const std::array<FigureType, 2>& types() const { return types_; }
    const std::array<FigureColor, 2>& colors() const { return colors_; }
    /// Whether a shown figure wears its own colour.
    bool simple() const;
    /// The shown figure in its own colour, or else the one that is neither shown nor the owner of a shown colour.
    FigureType correctFigure() const;

    std::string toString() const;
    bool operator==(const CardData&) const = default;

private:
    std::array<FigureType, 2> types_;
    std::array<FigureColor, 2> colors_;
};

} // namespace hd
