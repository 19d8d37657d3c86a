#pragma once

#include "platform/display/Sprite.h"

namespace hd {

/// The card layer: the deck and, on it, the card of the round. In a game without pause buttons a touch on either ends
/// the countdown.
class CardsContainer final : public Sprite {
public:
    CardsContainer();

private:
    void build();
    void onTouch(const Touch& touch);
};

} // namespace hd
