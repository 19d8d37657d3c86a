/*
 * Wires events to the achievement tracker, the challenge messages and the pop-up queue. An unlock
 * that the tracker dispatches comes back here as an event, and is then recorded and queued.
 */
#include "game/notification/TextNotificationController.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "views/GameView.h"

namespace hd {

TextNotificationController::TextNotificationController(GameView& view)
    : achievements_(view.gameRun()), resultMessages_(view.gameRun()), playMessages_(view.gameRun()) {
    using Registry = TextNotificationController;
    gameBus().addEventListener(GameEvent::ACHIEVEMENT_UNLOCKED, this, &Registry::onAchivementUnlocked);
    gameBus().addEventListener(GameEvent::TEXT_MESSAGE_INITIATED, this, &Registry::onMessageInitiated);
    // Who has joined a room, or is ready, is old news once its game begins.
    multiplayer().addEventListener(MultiplayerEvent::MULTIPLAYER_CONFIGURED, this, [this] {
        if (gameSettings().gameMode() == GameMode::HotseatOnline)
            popUps_.dropMessages();
    });
    for (const Event<>& event : {UIEvent::INITIALIZED, UIEvent::PROFILE_CHANGED})
        MainUI::instance().addEventListener(event, this, &Registry::initialize);
    for (const Event<>& event : {GameEvent::INIT_SINGLEPLAYER, GameEvent::INIT_INTERACTIVE_TUTORIAL})
        gameBus().addEventListener(event, this, &Registry::initialize);
}

// Pop-ups that already wait in the queue are left there; a challenge still to be answered is not
// kept.
void TextNotificationController::initialize() {
    achievements_.initialize();
    challengeMessages_.dropChallenge();
}

void TextNotificationController::onAchivementUnlocked(const AchievementUnlocked& unlocked) {
    // The tracker's unlock() dispatches without recording, so this call is what makes such an
    // unlock last. For one from unlockSoon(), recorded half a second earlier, it changes nothing.
    achievements_.markUnlocked(unlocked.achivement);
    popUps_.addAchievement(unlocked.achivement);
}

void TextNotificationController::onMessageInitiated(const TextMessageInitiated& initiated) {
    popUps_.addTextMessage(initiated.textMessage);
}

} // namespace hd
