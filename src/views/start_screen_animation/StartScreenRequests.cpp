/*
 * Turns a friend's request into an entry taken on the player's behalf. `listen` opens the scope
 * `listening_`, and entering the game closes it. An invitation leads to the right chimney, a
 * challenge to the door or the left chimney.
 */
#include "views/start_screen_animation/StartScreenRequests.h"

#include "event/ButtonActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/ui/MainUI.h"
#include "game/utils/Challenges.h"
#include "game/utils/FacebookRequestProcessor.h"
#include "views/game_view/SettingsContainer.h"
#include "views/start_screen_animation/Entry.h"

namespace hd {

StartScreenRequests::StartScreenRequests(std::function<void()> skipTitle) : skipTitle_(std::move(skipTitle)) {
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, [this] { listening_.cancel(); });
}

void StartScreenRequests::listen() {
    FacebookRequestProcessor::onDataProcessed(
        listening_, [this](const FacebookRequest& request) { onFacebookNotificationRequestProcessed(request); });
}

void StartScreenRequests::onFacebookNotificationRequestProcessed(const FacebookRequest& request) {
    if (FacebookRequestProcessor::isInvitation(request)) {
        // The new id is stored while the old one is compared: a first "7" is followed, a second
        // "7" in a row is ignored.
        if (std::exchange(followedInvitation_, request.id) != request.id) {
            leaveStartScreen();
            takeEntry(Entry::RightChimney);
        }
    } else if (const auto type = Challenges::typeOf(request.data)) {
        // Cleared before leaving, so that a later `listen` does not meet the same challenge again.
        FacebookRequestProcessor::clear();
        leaveStartScreen();
        takeEntry(type == ChallengeType::Solo ? Entry::Door : Entry::LeftChimney);
        const ChallengeAccepted challenge{request.from.name, request.from.id, request.data["score"].asInt(), *type};
        // Held by `this` and not by `listening_`, which is cancelled on entering, before the event
        // is due.
        InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, [challenge] {
            gameBus().dispatchEvent(GameEvent::FACEBOOK_CHALLENGE_ACCEPTED, challenge);
        });
    }
}

void StartScreenRequests::leaveStartScreen() {
    skipTitle_();
    SettingsContainer::close();
    if (MainUI::instance().visible())
        MainUI::hideAfterBlackLock();
}

} // namespace hd
