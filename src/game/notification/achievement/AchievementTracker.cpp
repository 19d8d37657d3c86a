/*
 * Turns game and menu events into unlocks. A handler updates or reads a count where the goal has
 * one, then asks locked() for the entries of one goal type that pass a condition and are not yet
 * unlocked, and these are dispatched. unlock() leaves the recording to the event's listener, which
 * calls markUnlocked(); unlockSoon() records first and dispatches after a delay. States come from
 * the active profile, or from guestStates_ without one. initialize() has to run when the profile
 * changes, so that nothing pending is announced to the next one.
 */
#include "game/notification/achievement/AchievementTracker.h"

#include "event/GameActions.h"
#include "game/data/AIPlayerLevel.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameResult.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/notification/OwnName.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "platform/display/Juggler.h"

#include <fmt/format.h>

namespace hd {

namespace {

constexpr Seconds CHECK_DELAY = 0.5s;
constexpr std::chrono::minutes minutesToUnlock{5};

int countOf(std::string_view key) {
    constexpr int LARGEST = 1'000'000'000;
    // A count for which asInt() yields nothing reads as 0, so countOneMore() then stores 1.
    return ProfileUtil::getActiveProfileStatistics()[key].asInt(0, LARGEST).value_or(0);
}

int countOneMore(std::string_view key) {
    const int count = countOf(key) + 1;
    ProfileUtil::getActiveProfileStatistics().set(key, count);
    return count;
}

} // namespace

template <typename Goal>
std::vector<const Achievement*> AchievementTracker::locked(const auto& condition) const {
    const Value states = lockStates();
    std::vector<const Achievement*> found;
    for (const Achievement& achievement : Achievement::all()) {
        const Goal* goal = std::get_if<Goal>(&achievement.goal);
        if (goal && condition(*goal) && states[achievement.id].asString() != Achievement::UNLOCKED)
            found.push_back(&achievement);
    }
    return found;
}

template <typename Goal>
void AchievementTracker::unlock(const auto& isReached) {
    // The list is complete before the first dispatch, so listeners that change the states do not
    // disturb the loop.
    for (const Achievement* achievement : locked<Goal>(isReached))
        gameBus().dispatchEvent(GameEvent::ACHIEVEMENT_UNLOCKED, {*achievement});
}

void AchievementTracker::unlock(Deed deed) {
    unlock<Deed>([deed](Deed goal) { return goal == deed; });
}

template <typename Goal>
void AchievementTracker::unlockSoon(const auto& isReached) {
    for (const Achievement* achievement : locked<Goal>(isReached)) {
        // Recorded before the delay, so a second check within that half second does not find it
        // locked and announce it twice. Should initialize() cancel the call, the pop-up is lost
        // but the unlock stays.
        markUnlocked(*achievement);
        juggler().delayCall(checks_, CHECK_DELAY, [achievement] {
            gameBus().dispatchEvent(GameEvent::ACHIEVEMENT_UNLOCKED, {*achievement});
        });
    }
}

AchievementTracker::AchievementTracker(GameRun& gameRun)
    : gameRun_(gameRun), menuTimer_(*this, minutesToUnlock, 1, [this] { unlock(Deed::WatchMenu5Mins); }) {
    for (const Event<>& event : {GameEvent::GAME_STARTED, GameEvent::GAME_RESET}) {
        gameBus().addEventListener(event, this, [this] {
            // Both belong to one average, so they start over together.
            rightGrabs_ = 0;
            rightGrabsTime_ = {};
        });
    }
    gameBus().addEventListener(GameEvent::PLAYER_ANSWERED, this, &AchievementTracker::onGrab);
    gameRun.addEventListener(GameEvent::ANSWER_GIVEN, this, &AchievementTracker::onAnswer);
    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, this, &AchievementTracker::onResult);
    gameBus().addEventListener(GameEvent::TUTORIAL_CLOSED, this, [this] { unlock(Deed::CompleteTutorial); });
    watchMenus();
}

void AchievementTracker::watchMenus() {
    MainUI& menus = MainUI::instance();
    menus.addEventListener(UIEvent::CONFIGURED, this, [this](const GameConfiguration& game) {
        if (game.gameMode == GameMode::HotseatOnline)
            unlock(Deed::FirstOnlineGame);
    });
    menus.addEventListener(UIEvent::FACEBOOK_SHARED, this, [this] { unlock(Deed::FacebookShared); });
    menus.addEventListener(UIEvent::TWITTER_SHARED, this, [this] { unlock(Deed::TwitterShared); });
    menus.addEventListener(UIEvent::CREDITS_COMPLETE, this, [this] { unlock(Deed::ReadCredits); });
    // Time on the menus is not added up over visits: hiding them resets the timer.
    menus.addEventListener(UIEvent::HIDE, this, [this] { menuTimer_.reset(); });
    menus.addEventListener(UIEvent::SHOW, this, [this] {
        menuTimer_.start();
        // A profile can be made or imported on the way to another screen, with no PROFILE_CHANGED.
        enterMissing();
    });
}

void AchievementTracker::initialize() {
    checks_.cancel();
    menuTimer_.reset();
    // Emptied before enterMissing(), which fills it anew when there is no profile.
    guestStates_ = Value::map();
    enterMissing();
}

// Marking one again changes nothing, and would have the store encode the profile for nothing.
void AchievementTracker::markUnlocked(const Achievement& achievement) {
    if (Value states = lockStates(); states[achievement.id].asString() != Achievement::UNLOCKED)
        states.set(achievement.id, Achievement::UNLOCKED);
}

Value AchievementTracker::lockStates() const {
    return ProfileUtil::hasActiveProfile() ? ProfileUtil::getActiveProfileAchivements() : guestStates_;
}

void AchievementTracker::enterMissing() {
    Value states = lockStates();
    for (const Achievement& achievement : Achievement::all())
        if (!states.contains(achievement.id))
            states.set(achievement.id, Achievement::LOCKED);
}

void AchievementTracker::onGrab(const Grab& grab) {
    using Goal = ScoredFiguresAchivement;
    const auto isOfFigure = [&](const Goal& goal) { return goal.figure == grab.figure; };
    // There may be no current card, and then no grab is right.
    const bool isRight = gameRun_.currentCard && gameRun_.currentCard->correctFigure() == grab.figure;
    // Once the goals for this figure are unlocked, its count is no longer written. Until then a
    // tenth right grab of a book takes the count from 9 to 10, which unlocks "10_books".
    if (!isRight || !isOwnName(grab.player->name) || locked<Goal>(isOfFigure).empty())
        return;
    const int grabs = countOneMore(fmt::format("scored_{}", grab.figure.name));
    unlock<Goal>([&](const Goal& goal) { return isOfFigure(goal) && grabs >= goal.grabs; });
}

void AchievementTracker::onAnswer(const Answer& answer) {
    if (!answer.correct)
        return;
    const int streak = countOf("grabs_without_error");
    unlock<GrabsWithoutErrorAchievement>([=](const auto& goal) { return streak >= goal.grabs; });
    if (!isOwnName(answer.player->name))
        return;

    const Milliseconds time = answer.roundTime;
    rightGrabsTime_ += time;
    if (++rightGrabs_ >= FastAverageGrabAchievement::MINIMUM_GRABS) {
        // Multiplies instead of dividing: ten grabs in 18 seconds stay under 20, 30 and 40 but not
        // under 10, so the goals of 2, 3 and 4 seconds are reached.
        unlock<FastAverageGrabAchievement>(
            [this](const auto& goal) { return rightGrabsTime_ < goal.limit * rightGrabs_; });
    }
    // The window is half open: exactly 2 seconds meets the goal of 3 seconds and not that of 2.
    unlock<FastGrabAchievement>([=](const auto& goal) { return time >= goal.limit - 1s && time < goal.limit; });
}

// The profile's statistics hold the game by now.
void AchievementTracker::onResult(const GameResult& result) {
    unlockSoon<WinsAchievement>([wins = countOf("wins")](const auto& goal) { return wins >= goal.wins; });
    // From here on the local name hides the member template, hence the explicit this-> inside.
    const auto unlockSoon = [this](Deed deed) { this->unlockSoon<Deed>([deed](Deed goal) { return goal == deed; }); };
    if (!isOwnName(result.winner.name)) {
        // A game with a single player is not counted as lost.
        if (result.players.size() > 1)
            unlockSoon(Deed::LooseGame);
        return;
    }
    if (gameSettings().gameMode() == GameMode::HotseatOnline)
        unlockSoon(Deed::FirstOnlineWin);
    // Baby mode still counts for the goals above, but not for wins against computers.
    if (gameSettings().babyMode())
        return;
    // Goes by level and not by player, so two computers of the same level add one win.
    for (const AIPlayerLevel& computer : AIPlayerLevel::allLevels)
        if (std::ranges::any_of(result.players,
                                [&](const auto& player) { return player.data.aiLevel == computer.level; }))
            countWinAgainst(computer.level);
}

void AchievementTracker::countWinAgainst(int level) {
    const auto isOfLevel = [level](const WinAgainstAi& goal) { return goal.level == level; };
    if (locked<WinAgainstAi>(isOfLevel).empty())
        return;
    const int wins = countOneMore(fmt::format("winsAgainstAiLevel{}", level));
    unlock<WinAgainstAi>([&](const WinAgainstAi& goal) { return isOfLevel(goal) && wins >= goal.wins; });
}

} // namespace hd
