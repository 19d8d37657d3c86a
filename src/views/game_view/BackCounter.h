#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

#include <string_view>

namespace hd {

class FootTrail;

/// The pause between two rounds: footprints that fade one a second, and then BACK_COUNTER_COMPLETE. When a seat's
/// pause button has stopped it, it offers to resume, and to undo or redo the round.
class BackCounter final : public Sprite {
public:
    BackCounter();

    /// Showing it starts the countdown. Hiding it while it counts, or showing it when the game is over, completes it
    /// at once.
    void setVisible(bool shown) override;
    /// Hides it without completing, as a game reset does by itself.
    void cancel();

    /// Both are false while there is no table.
    static bool gameWithPauseButton();
    static bool inGameInPause();

private:
    void build();
    Weak<DisplayObject> addButton(std::string_view picture, void (BackCounter::*action)());
    void layOut();

    void start();
    void startCountdown(int seconds);
    void complete();
    void runTimer();

    void resume();
    void undo();
    void redo();
    void setPaused(bool paused);

    Timer timer_;
    Weak<FootTrail> trail_;
    Weak<DisplayObject> cardBack_;
    Weak<DisplayObject> resumeButton_;
    Weak<DisplayObject> undoButton_;
    Weak<DisplayObject> redoButton_;
    bool counting_ = false;
    bool inGameInPause_ = false;
};

} // namespace hd
