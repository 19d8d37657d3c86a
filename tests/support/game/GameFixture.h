#pragma once

#include "game/data/BuildSettings.h"
#include "game/data/CardData.h"
#include "game/data/GameConfiguration.h"
#include "game/data/PlayerData.h"
#include "platform/core/Value.h"
#include "platform/extensions/Extensions.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

namespace hd {

/// The whole game on a test device, and the moves that most tests begin with. A move that cannot be made throws.
class GameDriver {
public:
    explicit GameDriver(DeviceOptions options = {}) : device(std::move(options)) {}

    // Starting.

    /// Stores a profile, as if it had been made in an earlier run. Call it before `launch`.
    void storeProfile(const std::string& name = "Ann", const Value& settings = {});
    /// Changes the screen of the next launch.
    void useScreen(Size screen);
    /// Launches the game and waits for the cover to lift.
    void launch();
    /// Closes the game and launches it again.
    void relaunch();
    /// Launches with a stored profile, "Ann" unless there is one, and waits until the castle's entries answer.
    void launchToCastle();
    /// The castle's door or one of its chimneys, which cannot be seen until they are touched; null away from there.
    DisplayObject* entry(std::string_view name);
    /// From the castle to the multiplayer screen.
    void enterLobby();

    // Into a game. Each ends on the table, with the Go button waiting.

    /// From the castle, by its door.
    void enterSurvival();
    /// As a newcomer does: launches, takes the door, gives a name and waits for the tutorial's table.
    void enterTutorial(std::string_view name = "Ann");
    /// From the castle, as if the set-up screen had chosen these further people and computer levels.
    void enterLocalGame(std::vector<std::string> people, const std::vector<int>& computerLevels = {});
    /// Waits for the cover to come and go.
    void waitForViewSwitch();

    // Playing.

    /// Taps Go and waits for the card.
    void go();
    /// Waits until a card lies face up and all five figures can be grabbed; false if the game ends first.
    bool waitForCard();
    static CardData card();
    static FigureType rightFigure() { return card().correctFigure(); }
    static FigureType wrongFigure() { return FigureType::TYPES[(rightFigure().order + 1) % FigureType::COUNT]; }
    static PlayerData& player(int index = 0);
    /// A point of the stage at which a finger meets that figure.
    Point pointOn(FigureType figure);
    /// Taps the figure, or in swipe mode flicks it towards the player's seat.
    void grab(FigureType figure, int playerIndex = 0);
    /// Waits for the card, and grabs.
    void grabRight(int playerIndex = 0);
    void grabWrong(int playerIndex = 0);
    /// Opens the corner menu and waits until it has slid out.
    void openCornerMenu();

    /// Runs frames until the condition holds; throws, naming `what`, if it does not in time.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit = 30s);
    /// Waits until something of that name or text is shown.
    DisplayObject& waitFor(std::string_view nameOrText, Seconds limit = 30s);
    /// Waits until that menu screen is shown and has come to rest.
    void waitForScreen(std::string_view screenId);

    TestDevice device;
    /// What the next launch is given.
    BuildSettings build;
    Extensions extensions;
};

class GameFixture : public testing::Test, public GameDriver {};

} // namespace hd
