/*
 * Drives the game through its own screens with taps, typing and virtual time. A move usually acts
 * and then runs frames until the game reaches the state that the next move needs; these waits all
 * end in `waitUntil`, which throws when time runs out. Moves therefore have to follow the game's
 * order: a launch, the castle, a table, Go, then grabs for each card. The state they look at is
 * that of the running game, reached through its singletons.
 */
#include "support/game/GameFixture.h"

#include "Hauntdash.h"
#include "game/GameViewController.h"
#include "game/data/AIPlayerLevel.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/PopupItemsContainer.h"
#include "views/GameView.h"
#include "views/game_view/AnimatedFiguresContainer.h"
#include "views/game_view/CardPlace.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/game_view/SettingsContainer.h"
#include "views/game_view/TableFigure.h"
#include "views/start_screen_animation/EnterGameButtons.h"

namespace hd {

void GameDriver::storeProfile(const std::string& name, const Value& settings) {
    // These defaults keep a test short and simple; a setting with the same key in `settings`
    // replaces its default in the merge.
    Value options = Value::map({{"cardNumber", 20},
                                {"flipCardManually", false},
                                {"countdown", 1},
                                {"errorsAllowed", true},
                                {"isBabyModeEnabled", false},
                                {"isSwipeEnabled", false}});
    options.merge(settings);
    const ValueFolder stored(device.dataDirectory());
    // The whole profiles entry is written anew, so the named profile is the only one and the
    // active one.
    stored.write(DB::PROFILES, Value::map({{name, Value::map({{"isActive", true}, {"settings", options}})}}));
    stored.write("lives", 1);
}

void GameDriver::useScreen(Size screen) {
    device.options().screen = screen;
    device.restart();
}

void GameDriver::launch() {
    device.launch<Hauntdash>(build, extensions);
    waitUntil("the first cover to lift", [this] { return !device.find("cover"); });
}

void GameDriver::relaunch() {
    device.restart();
    launch();
}

void GameDriver::launchToCastle() {
    // A profile stored beforehand is kept, so a test can choose its own name and settings.
    if (ValueFolder(device.dataDirectory()).read(DB::PROFILES).isNull())
        storeProfile();
    launch();
    waitUntil("the castle", [this] {
        DisplayObject* door = entry(Assets::DOOR_BUTTON);
        // That the door exists is not enough. The title must be gone, and a touch at the door's
        // centre must meet the door itself and nothing lying over it.
        return door && !device.find("title") && device.stage().hitTest(door->globalBounds().center()) == door;
    });
    device.advance(1s);
}

DisplayObject* GameDriver::entry(std::string_view name) {
    const auto* entries = device.find<EnterGameButtons>();
    return entries ? entries->childByName(name) : nullptr;
}

void GameDriver::waitForViewSwitch() {
    Scope wait;
    bool lifted = false;
    // Hears only a lifting that comes after this call, so call it directly after the tap that
    // starts the switch.
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, &wait, [&] { lifted = true; });
    waitUntil("the cover to lift", [&] { return lifted; });
    device.advanceFrames();
}

void GameDriver::enterLobby() {
    device.tap(*entry(Assets::CHIMNAY_BUTTON));
    waitForViewSwitch();
    waitForScreen(MainUI::MULTIPLAYER);
}

void GameDriver::enterSurvival() {
    device.tap(*entry(Assets::DOOR_BUTTON));
    waitForViewSwitch();
}

void GameDriver::enterTutorial(std::string_view name) {
    // Expects no stored profile, since the path leads through the question for newcomers and the
    // profile screen.
    launch();
    waitFor("playedBefore");
    device.advance(5s);
    device.tap(*entry(Assets::DOOR_BUTTON));
    waitForScreen(MainUI::PROFILE);
    device.tap("profileName");
    device.type(name);
    device.pressKey(Key::Enter);
    waitForViewSwitch();
}

void GameDriver::enterLocalGame(std::vector<std::string> people, const std::vector<int>& computerLevels) {
    // The one extra player is the owner of the device: two further people and one computer level
    // make 1 + 2 + 1 = 4. The count is taken before `people` is moved from, as members are
    // initialised in their order.
    GameConfiguration game{.players = static_cast<int>(1 + people.size() + computerLevels.size()),
                           .hostPlayers = std::move(people)};
    for (const int level : computerLevels)
        game.ai.push_back({AIPlayerLevel::getLevelSettingsByLevel(level).aiName(), level});
    device.tap(*entry(Assets::CHIMNAY_BUTTON));
    waitForViewSwitch();
    MainUI::instance().showInGameHints = false;
    // Takes the place of the set-up screen, which would send this event with the player's choices.
    MainUI::instance().dispatchEvent(UIEvent::CONFIGURED, game);
    MainUI::hide();
    waitUntil("the room", [] { return !GameViewBackGround::loadingSkin(); });
    device.advanceFrames();
}

void GameDriver::go() {
    device.tap(waitFor(Assets::BUTTON_GO));
    waitForCard();
}

bool GameDriver::waitForCard() {
    const GlobalVars& views = globalVars();
    // The card counts as dealt when the round is open, the card is visible at its full width, and
    // the figures are no longer on their way back. A grab before that would come too early.
    const auto isDealt = [&] {
        return GameViewController::instance().isRoundOpen() && CardPlace::cardVisible() &&
               views.cardPlace->scaleX() == 1 && !views.animatedFiguresContainer->isReturning();
    };
    // The end of the game also ends the wait, or the last round would run into the time limit.
    waitUntil("a card", [&] { return GameViewController::gameIsOver() || isDealt(); });
    return !GameViewController::gameIsOver();
}

CardData GameDriver::card() {
    return GameRun::instance().currentCard.value();
}

PlayerData& GameDriver::player(int index) {
    return *GameView::instance().players().at(index);
}

Point GameDriver::pointOn(FigureType figure) {
    const GameTable& table = *globalVars().gameTable;
    // Uses the centre of the picture's bounds, turned from the table's coordinates into those of
    // the stage.
    return table.localToGlobal(table.getFigure(figure)->pictureBounds().center());
}

void GameDriver::grab(FigureType figure, int playerIndex) {
    const Point from = pointOn(figure);
    if (!gameSettings().isSwipeEnabled)
        return device.tap(from);
    const Point way = GameView::instance().playerPositions().at(playerIndex) - from;
    // Scales the way to a length of 60, whatever the distance to the seat. For a way of (300, 400)
    // the length is 500 and the factor 0.12, so the finger moves by (36, 48).
    device.flick(from, from + way * (60 / way.length()));
}

void GameDriver::grabRight(int playerIndex) {
    waitForCard();
    grab(rightFigure(), playerIndex);
}

void GameDriver::grabWrong(int playerIndex) {
    waitForCard();
    grab(wrongFigure(), playerIndex);
}

void GameDriver::openCornerMenu() {
    PopupItemsContainer& menu = *globalVars().settingsContainer->container();
    device.tap(menu.openOrCloseToggle());
    // An open menu may still be sliding, and its items would then move away from under a tap.
    waitUntil("the corner menu", [&] { return SettingsContainer::isOpen() && !menu.isAnimating(); });
}

void GameDriver::waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit) {
    if (!device.advanceUntil(condition, limit)) {
        // Lists the texts on the screen, which usually shows where the game got stuck.
        throw std::runtime_error(
            fmt::format("Waited in vain for {}. The screen says: {}", what, fmt::join(device.shownTexts(), " | ")));
    }
}

DisplayObject& GameDriver::waitFor(std::string_view nameOrText, Seconds limit) {
    waitUntil(
        nameOrText, [&] { return device.find(nameOrText) != nullptr; }, limit);
    return device.get(nameOrText);
}

void GameDriver::waitForScreen(std::string_view screenId) {
    const MainUI& menus = MainUI::instance();
    // The menus have arrived when their position is back at the origin; the second that follows
    // lets the screen settle.
    waitUntil(screenId, [&] { return MainUI::activeScreenId() == screenId && menus.position() == Point(); });
    device.advance(1s);
}

} // namespace hd
