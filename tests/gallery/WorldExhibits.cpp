/*
 * Brings up the vs-world and world-cup screens and popups with invented data. Most functions fill
 * MainUI::records() first, show the screen, wait for it, and then hand rows straight to the tab or
 * page they find on it. Exhibits at the castle share one run, so records left by an earlier one
 * are overwritten or cleared before a screen is shown. The numbers agree across the exhibits: Ann
 * is fourth with 106 points in the ranking, in the round and in the popup.
 */
#include "gallery/WorldExhibits.h"

#include "game/GlobalVars.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/VsWorldPages.h"
#include "game/ui/screens/WorldCupEventsTab.h"
#include "game/ui/screens/WorldCupPointsPopup.h"
#include "game/ui/screens/WorldCupPopup.h"
#include "game/ui/screens/WorldCupRankingTab.h"
#include "game/ui/screens/WorldCupScreen.h"
#include "game/ui/screens/WorldCupTournamentResultScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "platform/core/Scheduler.h"

#include <fmt/format.h>

namespace hd::world {

namespace {

// Scores drop by 6 a rank, from 124 down to 10 for the twentieth. Rank 4 gives 130 - 24 = 106,
// which has to match the score and rank that showRound sets for Ann. The last column divides whole
// numbers, so rank 3 shows 33.
std::vector<CupRank> ranks() {
    std::vector<CupRank> ranks;
    for (int rank = 1; rank <= 20; ++rank) {
        const std::string name = rank == 4   ? "Ann"
                                 : rank == 2 ? "Maximiliane Poltergeist"
                                             : fmt::format("Ghost{}", rank);
        ranks.push_back({std::to_string(rank), name, std::to_string(130 - 6 * rank), std::to_string(100 / rank)});
    }
    return ranks;
}

/// The fifth is running.
CupCalendar calendar() {
    std::vector<CupEvent> events;
    // Gives 14 events of a week each, placed around the scheduler's present date, so one is
    // running whenever the exhibit is shown. Week 0, at index 4, began 50 hours ago and has just
    // under 118 hours to go; index 5 follows it. The remainder of -4 by 4 is 0, so the first event
    // is a Grand Slam too, like weeks 0, 4 and 8.
    for (int week = -4; week < 10; ++week) {
        const Date start = scheduler().date() - 50h + week * 168h;
        // A calendar of the host's own may end its events on the last second of a day.
        const Date end = start + 168h - 1s;
        events.push_back({"id", week % 4 == 0 ? "Grand Slam" : "Open", start, end, formatCetDate(start),
                          formatCetDate(end) + " 23:59:59"});
    }
    return CupCalendar(std::move(events));
}

void showRound(GameDriver& game, VsWorldPages::Page page) {
    VsWorldData& data = MainUI::records().vsWorldScreenData;
    // The list starts out as an empty vector, not as an absent value, because the loop below
    // pushes rows through the optional.
    data = {.pageIndex = page,
            .prevGameName = "round",
            .playerName = "Ann",
            .fastest = 0.612,
            .longest = 3.25,
            .average = 1.174,
            .right = 58,
            .wrong = 4,
            .score = 106,
            .playersGlobalRating = {},
            .rank = 4,
            .rankListData = std::vector<RankData>(),
            .ratingBonus = 9,
            .boardSize = 57};
    for (const CupRank& row : ranks())
        data.rankListData->push_back({row.rank, row.name, row.score});
    MainUI::show(MainUI::VSWORLD);
    game.waitForScreen(MainUI::VSWORLD);
    // The page and the label exist only once the screen is up, so this has to follow
    // waitForScreen. The cast to a reference throws if the status object is not a Label.
    game.device.find<VsWorldPages>()->selectPlayer(data.playerName);
    dynamic_cast<Label&>(game.device.get("status")).setText(localize("settings.vs_world.next_game", 17));
    for (const std::string_view button : {"options", "cup"})
        MainUI::activeScreen()->childByName(button)->setVisible(true);
    MainUI::activeScreen()->invalidate();
}

/// By then the request, which has no server to go to, has failed.
void showTab(GameDriver& game, std::string_view tab) {
    // Clearing the whole record first drops what an earlier exhibit left; the tab must be chosen
    // before the screen is shown.
    MainUI::records().worldCupScreenData = {};
    MainUI::records().worldCupScreenData.curTabScreenId = tab;
    MainUI::show(MainUI::WORLD_CUP);
    game.waitForScreen(MainUI::WORLD_CUP);
}

} // namespace

// An earlier exhibit in the same run may have left a finished round in the record, so it is
// cleared first.
void intro(GameDriver&) {
    MainUI::records().vsWorldScreenData.clear();
    MainUI::show(MainUI::VSWORLD);
}

// The event carries the same figures as showRound, in another order: 106 points, fastest 0.612,
// longest 3.25, 58 right, 4 wrong and an average of 1.174.
void pendingResults(GameDriver& game) {
    intro(game);
    multiplayer().dispatchEvent(MultiplayerEvent::MULTIPLAYER_TOURNAMENT_GAME_FINISHED,
                                {106, 40s, "round", 0.612, 3.25, 58, 4, 1.174});
}

void results(GameDriver& game) {
    showRound(game, VsWorldPages::STATISTICS);
}

void ranking(GameDriver& game) {
    showRound(game, VsWorldPages::RANKING);
}

void cupRanking(GameDriver& game) {
    showTab(game, WorldCupScreen::RANKING);
    game.device.find<WorldCupRankingTab>()->showRanks(ranks());
}

void cupEvents(GameDriver& game) {
    showTab(game, WorldCupScreen::EVENTS);
    game.device.find<WorldCupEventsTab>()->showCalendar(calendar());
}

void cupRules(GameDriver& game) {
    showTab(game, WorldCupScreen::RULES);
}

void cupResults(GameDriver& game) {
    MainUI::records().worldCupScreenData = {"2027-03-20", "2027-03-28", "Grand Slam", "id", {}};
    MainUI::show(MainUI::WORLD_CUP_RESULT);
    game.waitForScreen(MainUI::WORLD_CUP_RESULT);
    game.device.find<WorldCupTournamentResultScreen>()->showRanks(ranks());
}

void cupScore(GameDriver& game) {
    results(game);
    MainUI::showPopup<WorldCupPointsPopup>(106);
}

void showNotice(CupNotice::Type type) {
    // Copies the event, since the calendar it comes from is a temporary that is gone after this
    // statement. Index 4 is the running event; the other type gets index 5, which starts in 118
    // hours.
    const CupEvent event = calendar().events().at(type == CupNotice::Type::Running ? 4 : 5);
    MainUI::showPopup<WorldCupPopup>(CupNotice{type, event});
}

// Launches the game itself, whereas showNotice expects the interface to be up. The notice goes
// into the hints layer before the event that opens the castle's hints, which puts it ahead of
// them.
void noticeAtCastle(GameDriver& game) {
    game.launchToCastle();
    CupEvent event = calendar().events().at(4);
    event.category = "Classic";
    globalVars().hintsContainer->add<WorldCupPopup>(CupNotice{CupNotice::Type::Running, event});
    MainUI::instance().dispatchEvent(UIEvent::SHOW_START_SCREEN_HINTS);
}

} // namespace hd::world
