#pragma once

#include "platform/display/Sprite.h"

namespace hd {

/// The big button that starts a game and, when cards are turned by hand, each round. It only raises CLICK_GO_BUTTON.
class ButtonGo final : public Sprite {
public:
    ButtonGo();

    /// Shows it over the card's lower right corner, where it waits between rounds.
    void showInCorner();

private:
    void build();
    void layOut();
    void placeOnCard();
    void placeInCorner();
    void onTouch(const Touch& touch);
};

} // namespace hd
