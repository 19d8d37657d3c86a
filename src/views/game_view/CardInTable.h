#pragma once

#include "game/data/ImageInCard.h"

#include <optional>

namespace hd {

/// The face of the card on the table, centred on its origin.
class CardInTable final : public Sprite {
public:
    CardInTable();

    void update(const CardData& card);
    /// Nothing before the first card.
    std::optional<CardData> data() const;

private:
    Weak<ImageInCard> figures_;
};

} // namespace hd
