#pragma once

#include "game/notification/NotificationAnimationContainer.h"
#include "game/notification/achievement/AchievementTracker.h"
#include "game/notification/message/ChallengeMessages.h"
#include "game/notification/message/PlayMessages.h"
#include "game/notification/message/ResultMessages.h"
#include "game/notification/message/RoomMessages.h"

namespace hd {

class GameView;
struct TextMessageInitiated;

/// The registry of achievements and messages. It records each unlock in the active profile, and hands unlocks and
/// messages to the pop-up queue. It lives on events alone: nothing calls it.
class TextNotificationController final : public Owner {
public:
    explicit TextNotificationController(GameView& view);

private:
    /// Begins afresh, for another profile or another solo game.
    void initialize();
    void onAchivementUnlocked(const AchievementUnlocked& unlocked);
    void onMessageInitiated(const TextMessageInitiated& initiated);

    NotificationAnimationContainer popUps_;
    // What hears the same event is announced in this order.
    AchievementTracker achievements_;
    RoomMessages roomMessages_;
    ResultMessages resultMessages_;
    PlayMessages playMessages_;
    ChallengeMessages challengeMessages_;
};

} // namespace hd
