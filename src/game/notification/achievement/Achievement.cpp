/*
 * Holds the fixed table of what can be earned and the lookup of display names. An id serves twice:
 * as the key of the state in a profile, and as part of the key of the localized name. The type
 * held in the goal decides which of AchievementTracker's checks looks at an entry.
 */
#include "game/notification/achievement/Achievement.h"

#include "game/data/AIPlayerLevel.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

// Renaming an id would leave the old state behind in profiles and enter the new one as locked. The
// order matters within a kind: an average of 1.5 seconds over ten grabs reaches the goals of 2, 3
// and 4 seconds together, and they are announced in that order.
constexpr Achievement ACHIEVEMENTS[] = {
    {"loose", Deed::LooseGame},

    {"first_win", WinsAchievement{1}},
    {"10_wins", WinsAchievement{10}},
    {"25_wins", WinsAchievement{25}},
    {"50_wins", WinsAchievement{50}},
    {"100_wins", WinsAchievement{100}},
    {"1000_wins", WinsAchievement{1000}},

    {"win_ai_easy", WinAgainstAi{AIPlayerLevel::LIGHT, 1}},
    {"win_ai_easy_25", WinAgainstAi{AIPlayerLevel::LIGHT, 25}},
    {"win_ai_normal", WinAgainstAi{AIPlayerLevel::MIDDLE, 1}},
    {"win_ai_normal_25", WinAgainstAi{AIPlayerLevel::MIDDLE, 25}},
    {"win_ai_advanced", WinAgainstAi{AIPlayerLevel::ADVANCED, 1}},
    {"win_ai_advanced_25", WinAgainstAi{AIPlayerLevel::ADVANCED, 25}},
    {"win_ai_expert", WinAgainstAi{AIPlayerLevel::INSANE, 1}},
    {"win_ai_expert_25", WinAgainstAi{AIPlayerLevel::INSANE, 25}},

    {"10_books", ScoredFiguresAchivement{FigureType::BOOK, 10}},
    {"10_bottles", ScoredFiguresAchivement{FigureType::BOTTLE, 10}},
    {"10_ghosts", ScoredFiguresAchivement{FigureType::GHOST, 10}},
    {"10_chairs", ScoredFiguresAchivement{FigureType::CHAIR, 10}},
    {"10_mouse", ScoredFiguresAchivement{FigureType::MOUSE, 10}},

    {"5_grabs_no_error", GrabsWithoutErrorAchievement{5}},
    {"10_grabs_no_error", GrabsWithoutErrorAchievement{10}},
    {"15_grabs_no_error", GrabsWithoutErrorAchievement{15}},
    {"20_grabs_no_error", GrabsWithoutErrorAchievement{20}},
    {"30_grabs_no_error", GrabsWithoutErrorAchievement{30}},
    {"40_grabs_no_error", GrabsWithoutErrorAchievement{40}},
    {"50_grabs_no_error", GrabsWithoutErrorAchievement{50}},
    {"100_grabs_no_error", GrabsWithoutErrorAchievement{100}},

    {"average_grab_1_sec", FastAverageGrabAchievement{1s}},
    {"average_grab_2_sec", FastAverageGrabAchievement{2s}},
    {"average_grab_3_sec", FastAverageGrabAchievement{3s}},
    {"average_grab_4_sec", FastAverageGrabAchievement{4s}},

    {"grab_1_sec", FastGrabAchievement{1s}},
    {"grab_2_sec", FastGrabAchievement{2s}},
    {"grab_3_sec", FastGrabAchievement{3s}},
    {"grab_4_sec", FastGrabAchievement{4s}},
    {"grab_5_sec", FastGrabAchievement{5s}},
    {"grab_6_sec", FastGrabAchievement{6s}},

    {"first_online_game", Deed::FirstOnlineGame},
    {"first_online_win", Deed::FirstOnlineWin},
    {"facebook_share", Deed::FacebookShared},
    {"twitter_share", Deed::TwitterShared},
    {"watched_menu_5_mins", Deed::WatchMenu5Mins},
    {"read_credits", Deed::ReadCredits},
    {"complete_tutorial", Deed::CompleteTutorial},
};

} // namespace

std::span<const Achievement> Achievement::all() {
    // The array is static, so the tracker may keep pointers to its entries, even in delayed calls.
    return ACHIEVEMENTS;
}

std::string Achievement::nameOf(std::string_view id) {
    // For "loose" this asks for the text under "achievement.loose".
    return localize(fmt::format("achievement.{}", id));
}

} // namespace hd
