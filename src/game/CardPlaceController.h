#pragma once

#include "platform/core/EventDispatcher.h"

namespace hd {

/// Whether the card is meant to lie face up. The host view turns every change into a flip.
class CardPlaceController final : public EventDispatcher {
public:
    static constexpr Event<bool> CARD_VISIBLE_CHANGED{"cardVisibleChanged"};

    bool cardVisible() const { return cardVisible_; }
    void setCardVisible(bool visible) {
        if (std::exchange(cardVisible_, visible) != visible)
            dispatchEvent(CARD_VISIBLE_CHANGED, visible);
    }
    /// Face down, without a flip.
    void reset() { cardVisible_ = false; }

private:
    bool cardVisible_ = false;
};

} // namespace hd
