/*
 * Holds a table of named exhibits, each a function that drives the game until one particular
 * picture is on the screen. An exhibit that starts at the castle finds the game launched and only
 * has to show its screen. An unlaunched one gets a device that is switched on but not started, so
 * that it can store a profile or fit a phone before it launches the game itself. Screens that
 * would need a server or a played game are fed by hand, through the records, events or direct
 * calls on their tables. The larger exhibits are built from smaller ones.
 */
#include "gallery/Gallery.h"
#include "gallery/Props.h"
#include "gallery/WorldExhibits.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/notification/NotificationScroll.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/RankTable.h"
#include "game/ui/control/RoomTable.h"
#include "game/ui/screens/AdNewGamePopup.h"
#include "game/ui/screens/FacebookFriendsInvitePopup.h"
#include "game/ui/screens/FriendsScreen.h"
#include "game/ui/screens/GamePasswordPopup.h"
#include "game/ui/screens/OnlineGameInviteFacebookFriendsPopup.h"
#include "game/ui/screens/RateItPopup.h"
#include "game/ui/screens/RecoveringConnectionPopup.h"
#include "game/ui/screens/SaveMeScreen.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ResourceManager.h"
#include "support/extensions/Phone.h"

namespace hd {

namespace {

// The id is a template argument, so that each screen yields a plain function of the signature that
// the table holds.
template <const MainUI::ScreenId& id>
void screen(GameDriver&) {
    MainUI::show(id);
}

// The profile has to be stored before the launch: with none, the game asks "playedBefore" instead,
// as in firstVisit.
void title(GameDriver& game) {
    game.storeProfile();
    game.launch();
    game.waitFor("skip");
}

// Stores no profile on the fresh device, which is what makes the start screen come up with
// "playedBefore".
void firstVisit(GameDriver& game) {
    game.launch();
    game.waitFor("playedBefore");
}

// Goes on from firstVisit by tapping the question itself, where firstProfile taps the door
// instead.
void entryTips(GameDriver& game) {
    firstVisit(game);
    game.device.tap("playedBefore");
    game.device.advance(1s);
}

void firstProfile(GameDriver& game) {
    firstVisit(game);
    game.device.tap(*game.entry("door_btn"));
}

// The picture is a screenshot of the game as it stands, taken before the pop-up is shown so that
// the pop-up isn't in its own picture.
void promotion(GameDriver& game) {
    auto popup = std::make_unique<AdNewGamePopup>(Promotion{});
    popup->showPicture(game.device.screenshot());
    MainUI::showPopup(std::move(popup));
}

// Shows the options while a survival game is under way. The next screen is recorded first, so that
// it is in place by the time the options are built.
void lockedOptions(GameDriver& game) {
    game.launchToCastle();
    game.enterSurvival();
    MainUI::records().nextScreenData.nextScreenId = MainUI::HELP;
    MainUI::show(MainUI::OPTIONS);
}

template <const MainUI::ScreenId& id>
void playedRecords(GameDriver& game) {
    // In a shared run the records outlast this exhibit, which is why "statistics-empty" has to
    // stand before "statistics" in the table. They are stored before the screen opens, so that it
    // finds them.
    props::storeRecords();
    MainUI::show(id);
    // Lets the new screen be laid out before its label is tapped.
    game.device.advanceFrames();
    game.device.tap(localize("HintInStartGame.multiplayer"));
}

void enteredCode(GameDriver& game) {
    MainUI::show(MainUI::IMPORT_PROFILE);
    game.waitForScreen(MainUI::IMPORT_PROFILE);
    game.device.tap("code1");
    game.device.type("0d8b44e6-9a0c-4bd8-b06d-58e0a9d4b6c3");
}

// Waits for the real screen, takes away the message over it and then fills the table by hand, so
// no ranking has to be fetched.
void globalRanking(GameDriver& game) {
    MainUI::show(MainUI::GLOBAL_SCOREBOARD);
    game.waitForScreen(MainUI::GLOBAL_SCOREBOARD);
    MainUI::hideMessage();
    std::vector<RankData> ranks;
    // The scores fall by 17 a rank, from 1983 for Ghost1 to 1320 for Ghost40; forty rows give the
    // list something to scroll.
    for (int rank = 1; rank <= 40; ++rank)
        ranks.push_back({std::to_string(rank), fmt::format("Ghost{}", rank), std::to_string(2000 - 17 * rank)});
    RankTable& table = *game.device.find<RankTable>();
    table.setRanks(std::move(ranks));
    // The row is selected last, once the ranks that it points into are set.
    table.list().setSelectedIndex(2);
}

// Launches the game itself, so whatever builds on it must be listed as unlaunched too.
void cornerMenu(GameDriver& game) {
    game.launchToCastle();
    game.openCornerMenu();
}

/// As a player opens it from the corner menu at the castle, which stays open beneath it.
void creditsOverTheCornerMenu(GameDriver& game) {
    cornerMenu(game);
    game.device.tap("help");
    game.waitForScreen(MainUI::HELP);
    MainUI::show(MainUI::CREDITS);
}

/// The corner menu opened during a game, beside the seats.
void cornerMenuAtTheTable(GameDriver& game) {
    game.launchToCastle();
    game.enterLocalGame({"Ben"}, {2});
    game.openCornerMenu();
}

/// As a player opens them during a game: the corner menu stays open under them.
void optionsAtTheTable(GameDriver& game) {
    game.launchToCastle();
    game.enterSurvival();
    game.openCornerMenu();
    game.device.tap("options");
}

// No game is played: the mode and a made-up result for `players` players are put in place, and the
// screen is shown after them because it reads them. Both stay set for later castle exhibits in the
// same run.
template <GameMode mode, int players>
void gameOver(GameDriver&) {
    gameSettings().setGameMode(mode);
    MainUI::records().gameOverData = props::result(players);
    MainUI::show(MainUI::GAME_OVER);
}

// Takes the first player of a one-player result, in place of a row tapped on the game-over screen.
void playerStatistics(GameDriver&) {
    MainUI::records().playerData = props::result(1).players.front();
    MainUI::show(MainUI::PLAYER_STATISTICS);
}

// A wrong grab in a survival game brings up the offer to go on; the wait ends when its text is
// there.
void continueOffer(GameDriver& game) {
    game.launchToCastle();
    game.enterSurvival();
    game.go();
    game.grabWrong();
    game.waitFor(localize("save_me"));
}

// Differs from continueOffer in that the player has no lives left when the game begins.
template <bool onPhone>
void continueOfferWithoutALife(GameDriver& game) {
    // The phone is built inside the optional, before the launch, and stays alive until the offer
    // is on the screen. Without one the optional is empty and the game runs as on other devices.
    const std::optional<Phone> phone = onPhone ? std::optional<Phone>(std::in_place, game) : std::nullopt;
    game.launchToCastle();
    // Set after the launch, when a profile is active, and before the game whose offer depends on
    // it.
    AppsUtil::setLives(0);
    game.enterSurvival();
    game.go();
    game.grabWrong();
    game.waitFor(localize("save_me"));
}

// Unlocks four achievements directly in the active profile, so that the list shows unlocked rows
// beside locked ones. In a shared run they stay unlocked for the castle exhibits that follow.
void achievements(GameDriver&) {
    for (const std::string_view id : {"first_win", "10_ghosts", "grab_1_sec", "watched_menu_5_mins"})
        ProfileUtil::getActiveProfileAchivements().set(id, "unlocked");
    MainUI::show(MainUI::ACHIVEMENTS);
}

// The first right grab of a new profile earns an achievement, whose pop-up gets a second to appear
// before the gallery's own wait.
void achievementPopUp(GameDriver& game) {
    game.launchToCastle();
    game.enterSurvival();
    game.go();
    game.grabRight();
    game.device.advance(1s);
}

void hintPopUp(GameDriver& game) {
    game.launchToCastle();
    game.enterLocalGame({"Ben"});
    game.go();
    // Timed so that the scroll has just grown to its size when the picture is taken.
    juggler().delayCall(game.device, 0.5s, [] { messageInitiated({.id = "wrong_answer", .isInstant = true}); });
}

/// The hints of a first game at a full table, each beside the seat that it names.
void seatHints(GameDriver& game) {
    game.launchToCastle();
    game.enterLocalGame({"Bea"}, {2, 3, 4});
    MainUI::instance().dispatchEvent(UIEvent::SHOW_HINTS);
}

/// Until a pop-up begins to slide in where the screen leaves it a place, and a little further.
void popUpUnderWay(GameDriver& game) {
    const double stageHeight = game.device.stage().stageHeight();
    // While there is no scroll the bounds are empty and the condition is false. With a scroll 100
    // high on a stage 600 high, it holds once the bottom is above 10 or the top is below 590, that
    // is, with less than a tenth of the scroll in view at either edge.
    game.waitUntil("a pop-up", [&] {
        const auto* scroll = game.device.find<NotificationScroll>();
        const Rect bounds = scroll ? scroll->globalBounds() : Rect{};
        return scroll && (bounds.bottom() < bounds.height / 10 || bounds.y > stageHeight - bounds.height / 10);
    });
    game.device.advance(0.5s);
}

// Walks through a first start as a new player does, from the door to the name and the first right
// grab, because the pop-up comes in the course of the tutorial. The waits between the steps
// matter: a tap or a key before its screen is there would miss.
void tutorialPopUp(GameDriver& game) {
    game.launch();
    game.waitFor("playedBefore");
    game.device.advance(5s);
    game.device.tap(*game.entry("door_btn"));
    game.waitForScreen(MainUI::PROFILE);
    game.device.tap("profileName");
    game.device.type("Ann");
    game.device.pressKey(Key::Enter);
    game.waitForViewSwitch();
    game.go();
    game.grabRight();
    // The next card comes with the next instruction, which the pop-up makes way for.
    game.waitForCard();
    game.waitFor("callout");
    popUpUnderWay(game);
}

// Stops where the tutorial asks for the first press of the Go button; tutorialEnd goes on from
// there.
void tutorialGo(GameDriver& game) {
    game.enterTutorial();
    game.waitFor(localize("tip.buttonGo"));
}

void tutorialEnd(GameDriver& game) {
    tutorialGo(game);
    game.go();
    // Six right grabs lead to the closing text. Each has to wait for its card, and the two seconds
    // after it let the tutorial move on to its next step.
    for (int grab = 0; grab < 6; ++grab) {
        game.waitForCard();
        game.grabRight();
        game.device.advance(2s);
    }
    game.waitFor(localize("tutorial.end"));
}

// With "errorsAllowed" off, one wrong grab is enough to end the game. The setting is part of the
// stored profile, so it has to be written before the launch.
void gameOverPopUps(GameDriver& game) {
    game.storeProfile("Ann", Value::map({{"errorsAllowed", false}}));
    game.launchToCastle();
    game.enterLocalGame({"Ben"});
    game.go();
    game.grabWrong(1);
    game.waitUntil("the results", [] { return MainUI::activeScreenId() == MainUI::GAME_OVER; });
    // Lets the results settle first, so that the picture catches a pop-up sliding in over a
    // finished screen.
    game.device.advance(1.5s);
    popUpUnderWay(game);
}

void question(GameDriver&) {
    Alert::show(localize("are_you_sure"), localize("quit_game"),
                {{localize("game.popup.yes")}, {localize("game.popup.no")}});
}

// The common start of createTab and joinTab, which each launch the game through it.
void openLobby(GameDriver& game) {
    game.storeProfile("Ann", Value::map({{"errorsAllowed", false}}));
    game.launchToCastle();
    game.enterLobby();
}

void createTab(GameDriver& game) {
    openLobby(game);
    for (const char* picker : {"add_human", "add_human_online", "add_ai3"})
        game.device.tap(picker);
}

// No server answers, so the rows are added by hand, but only after the network error has been
// shown and the tab's own attempt is over. The search comes last, to filter the rows that are
// there.
void joinTab(GameDriver& game) {
    openLobby(game);
    game.device.tap("joinTab");
    game.waitFor(localize("connection.network_error"));
    for (const RoomRow& room : props::rooms())
        game.device.find<RoomTable>()->append(room);
    game.device.find<RoomTable>()->search("Bo");
}

// A local game needs no connection. Once it runs, the mode is switched to an online one and the
// two lines arrive as events, as if other players had sent them; only then are the corner menu and
// its chat opened.
void chat(GameDriver& game) {
    game.launchToCastle();
    game.enterLocalGame({"Bo"});
    gameSettings().setGameMode(GameMode::HotseatOnline);
    for (const ChatLine& line : {ChatLine{"Bo", localize("settings.online_game")},
                                 {"Ann", localize("tip.settings") + " " + localize("settings.auth.msg3")}})
        multiplayer().dispatchEvent(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, line);
    game.openCornerMenu();
    game.device.tap("chat");
    game.device.advance(1s);
}

/// Shows an exhibit of the castle on a phone, whose player is logged in to Facebook.
template <void (*show)(GameDriver&)>
void onPhone(GameDriver& game) {
    // The login, the server's address and the online id are all in place before the launch. `show`
    // then starts at the castle, so it must not launch the game again.
    Phone(game).social->loggedIn = true;
    game.build.serverUrl = "nowhere";
    game.storeProfile("Ann", Value::map({{"onlineId", "unknown"}}));
    game.launchToCastle();
    show(game);
}

// Waits until the failed request has reported its error, then fills the board by hand. The rows
// include a very long name and the same name twice, at ranks 2 and 4.
void friends(GameDriver& game) {
    MainUI::show(MainUI::FRIENDS);
    game.waitFor(localize("facebook.online_profile_error"));
    game.device.find<FriendsScreen>()->showBoard({{1, "Maximiliane von Hohenstein", 112},
                                                  {2, "Ann Lee", 97},
                                                  {3, "Bob Stone", 64},
                                                  {4, "Ann Lee", 40},
                                                  {5, "Cy", 8}});
}

// The pop-up opens for one player, and three seconds later the event reports a second one lost, so
// that both are being waited for. The names are those of players in the game.
void recovering(GameDriver& game) {
    game.launchToCastle();
    game.enterLocalGame({"Bo", "Maximiliane"});
    game.go();
    MainUI::showPopup<RecoveringConnectionPopup>("Maximiliane");
    game.device.advance(3s);
    Multiplayer::appWarp().dispatchEvent(AppWarpEvent::PLAYER_LOST_CONNECTION, std::string{"Bo"});
}

// For pop-ups that are built without arguments; one that needs some, such as the password's, has
// its own function in the table.
template <typename Popup>
void popup(GameDriver&) {
    MainUI::showPopup<Popup>();
}

// continueOffer launches the game itself and so can't go through onPhone, which launches too. The
// phone is fitted first and kept until the offer shows.
void continueOfferOnPhone(GameDriver& game) {
    const Phone phone(game);
    continueOffer(game);
}

// For exhibits that launch the game themselves or that must leave no trace in the run that the
// castle exhibits share.
constexpr Exhibit::Start UNLAUNCHED = Exhibit::Start::Unlaunched;

// Order matters: castle exhibits that follow one another share a run, with whatever profile,
// records and settings the earlier ones left. An unlaunched exhibit between them ends that run,
// and the next castle exhibit starts a new one.
constexpr Exhibit EXHIBITS[] = {
    // The start screen.
    {"start-title", title, UNLAUNCHED},
    {"start-first-visit", firstVisit, UNLAUNCHED},
    {"start-entry-tips", entryTips, UNLAUNCHED},
    {"start-first-profile", firstProfile, UNLAUNCHED},
    {"start-castle", [](GameDriver&) {}},
    {"start-corner-menu", cornerMenu, UNLAUNCHED},

    // Profiles.
    {"profile", screen<MainUI::PROFILE>},
    {"change-name", screen<MainUI::CHANGE_PROFILE_NAME>},
    {"transfer-export", screen<MainUI::EXPORT_PROFILE>},
    {"transfer-import", enteredCode},

    // Options and help.
    {"options", screen<MainUI::OPTIONS>},
    {"languages", screen<MainUI::LANGUAGES>},
    {"help", screen<MainUI::HELP>},
    {"game-modes", screen<MainUI::GAME_MODES>},
    {"credits", screen<MainUI::CREDITS>},
    {"credits-over-the-corner-menu", creditsOverTheCornerMenu, UNLAUNCHED},

    // Records.
    {"records", screen<MainUI::RECORDS>},
    {"statistics-empty", screen<MainUI::STATISTICS>},
    {"statistics", playedRecords<MainUI::STATISTICS>},
    {"achievements", achievements},
    {"local-ranking", playedRecords<MainUI::LOCAL_SCOREBOARD>},
    {"global-ranking", globalRanking},

    // The end of a game.
    {"game-over-solo", gameOver<GameMode::Survival, 1>},
    {"game-over-duel", gameOver<GameMode::Hotseat, 2>},
    {"game-over-six", gameOver<GameMode::Hotseat, 6>},
    {"player-statistics", playerStatistics},

    // Vs-world and the world cup.
    {"world-intro", world::intro},
    {"world-results-pending", world::pendingResults},
    {"world-results", world::results},
    {"world-ranking", world::ranking},
    {"world-cup-ranking", world::cupRanking},
    {"world-cup-events", world::cupEvents},
    {"world-cup-rules", world::cupRules},
    {"world-cup-results", world::cupResults},
    {"world-cup-score", world::cupScore},
    {"world-notice-running", world::notice<CupNotice::Type::Running>},
    {"world-notice-soon", world::notice<CupNotice::Type::Soon>},
    {"world-notice-season", world::notice<CupNotice::Type::SeasonAhead>},
    {"world-notice-at-castle", world::noticeAtCastle, UNLAUNCHED},

    // Popups.
    {"rate", popup<RateItPopup>},
    {"promotion", promotion},
    {"message", [](GameDriver&) { MainUI::showMessage(localize("connection.network_error")); }},
    {"message-host-left", [](GameDriver&) { MainUI::showMessage(localize("multiplayer.host_left_msg")); }},
    {"question", question},
    {"recovering", recovering, UNLAUNCHED},

    // Setting up a game.
    {"room-password", [](GameDriver&) { MainUI::showPopup<GamePasswordPopup>("Bo's game"); }},
    {"room-create", createTab, UNLAUNCHED},
    {"room-join", joinTab, UNLAUNCHED},
    {"room-chat", chat, UNLAUNCHED},

    // With a phone's services.
    {"phone-records", onPhone<screen<MainUI::RECORDS>>, UNLAUNCHED},
    {"phone-friends", onPhone<friends>, UNLAUNCHED},
    {"phone-game-over", onPhone<gameOver<GameMode::Survival, 1>>, UNLAUNCHED},
    {"phone-world-challenge", onPhone<world::pendingResults>, UNLAUNCHED},
    {"phone-world-results", onPhone<world::results>, UNLAUNCHED},
    {"phone-invite", onPhone<popup<FacebookFriendsInvitePopup>>, UNLAUNCHED},
    {"phone-room-invite", onPhone<popup<OnlineGameInviteFacebookFriendsPopup>>, UNLAUNCHED},
    {"phone-continue-offer", continueOfferOnPhone, UNLAUNCHED},

    // On the table.
    {"options-locked", lockedOptions, UNLAUNCHED},
    {"options-at-the-table", optionsAtTheTable, UNLAUNCHED},
    {"corner-menu-at-the-table", cornerMenuAtTheTable, UNLAUNCHED},
    {"continue-offer", continueOffer, UNLAUNCHED},
    {"continue-offer-no-life", continueOfferWithoutALife<false>, UNLAUNCHED},
    {"phone-continue-offer-no-life", continueOfferWithoutALife<true>, UNLAUNCHED},
    {"achievement-pop-up", achievementPopUp, UNLAUNCHED},
    {"hint-pop-up", hintPopUp, UNLAUNCHED},
    {"hint-seats", seatHints, UNLAUNCHED},
    {"tutorial-go", tutorialGo, UNLAUNCHED},
    {"tutorial-pop-up", tutorialPopUp, UNLAUNCHED},
    {"tutorial-end", tutorialEnd, UNLAUNCHED},
    {"game-over-pop-ups", gameOverPopUps, UNLAUNCHED},
};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Exhibit> exhibits() {
    return EXHIBITS;
}

} // namespace hd
