/*
 * Shows one room at a time behind the table, following the shared `globalVars().skinIndex`. The
 * static setters only write that index; UPDATE_BG_SKIN makes the built layer read it in
 * changeSkin(), which hides the previous room, creates the new one if it has none yet and starts
 * its load. The shared `loadingSkin` flag is set there and cleared in onSkinLoaded(), which tells
 * the listeners. A room chosen before build() has run is picked up when build() calls
 * changeSkin().
 */
#include "views/game_view/GameViewBackGround.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/OrientationController.h"
#include "views/game_view/SkinBg.h"

namespace hd {

GameViewBackGround::GameViewBackGround() {
    InitializationProgress::once(InitializationEvent::START_FIRST_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &GameViewBackGround::build);
}

Skin GameViewBackGround::getSkinByGameMode(GameMode mode) {
    switch (mode) {
    case GameMode::Survival:
        return Skin::Vault;
    case GameMode::VsWorld:
        return Skin::Hall;
    case GameMode::HotseatOnline:
        return Skin::UpStair;
    case GameMode::Hotseat:
        break;
    }
    return Skin::Library;
}

Skin GameViewBackGround::skinIndex() {
    return globalVars().skinIndex;
}

std::string_view GameViewBackGround::skinName() {
    return SkinBg::pictureOf(skinIndex());
}

void GameViewBackGround::setSkinIndex(Skin skin) {
    globalVars().skinIndex = skin;
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_BG_SKIN);
}

void GameViewBackGround::setDefaultSkinByGameMode(GameMode mode) {
    globalVars().skinIndex = getSkinByGameMode(mode);
}

bool GameViewBackGround::loadingSkin() {
    return globalVars().loadingSkin;
}

void GameViewBackGround::build() {
    // Registered before changeSkin() so that even a load that ends at once is heard. It is a
    // `once`, so rooms loaded later raise the same event without counting the build step again.
    InitializationProgress::once(InitializationEvent::GAME_VIEW_BG_SKIN_LOADED, this,
                                 InitializationProgress::firstGameViewStepInitialization);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &GameViewBackGround::updatePosition);
    GameActions::addEventListener(GameActionsEvents::UPDATE_BG_SKIN, this, &GameViewBackGround::changeSkin);
    changeSkin();
}

void GameViewBackGround::updatePosition() {
    setPosition(GameSettings::stageWidth() / 2, GameSettings::stageHeight() / 2);
}

SkinBg* GameViewBackGround::activeSkin() const {
    return shown_ ? skins_[static_cast<std::size_t>(*shown_)].get() : nullptr;
}

void GameViewBackGround::changeSkin() {
    if (SkinBg* previous = activeSkin())
        previous->setVisible(false);
    shown_ = skinIndex();

    Weak<SkinBg>& skin = skins_[static_cast<std::size_t>(*shown_)];
    // Taken before add() fills the handle. A room destroyed by removeSkin() leaves the handle
    // empty, so it is created and loaded anew.
    const bool fresh = !skin;
    if (fresh)
        skin = add<SkinBg>(*shown_);
    skin->setVisible(true);
    // Set before load() starts; the other way round, a callback that came at once would clear the
    // flag and this line would raise it again.
    globalVars().loadingSkin = !skin->loaded();
    if (fresh)
        skin->load([this] { onSkinLoaded(); });

    OrientationController::setOrientationScaleFactors();
    GameActions::dispatchGameAction(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, LayoutCause::ChangeSkin);
}

void GameViewBackGround::onSkinLoaded() {
    // The picture of a room that was passed over must not lift the cover from one that is still black.
    const SkinBg* active = activeSkin();
    // Choose Vault, then Hall before either has loaded: Vault's callback finds Hall active without
    // a picture and returns, and Hall's own callback gets through.
    if (!active || !active->loaded())
        return;
    InitializationProgress::dispatchEvent(InitializationEvent::GAME_VIEW_BG_SKIN_LOADED);
    globalVars().loadingSkin = false;
    InitializationProgress::dispatchEvent(InitializationEvent::BACK_GROUND_SKIN_LOADED);
}

// `shown_` keeps its value here, but its handle is empty, so activeSkin() gives null and the next
// nextStep() builds the room again.
void GameViewBackGround::removeSkin() {
    if (SkinBg* skin = activeSkin())
        skin->destroy();
    globalVars().loadingSkin = false;
}

void GameViewBackGround::nextStep() {
    // The table can be entered again without a room being chosen anew.
    if (!activeSkin() || shown_ != skinIndex())
        changeSkin();
    activeSkin()->nextStep();
}

} // namespace hd
