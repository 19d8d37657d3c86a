#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <vector>

namespace hd {

class BackFoot;

/// The footprints of a countdown, walking up the table's card. It keeps itself on the card's centre, so its parent has
/// to be in stage coordinates. Whoever counts the seconds fades the steps one by one.
class FootTrail final : public Sprite {
public:
    explicit FootTrail(int steps);

    /// Step 0 is the lowest. Nothing happens for a step that is not there.
    void fadeStep(int step, std::function<void()> onFaded = {});

private:
    void place();

    std::vector<Weak<BackFoot>> feet_;
};

} // namespace hd
