/*
 * Feeds two constant tables to the navigator: one pairs a screen id with a function that makes the
 * screen, the other says which event on which screen leads where. Registering hands over
 * factories, and the screens that want the shared records all get the same object. A new screen
 * needs an id in `MainUI`, a row in `SCREENS`, and a row in `ROUTES` for each fixed way in or out.
 */
#include "game/ui/ScreenRoutes.h"

#include "game/ui/MainUI.h"
#include "game/ui/RouteEvent.h"
#include "game/ui/screens/AchivementsScreen.h"
#include "game/ui/screens/ChangeProfileNameScreen.h"
#include "game/ui/screens/CreditsScreen.h"
#include "game/ui/screens/ExportProfileScreen.h"
#include "game/ui/screens/FriendsScreen.h"
#include "game/ui/screens/GameModesScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GlobalRankingScreen.h"
#include "game/ui/screens/HelpScreen.h"
#include "game/ui/screens/ImportProfileScreen.h"
#include "game/ui/screens/LanguagesScreen.h"
#include "game/ui/screens/LocalRankingScreen.h"
#include "game/ui/screens/MultiplayerScreen.h"
#include "game/ui/screens/OptionsScreen.h"
#include "game/ui/screens/PlayerStatisticScreen.h"
#include "game/ui/screens/ProfileScreen.h"
#include "game/ui/screens/RecordsScreen.h"
#include "game/ui/screens/StatisticsScreen.h"
#include "game/ui/screens/VsWorldScreen.h"
#include "game/ui/screens/WorldCupScreen.h"
#include "game/ui/screens/WorldCupTournamentResultScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/ui/ScreenNavigator.h"

namespace hd {
namespace {

/// A screen that needs the shared records takes them in its constructor.
template <typename Screen>
std::unique_ptr<ScreenControl> make(ScreenRecords& records) {
    // Decided at compile time, and the branch that does not fit is dropped, so a screen without
    // such a constructor still compiles. A constructor that takes a `const ScreenRecords&` passes
    // the test too. The test needs the complete class, hence the include of each screen's header.
    if constexpr (std::is_constructible_v<Screen, ScreenRecords&>) {
        return std::make_unique<Screen>(records);
    } else {
        // The records go unused here, but the signature stays the same so that each instance of
        // the template fits the pointer in `ScreenRow`.
        return std::make_unique<Screen>();
    }
}

struct ScreenRow {
    MainUI::ScreenId id;
    // A plain function pointer, which lets the whole table be a compile-time constant.
    std::unique_ptr<ScreenControl> (*make)(ScreenRecords&);
};

/// Rows read `{MainUI::HELP, make<HelpScreen>}`.
constexpr std::initializer_list<ScreenRow> SCREENS = {
    // Profiles.
    {MainUI::PROFILE, make<ProfileScreen>},
    {MainUI::CHANGE_PROFILE_NAME, make<ChangeProfileNameScreen>},

    // Moving a profile to another device, and the rating board.
    {MainUI::EXPORT_PROFILE, make<ExportProfileScreen>},
    {MainUI::IMPORT_PROFILE, make<ImportProfileScreen>},
    {MainUI::GLOBAL_SCOREBOARD, make<GlobalRankingScreen>},

    // Options, help and records.
    {MainUI::OPTIONS, make<OptionsScreen>},
    {MainUI::LANGUAGES, make<LanguagesScreen>},
    {MainUI::HELP, make<HelpScreen>},
    {MainUI::GAME_MODES, make<GameModesScreen>},
    {MainUI::CREDITS, make<CreditsScreen>},
    {MainUI::RECORDS, make<RecordsScreen>},
    {MainUI::STATISTICS, make<StatisticsScreen>},
    {MainUI::LOCAL_SCOREBOARD, make<LocalRankingScreen>},

    // The end of a game.
    {MainUI::GAME_OVER, make<GameOverScreen>},
    {MainUI::PLAYER_STATISTICS, make<PlayerStatisticScreen>},

    // Achievements.
    {MainUI::ACHIVEMENTS, make<AchivementsScreen>},

    // Friends.
    {MainUI::FRIENDS, make<FriendsScreen>},

    // Setting up a game.
    {MainUI::MULTIPLAYER, make<MultiplayerScreen>},

    // Vs-world and the world cup.
    {MainUI::VSWORLD, make<VsWorldScreen>},
    {MainUI::WORLD_CUP, make<WorldCupScreen>},
    {MainUI::WORLD_CUP_RESULT, make<WorldCupTournamentResultScreen>},
};

// The source and the event together choose the target. COMPLETE stands in many rows, and `from`
// tells them apart.
struct RouteRow {
    MainUI::ScreenId from;
    Event<> event;
    MainUI::ScreenId to;
};

constexpr Event<> COMPLETE = ScreenControl::COMPLETE;

// Most side trips take two rows: SHOW_LANGUAGES leads from OPTIONS to LANGUAGES, and COMPLETE
// leads back. A row holds one target, so a screen that several others open, such as PROFILE or
// RECORDS, has no fixed way back here. WORLD_CUP_RESULT stands only as a source: its COMPLETE goes
// to WORLD_CUP, whose own COMPLETE goes on to RECORDS.
constexpr RouteRow ROUTES[] = {
    {MainUI::PROFILE, RouteEvent::SHOW_IMPORT_PROFILE, MainUI::IMPORT_PROFILE},
    {MainUI::PROFILE, RouteEvent::SHOW_EXPORT_PROFILE, MainUI::EXPORT_PROFILE},
    {MainUI::IMPORT_PROFILE, COMPLETE, MainUI::PROFILE},
    {MainUI::EXPORT_PROFILE, COMPLETE, MainUI::PROFILE},

    {MainUI::OPTIONS, RouteEvent::SHOW_LANGUAGES, MainUI::LANGUAGES},
    {MainUI::LANGUAGES, COMPLETE, MainUI::OPTIONS},

    {MainUI::RECORDS, RouteEvent::SHOW_ACHIVEMENTS, MainUI::ACHIVEMENTS},
    {MainUI::RECORDS, RouteEvent::SHOW_STATISTICS, MainUI::STATISTICS},
    {MainUI::RECORDS, RouteEvent::SHOW_LOCAL_SCOREBOARD, MainUI::LOCAL_SCOREBOARD},
    {MainUI::RECORDS, RouteEvent::SHOW_GLOBAL_SCOREBOARD, MainUI::GLOBAL_SCOREBOARD},
    {MainUI::RECORDS, RouteEvent::SHOW_FRIENDS, MainUI::FRIENDS},
    {MainUI::RECORDS, RouteEvent::SHOW_WORLD_TOUR, MainUI::WORLD_CUP},
    {MainUI::ACHIVEMENTS, COMPLETE, MainUI::RECORDS},
    {MainUI::STATISTICS, COMPLETE, MainUI::RECORDS},
    {MainUI::LOCAL_SCOREBOARD, COMPLETE, MainUI::RECORDS},
    {MainUI::GLOBAL_SCOREBOARD, COMPLETE, MainUI::RECORDS},
    {MainUI::FRIENDS, COMPLETE, MainUI::RECORDS},
    {MainUI::WORLD_CUP, COMPLETE, MainUI::RECORDS},
    {MainUI::WORLD_CUP_RESULT, COMPLETE, MainUI::WORLD_CUP},

    {MainUI::HELP, RouteEvent::SHOW_GAME_MODES, MainUI::GAME_MODES},
    {MainUI::HELP, RouteEvent::SHOW_CREDITS, MainUI::CREDITS},
    {MainUI::GAME_MODES, COMPLETE, MainUI::HELP},
    {MainUI::CREDITS, COMPLETE, MainUI::HELP},

    {MainUI::VSWORLD, RouteEvent::SHOW_CHANGE_PROFILE_NAME, MainUI::CHANGE_PROFILE_NAME},
    {MainUI::VSWORLD, RouteEvent::SHOW_PROFILE, MainUI::PROFILE},
    {MainUI::VSWORLD, RouteEvent::SHOW_RECORDS, MainUI::RECORDS},
    {MainUI::MULTIPLAYER, RouteEvent::SHOW_CHANGE_PROFILE_NAME, MainUI::CHANGE_PROFILE_NAME},
    {MainUI::MULTIPLAYER, RouteEvent::SHOW_PROFILE, MainUI::PROFILE},

    {MainUI::GAME_OVER, RouteEvent::SHOW_PLAYER_STATISTIC, MainUI::PLAYER_STATISTICS},
    {MainUI::GAME_OVER, RouteEvent::SHOW_RECORDS, MainUI::RECORDS},
    {MainUI::PLAYER_STATISTICS, COMPLETE, MainUI::GAME_OVER},
};

} // namespace

// Keep each id that a route names in `SCREENS` as well; the compiler does not check that the
// tables agree.
void registerScreens(ScreenNavigator& navigator, ScreenRecords& records) {
    for (const ScreenRow& screen : SCREENS) {
        // The factory holds a reference to the records, which must therefore live as long as the
        // navigator may call it. The function pointer is copied under the name `make`, which hides
        // the template inside the lambda.
        navigator.addScreen(screen.id, [&records, make = screen.make] { return make(records); });
    }
    // Routes come second, so both ends of a route are known to the navigator when it is added.
    for (const RouteRow& route : ROUTES) {
        navigator.addRoute(route.from, route.event, route.to);
    }
}

} // namespace hd
