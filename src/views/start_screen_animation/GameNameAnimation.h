#pragma once

#include "platform/display/Sprite.h"

namespace hd {

class TitleLogo;

/// The title: it slides in when the first cover has lifted, rests, bounces and flies off, and removes itself. Its
/// three events pace the rest of the start screen.
class GameNameAnimation final : public Sprite {
public:
    GameNameAnimation();

    /// Ends the title at once, with the events of its rise and its end.
    void skipAnimation();

private:
    void load();
    void playIntro();
    void moveOff();
    void layOut();

    TitleLogo* logo_ = nullptr;
    double bounce_ = 0; ///< pixels above the middle
    double exit_ = 0;   ///< the share of the way out
};

} // namespace hd
