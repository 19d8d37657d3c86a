#pragma once

#include "game/notification/achievement/Achievement.h"
#include "platform/core/Timer.h"
#include "platform/core/Value.h"

#include <vector>

namespace hd {

class GameRun;
struct Answer;
struct GameResult;
struct Grab;

/// Watches what the active profile's player does, and raises ACHIEVEMENT_UNLOCKED for each goal that is reached while
/// its achievement is locked. The counts that only achievements need stop once those are unlocked.
class AchievementTracker final : public Owner {
public:
    explicit AchievementTracker(GameRun& gameRun);

    /// Begins afresh for the active profile: calls off what is pending, and enters the achievements that it lacks.
    void initialize();
    void markUnlocked(const Achievement& achievement);

private:
    void watchMenus();
    void onGrab(const Grab& grab);
    void onAnswer(const Answer& answer);
    void onResult(const GameResult& result);
    void countWinAgainst(int level);

    Value lockStates() const;
    void enterMissing();
    /// The locked achievements with a goal of this kind that meets the condition.
    template <typename Goal>
    std::vector<const Achievement*> locked(const auto& condition) const;
    template <typename Goal>
    void unlock(const auto& isReached);
    void unlock(Deed deed);
    /// Unlocks them at once, so that they are stored with the game's end, and pops them up a moment later.
    template <typename Goal>
    void unlockSoon(const auto& isReached);

    GameRun& gameRun_;
    /// Stands in for the profile's states until there is a profile.
    Value guestStates_ = Value::map();
    /// The player's right grabs in this game, and the time that they took.
    int rightGrabs_ = 0;
    Milliseconds rightGrabsTime_{};
    Timer menuTimer_;
    Scope checks_;
};

} // namespace hd
