#pragma once

#include "platform/display/Sprite.h"

namespace hd {

/// The deck under the card of the round. Its position is the card's centre.
class CardBackContainer final : public Sprite {
public:
    CardBackContainer();

private:
    void updatePosition();
};

} // namespace hd
