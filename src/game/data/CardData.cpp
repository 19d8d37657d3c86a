/*
 * Builds, checks and encodes cards, and works out the figure to grab. Random and parsed cards both
 * pass through the one constructor, which enforces the rules and sorts the two pairs. The other
 * methods rely on that: equality ignores the order in which the pairs were given, and the answer
 * follows from types and colours alone.
 */
#include "game/data/CardData.h"

#include "platform/core/Codecs.h"
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace hd {

namespace {

// At most one of the two figures may wear its own colour, or the card would have two answers.
bool isCard(FigureType first, FigureColor firstColor, FigureType second, FigureColor secondColor) {
    return first != second && (firstColor != first.defaultColor || secondColor != second.defaultColor);
}

} // namespace

CardData::CardData(FigureType first, FigureColor firstColor, FigureType second, FigureColor secondColor)
    : types_{first, second}, colors_{firstColor, secondColor} {
    if (!isCard(first, firstColor, second, secondColor))
        throw std::invalid_argument("These figures and colours make no card.");
    // Sorting makes bottle-chair and chair-bottle the same card, which the comparison and the
    // duplicate search in `getRandomDeck` need. Colours must move with their figures.
    if (first.order > second.order) {
        std::swap(types_[0], types_[1]);
        std::swap(colors_[0], colors_[1]);
    }
}

CardData CardData::getRandomCard(Random& random, bool simple) {
    std::vector<FigureType> unused(FigureType::TYPES.begin(), FigureType::TYPES.end());
    // Taking each drawn figure out keeps a complex card's four draws different, so exactly one
    // figure is left as the answer.
    const auto draw = [&] {
        const auto place = unused.begin() + random.below(static_cast<int>(unused.size()));
        const FigureType figure = *place;
        unused.erase(place);
        return figure;
    };
    const FigureType first = draw();
    const FigureType second = draw();
    const FigureColor firstColor = (simple ? first : draw()).defaultColor;
    return {first, firstColor, second, draw().defaultColor};
}

std::vector<CardData> CardData::getRandomDeck(Random& random, int count, double simpleProbability) {
    const bool bothKinds = simpleProbability > 0 && simpleProbability < 1;
    // Duplicates are drawn again, so without this cap the loop would never end. With a probability
    // of 0.5, a request for 150 yields 120; with 1, it yields 60.
    count = std::min(count, CARDS_OF_A_KIND * (bothKinds ? 2 : 1));
    std::vector<CardData> deck;
    while (std::ssize(deck) < count) {
        const CardData card = getRandomCard(random, random.chance(simpleProbability));
        if (std::ranges::find(deck, card) == deck.end())
            deck.push_back(card);
    }
    return deck;
}

std::string CardData::toOnlineText() const {
    return fmt::format("{},{};{},{}", types_[0].order, FigureType::ownerOf(colors_[0]).order, types_[1].order,
                       FigureType::ownerOf(colors_[1]).order);
}

std::optional<CardData> CardData::fromOnlineText(std::string_view text) {
    std::vector<FigureType> named;
    for (const std::string_view pair : split(text, ';')) {
        const auto indexes = split(pair, ',');
        for (const std::string_view index : indexes) {
            // Unreadable numbers become -1, which `byOrder` refuses like any other index out of
            // range.
            const auto figure = FigureType::byOrder(parseInt(index).value_or(-1));
            if (!figure || indexes.size() != 2)
                return std::nullopt;
            named.push_back(*figure);
        }
    }
    // Checked beforehand because the constructor would throw: "0,0;1,1" has both figures in their
    // own colours and gives nothing.
    if (named.size() != 4 || !isCard(named[0], named[1].defaultColor, named[2], named[3].defaultColor))
        return std::nullopt;
    return CardData(named[0], named[1].defaultColor, named[2], named[3].defaultColor);
}

bool CardData::simple() const {
    return colors_[0] == types_[0].defaultColor || colors_[1] == types_[1].defaultColor;
}

FigureType CardData::correctFigure() const {
    if (simple())
        return colors_[0] == types_[0].defaultColor ? types_[0] : types_[1];
    // Two figures and two colours rule out at most four of the five, so the search always finds
    // one. White bottle and blue chair exclude 1, 0, 2 and 3, leaving the mouse.
    return *std::ranges::find_if(FigureType::TYPES, [this](const FigureType& figure) {
        return std::ranges::count(types_, figure) + std::ranges::count(colors_, figure.defaultColor) == 0;
    });
}

std::string CardData::toString() const {
    return fmt::format("Card ({} {}, {} {}) correctFigure {}", colors_[0].name, types_[0].name, colors_[1].name,
                       types_[1].name, correctFigure().name);
}

} // namespace hd
