#pragma once

#include "platform/core/EventDispatcher.h"

#include <optional>

namespace hd {

/// Plays one half of a card flip, by squashing or stretching the card place, and then raises that phase's event on
/// itself. While the game is paused the event is held back. It may be made before the table is built.
class CardRotate3D final : public EventDispatcher {
public:
    static constexpr Event<> showCardStart_effectEndHandler{"showCardStart_effectEndHandler"};
    static constexpr Event<> showCardEnd_effectEndHandler{"showCardEnd_effectEndHandler"};
    static constexpr Event<> hideCardStart_effectEndHandler{"hideCardStart_effectEndHandler"};
    static constexpr Event<> hideCardEnd_effectEndHandler{"hideCardEnd_effectEndHandler"};

    CardRotate3D();

    /// Takes the card's horizontal scale from one value to the other, in place of any phase under way.
    void play(double angleXFrom, double angleXTo, const Event<>& eventName);
    /// For a reset: drops the phase under way without its event, and lays the card face down.
    void cancel();

private:
    void onPaused();
    void onResumed();
    void endPhase();

    double angleXTo_ = 0;
    std::optional<Event<>> eventName_; ///< of the phase under way
    bool paused_ = false;
};

} // namespace hd
