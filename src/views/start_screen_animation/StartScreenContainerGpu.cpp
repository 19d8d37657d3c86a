/*
 * Runs the opening scene: it plays background and castle frame by frame, and hides or restores
 * them around a game. `returning_` is read once and decides between two openings: a returning
 * player gets a skip label and has friends' requests followed, a newcomer gets a home button and
 * the tutorial flags. The frame listener lives in `playing_`, which `stopAll` cancels and
 * `playAll` fills again.
 */
#include "views/start_screen_animation/StartScreenContainerGpu.h"

#include "event/ButtonActions.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "gamecenter/GameCenterController.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/SoundSwitch.h"
#include "views/start_screen_animation/Castle.h"
#include "views/start_screen_animation/Entry.h"
#include "views/start_screen_animation/GameNameAnimation.h"
#include "views/start_screen_animation/HomeButton.h"
#include "views/start_screen_animation/StartScreenBackground.h"
#include "views/start_screen_animation/StartScreenCues.h"
#include "views/start_screen_animation/StartScreenNotices.h"

namespace hd {
namespace {

constexpr double MARGIN = 15; ///< pixels

// Taken from the bigger side, so turning the screen leaves the size unchanged: 1000 gives 90.
double buttonSize() {
    return 0.09 * GameSettings::getBiggerSide();
}

// An empty handle is passed over, so callers need not know which controls exist. On a stage 1000
// wide, a control 90 wide goes to x = 15 or x = 895.
void placeAtBottom(DisplayObject* control, Align side) {
    if (control)
        control->setPosition(side == Align::Start ? MARGIN : GameSettings::stageWidth() - control->width() - MARGIN,
                             GameSettings::stageHeight() - control->height() - MARGIN);
}

} // namespace

// Both callbacks read `castle_`, which is bound after `background_`, so the background must not
// call them while it is being constructed.
StartScreenContainerGpu::StartScreenContainerGpu()
    : returning_(!isNewcomer()), background_(add<StartScreenBackground>([this] { return castle_.castleSize(); },
                                                                        [this] { return castle_.signAreas(); })),
      castle_(add<Castle>()), title_(add<GameNameAnimation>()), notices_(std::make_unique<StartScreenNotices>()) {
    setName("startScreen");
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, &StartScreenContainerGpu::enterToGame);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &StartScreenContainerGpu::placeCornerControls);
    InitializationProgress::once(InitializationEvent::GAME_NAME_ANIMATION_STARTED, this,
                                 &StartScreenContainerGpu::onIntroStarted);
    InitializationProgress::once(InitializationEvent::START_MOVE_UP, this, &StartScreenContainerGpu::onTitleRising);
    // `addCornerControls` sets flags on `MainUI` for a newcomer, so it waits until that is
    // initialized.
    if (MainUI::isInitialized())
        addCornerControls();
    else
        MainUI::instance().once(UIEvent::INITIALIZED, this, &StartScreenContainerGpu::addCornerControls);
    startFrames();
}

// Defined here because `std::unique_ptr` needs the complete `StartScreenNotices` to destroy it,
// and the header only declares that type.
StartScreenContainerGpu::~StartScreenContainerGpu() = default;

void StartScreenContainerGpu::enterToGame() {
    if (visible())
        castle_.enterToGame();
}

void StartScreenContainerGpu::stopAll() {
    // This also drops a wait for the black lock that `playAll` has left in the same scope.
    playing_.cancel();
    setVisible(false);
    if (InitializationAtlases::atlasesType() == InitializationAtlases::SMALL_ATLASES) {
        background_.removeSky();
        castle_.removeCastle();
    }
}

void StartScreenContainerGpu::playAll() {
    setVisible(true);
    SoundController::setGamePhase(SoundController::Phase::Start);
    // Must come before the `once` below: `startFrames` cancels `playing_` and would take that wait
    // with it.
    startFrames();
    // The castle goes first, since the background's `updateShow` reads the castle's height to
    // place the clouds.
    castle_.updateShow();
    background_.updateShow();
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, &playing_, [this] { requests_.listen(); });
}

void StartScreenContainerGpu::startFrames() {
    // The constructor and `playAll` both come here; cancelling first keeps a second listener from
    // doubling the speed.
    playing_.cancel();
    scheduler().addEventListener(ENTER_FRAME, &playing_, [this] {
        background_.onEnterFrame();
        castle_.onEnterFrame();
    });
}

void StartScreenContainerGpu::addCornerControls() {
    soundToggle_ = add<ButtonSound>(buttonSize());
    if (!returning_) {
        add<HomeButton>(buttonSize());
        MainUI::instance().showTutorial = true;
        MainUI::instance().showInGameHints = true;
    }
    placeCornerControls();
}

void StartScreenContainerGpu::onIntroStarted() {
    globalVars().gameNameAnimationStarted = true;
    runtime().setAutoOrients(true);
    // A newcomer's requests are not listened for here, but only once `playAll` has run and the
    // black lock has gone.
    if (returning_) {
        offerSkip();
        requests_.listen();
    } else {
        SoundController::enableSoundAndMusic();
    }
    // `gameCenter()` is dereferenced only after `isSupported()` has said yes.
    if (GameCenterController::isSupported() && !GameCenterController::gameCenter()->isSignedIn())
        GameCenterController::gameCenter()->signIn();
}

void StartScreenContainerGpu::offerSkip() {
    skipLabel_ = add<Label>(localize("startScreenAnimation.skip"), MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED);
    skipLabel_->setName("skip");
    placeCornerControls();
    const auto skip = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            skipTitle();
            enterLastPlayedMode();
        }
    };
    title_->addEventListener(TOUCH, &skippable_, skip);
    skipLabel_->addEventListener(TOUCH, &skippable_, skip);
}

// Once the castle rises, the label has gone and there is nothing left to skip.
void StartScreenContainerGpu::skipTitle() {
    // The handle is also empty for a newcomer, who is never offered the label, so a request cannot
    // cut that title short.
    if (skipLabel_)
        title_->skipAnimation();
}

void StartScreenContainerGpu::onTitleRising() {
    // The title has a skip listener of its own, so removing the label alone would leave the title
    // responding to touches.
    skippable_.cancel();
    if (skipLabel_)
        skipLabel_->removeFromParent();
    if (soundToggle_)
        soundToggle_->removeFromParent();
}

void StartScreenContainerGpu::placeCornerControls() {
    // The width limit comes before the placing, which measures the label from the right edge. The
    // label and the home button can share that corner, as one is made for returning players and
    // the other for newcomers.
    if (skipLabel_)
        skipLabel_->setMaxWidth(GameSettings::stageWidth() / 2);
    placeAtBottom(soundToggle_.get(), Align::Start);
    placeAtBottom(skipLabel_.get(), Align::End);
    placeAtBottom(globalVars().btnHome.get(), Align::End);
}

} // namespace hd
