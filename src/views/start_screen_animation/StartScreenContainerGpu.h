#pragma once

#include "platform/core/Weak.h"
#include "platform/display/Sprite.h"
#include "views/start_screen_animation/StartScreenRequests.h"

namespace hd {

class Castle;
class GameNameAnimation;
class Label;
class StartScreenBackground;
class StartScreenNotices;

/// The castle at night, with which the game opens and to which every game returns. Whether the player is new or
/// returning is settled when it is made.
class StartScreenContainerGpu final : public Sprite {
public:
    StartScreenContainerGpu();
    ~StartScreenContainerGpu() override;

    /// Zooms into the castle while the cover comes in.
    void enterToGame();
    /// Hides and stands still while the table is shown; it may stay in the tree. With the small texture set it lets go
    /// of its pictures.
    void stopAll();
    /// Shows the risen castle again. The castle and cloud atlases must be loaded.
    void playAll();

private:
    void startFrames();
    void addCornerControls();
    void onIntroStarted();
    void offerSkip();
    void skipTitle();
    void onTitleRising();
    void placeCornerControls();

    const bool returning_;
    StartScreenBackground& background_;
    Castle& castle_;
    Weak<GameNameAnimation> title_;
    Weak<DisplayObject> soundToggle_;
    Weak<Label> skipLabel_;
    std::unique_ptr<StartScreenNotices> notices_;
    StartScreenRequests requests_{[this] { skipTitle(); }};
    Scope skippable_;
    Scope playing_;
};

} // namespace hd
