/*
 * Names the requests by which a screen leads to another without naming the target itself. The
 * events carry no data, and the route table pairs each with the screen that raises it, so one
 * event can serve several screens.
 */
#pragma once

#include "platform/core/Event.h"

namespace hd {

/// What a screen raises on itself to lead to another, besides its COMPLETE. The targets are in ScreenRoutes.cpp.
struct RouteEvent {
    // Raised by the vs-world and the multiplayer screen alike; each has its own row in the table.
    static constexpr Event<> SHOW_PROFILE{"showProfile"};
    static constexpr Event<> SHOW_IMPORT_PROFILE{"showImportProfile"};
    static constexpr Event<> SHOW_EXPORT_PROFILE{"showExportProfile"};
    static constexpr Event<> SHOW_CHANGE_PROFILE_NAME{"showChangeProfileName"};
    static constexpr Event<> SHOW_LANGUAGES{"showLanguages"};
    static constexpr Event<> SHOW_RECORDS{"showRecords"};
    static constexpr Event<> SHOW_ACHIVEMENTS{"showAchivements"};
    static constexpr Event<> SHOW_STATISTICS{"showStatistics"};
    static constexpr Event<> SHOW_LOCAL_SCOREBOARD{"showLocalScoreboard"};
    static constexpr Event<> SHOW_GLOBAL_SCOREBOARD{"showGlobalScoreboard"};
    static constexpr Event<> SHOW_FRIENDS{"showFriends"};
    // Leads to the screen with the id `WORLD_CUP`.
    static constexpr Event<> SHOW_WORLD_TOUR{"showWorldTour"};
    static constexpr Event<> SHOW_GAME_MODES{"showGameModes"};
    static constexpr Event<> SHOW_CREDITS{"showCredits"};
    static constexpr Event<> SHOW_PLAYER_STATISTIC{"showPlayerStatistic"};
};

} // namespace hd
