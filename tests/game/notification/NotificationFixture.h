#pragma once

#include "event/GameBus.h"
#include "game/notification/achievement/Achievement.h"
#include "game/notification/message/TextMessage.h"
#include "support/game/GameFixture.h"

namespace hd {

/// The game, and a record of what it announces.
class NotificationFixture : public GameFixture, public Owner {
protected:
    using Texts = std::vector<std::string>;

    /// Goes to the castle with a profile of these settings.
    void begin(const Value& settings = {}) {
        storeProfile("Ann", settings);
        launchToCastle();
        gameBus().addEventListener(GameEvent::ACHIEVEMENT_UNLOCKED, this, [this](const AchievementUnlocked& event) {
            unlocks_.emplace_back(event.achivement.id);
        });
        gameBus().addEventListener(GameEvent::TEXT_MESSAGE_INITIATED, this, [this](const TextMessageInitiated& event) {
            messages_.push_back(event.textMessage.text());
        });
    }

    /// The ids of the achievements, and the texts of the messages, since they were last asked for.
    Texts newUnlocks() { return std::exchange(unlocks_, {}); }
    Texts newMessages() { return std::exchange(messages_, {}); }

private:
    Texts unlocks_;
    Texts messages_;
};

} // namespace hd
