#pragma once

#include "game/data/FigureType.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace hd {

/// So many games won against others.
struct WinsAchievement {
    int wins;
};

/// So many games won with a computer player of that level at the table.
struct WinAgainstAi {
    int level;
    int wins;
};

/// So many right grabs of one figure.
struct ScoredFiguresAchivement {
    FigureType figure;
    int grabs;
};

/// So many right grabs in a row, which may span several games.
struct GrabsWithoutErrorAchievement {
    int grabs;
};

/// The right grabs of one game take less than this on average.
struct FastAverageGrabAchievement {
    static constexpr int MINIMUM_GRABS = 10;
    std::chrono::seconds limit;
};

/// A right grab within the last second before the limit. A faster one does not count.
struct FastGrabAchievement {
    std::chrono::seconds limit;
};

/// What has to be done just once.
enum class Deed {
    LooseGame,
    FirstOnlineGame,
    FirstOnlineWin,
    FacebookShared,
    TwitterShared,
    WatchMenu5Mins,
    ReadCredits,
    CompleteTutorial,
};

/// Something to be earned, once for each profile.
struct Achievement {
    /// The states that a profile keeps under the ids. Anything but UNLOCKED counts as locked.
    static constexpr std::string_view LOCKED = "locked", UNLOCKED = "unlocked";

    std::string_view id;
    std::variant<WinsAchievement, WinAgainstAi, ScoredFiguresAchivement, GrabsWithoutErrorAchievement,
                 FastAverageGrabAchievement, FastGrabAchievement, Deed>
        goal;

    /// Those that are earned at one stroke are announced in this order.
    static std::span<const Achievement> all();
    /// In the present language.
    static std::string nameOf(std::string_view id);
};

/// The payload of GameEvent::ACHIEVEMENT_UNLOCKED.
struct AchievementUnlocked {
    const Achievement& achivement;
};

} // namespace hd
