/*
 * Turns reports of finished work into the next start-up event. A counting method hands its report
 * to a latch and goes on only when that report opens it. The start screen has two steps that may
 * finish in either order, and the cover goes when both are done. The table's four steps form a
 * chain in which each one, once complete, announces what follows.
 */
#include "event/InitializationProgress.h"

#include "platform/runtime/Runtime.h"

namespace hd {

void InitializationProgress::showBlackLock() {
    // Rotation is blocked before the cover is asked for, and stays so until `removedBlackLock()`.
    runtime().setAutoOrients(false);
    dispatchEvent(InitializationEvent::SHOW_BLACK_LOCK);
}

void InitializationProgress::showedBlackLock() {
    dispatchEvent(InitializationEvent::SHOWED_BLACK_LOCK);
}

void InitializationProgress::removeBlackLock() {
    dispatchEvent(InitializationEvent::REMOVE_BLACK_LOCK);
    dispatchEvent(InitializationEvent::REMOVE_LOADER_LOCK);
}

void InitializationProgress::removedBlackLock() {
    dispatchEvent(InitializationEvent::REMOVED_BLACK_LOCK);
    runtime().setAutoOrients(true);
}

void InitializationProgress::showLoaderLock() {
    dispatchEvent(InitializationEvent::SHOW_LOADER_LOCK);
}

void InitializationProgress::contentFailed(const std::string& path) {
    dispatcher().dispatchEvent(InitializationEvent::CONTENT_FAILED, path);
}

void InitializationProgress::startScreenContentInitialization() {
    if (instance().startScreenContent_.arrive())
        dispatchEvent(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);
}

void InitializationProgress::firstStartScreenStepInitialization() {
    if (instance().firstStartScreenStep_.arrive())
        deleteBlackBgInStart();
}

void InitializationProgress::secondStartScreenStepInitialization() {
    if (!instance().secondStartScreenStep_.arrive())
        return;
    // This comes before the cover is considered, since the call below may remove it at once.
    dispatchEvent(InitializationEvent::SECOND_START_SCREEN_STEP_INITIALIZATION);
    deleteBlackBgInStart();
}

void InitializationProgress::ghostStormCastleInit() {
    if (instance().ghostStormCastle_.arrive())
        dispatchEvent(InitializationEvent::LOADED_GHOST_STORMLIGHT_CASTLE);
}

// Both start screen steps call this, and the later one gets through. If the first step opens while
// the second is still closed, the call returns, and the second step's own call then removes the
// cover.
void InitializationProgress::deleteBlackBgInStart() {
    InitializationProgress& self = instance();
    if (self.startScreenFinished_ || !self.firstStartScreenStep_.isOpen() || !self.secondStartScreenStep_.isOpen())
        return;
    // Set before the events go out, so that a listener that leads back here cannot remove the
    // cover twice.
    self.startScreenFinished_ = true;
    removeBlackLock();
}

void InitializationProgress::startMoveUp() {
    dispatchEvent(InitializationEvent::START_MOVE_UP);
}

void InitializationProgress::firstGameViewStepInitialization() {
    if (!instance().firstGameViewStep_.arrive())
        return;
    dispatchEvent(InitializationEvent::START_SECOND_GAME_VIEW_STEP_INITIALIZATION);
    // Called directly, because `startScreenFinished_` guards only the start screen's cover and
    // would stop this removal once set.
    removeBlackLock();
}

void InitializationProgress::secondGameViewStepInitialization() {
    if (instance().secondGameViewStep_.arrive())
        dispatchEvent(InitializationEvent::START_THIRD_GAME_VIEW_STEP_INITIALIZATION);
}

void InitializationProgress::thirdGameViewStepInitialization() {
    if (instance().thirdGameViewStep_.arrive())
        dispatchEvent(InitializationEvent::START_FOURTH_GAME_VIEW_STEP_INITIALIZATION);
}

void InitializationProgress::fourthGameViewStepInitialization() {
    if (instance().fourthGameViewStep_.arrive())
        dispatchEvent(InitializationEvent::GAME_VIEW_INICIALIZED);
}

} // namespace hd
