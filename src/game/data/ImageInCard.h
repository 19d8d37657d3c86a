#pragma once

#include "game/data/CardData.h"
#include "platform/display/Sprite.h"

namespace hd {

/// The scene on a card, without the card: the drawing of its pair of figures, each tinted in the card's colour.
class ImageInCard final : public Sprite {
public:
    explicit ImageInCard(const CardData& card);

    const CardData& card() const { return card_; }

private:
    CardData card_;
};

} // namespace hd
