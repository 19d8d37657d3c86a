/*
 * Works the multiplayer lobby as a player would: seats are filled, freed and renamed, rooms are
 * listed, and options and languages are changed. Settings are put into the profile before the
 * launch, and the tests compare three things with each other: the names shown, the seats stored in
 * the profile and the game settings that follow from them. The join tab has no server to ask, so
 * the room tests wait for its network error and then append rows themselves.
 */
#include "game/multiplayer/MultiplayerCommand.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/RoomTable.h"
#include "game/ui/screens/data/SeatPlan.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/TextInput.h"
#include "support/game/GameFixture.h"
#include "views/GameView.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;

class MultiplayerScreenTest : public GameFixture {
protected:
    // The profile is stored before the launch, so the lobby opens on the given settings; without
    // an argument it starts from empty ones.
    void openLobby(const Value& settings = {}) {
        storeProfile("Ann", settings);
        launchToCastle();
        enterLobby();
    }

    void tapAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            device.tap(name);
    }

    // Empties the field before typing. With an empty name nothing is typed, so Enter confirms an
    // empty field.
    void renameLastPerson(const std::string& name) {
        device.tap("seatName");
        device.pressKey(Key::SelectAll);
        device.pressKey(Key::Delete);
        device.type(name);
        device.pressKey(Key::Enter);
    }

    /// The name under a seat's picture.
    std::string seatName(int index) {
        const auto& tile = dynamic_cast<const Sprite&>(device.get(fmt::format("slot{}", index)));
        // Takes the first text shown inside the tile, and an empty string if the tile shows none.
        for (const DisplayObject* object : device.shownObjects())
            if (tile.contains(*object) && !object->shownText().empty())
                return object->shownText();
        return {};
    }

    // Joins type and name with a space, so a free seat reads "empty " and a person without a
    // stored name "human ", both with the space at the end.
    static std::vector<std::string> storedSeats() {
        std::vector<std::string> seats;
        const Value stored = ProfileUtil::getActiveProfileSettings()["players"];
        for (const Value& seat : stored.items())
            seats.push_back(seat["type"].asString().value() + " " + seat["name"].asString().value());
        return seats;
    }
};

TEST_F(MultiplayerScreenTest, SeatsAreFilledFreedAndRenamedAndStartALocalGame) {
    openLobby();
    // Ann alone is not enough for a game, so there is no button to start one.
    EXPECT_FALSE(device.find("ok_button"));
    // Ann has the first of six seats. Five taps fill the others and the last, add_ai2, finds no
    // room. The second computer of the same level gets "-1" to keep the names apart.
    tapAll({"add_human", "add_ai1", "add_human", "add_ai1", "add_ai4", "add_ai2"});
    EXPECT_THAT(storedSeats(), ElementsAre("human Ann", "human ", "ai1 Dozy", "human ", "ai1 Dozy-1", "ai4 Bonkers"));

    // Ann's own seat cannot be freed. Seats 2 and 4 can, and the new computer takes the lower of
    // them, so seat 4 stays empty.
    tapAll({"slot0", "slot2", "slot4", "add_ai3"});
    // An empty name, a name already taken, one with a semicolon and one with the command prefix
    // are each turned down, and the field returns to the default name.
    for (const std::string& refused :
         {std::string(), std::string("Ann"), std::string("A;B"), std::string(MultiplayerCommand::PREFIX)}) {
        renameLastPerson(refused);
        EXPECT_EQ(dynamic_cast<TextInput&>(device.get("seatName")).text(), "Player-1");
    }
    renameLastPerson("Hal");
    EXPECT_THAT(storedSeats(),
                ElementsAre("human Ann", "human ", "ai3 Grumbles", "human Hal", "empty ", "ai4 Bonkers"));

    device.tap("ok_button");
    waitUntil("the table", [] { return !MainUI::instance().visible(); });
    std::vector<std::pair<std::string, int>> seated;
    for (const PlayerPtr& each : GameView::instance().players())
        seated.emplace_back(each->name, each->aiLevel().value_or(0));
    // People come before computers: Hal from seat 3 is listed ahead of Grumbles from seat 2. The
    // free seat is left out, and the unnamed person plays as "Player".
    EXPECT_EQ(seated, (decltype(seated){{"Ann", 0}, {"Player", 0}, {"Hal", 0}, {"Grumbles", 3}, {"Bonkers", 4}}));
    EXPECT_TRUE(gameSettings().isSwipeEnabled);
}

TEST_F(MultiplayerScreenTest, WhatIsTypedOverANewPersonsNameReplacesIt) {
    openLobby();
    device.tap("add_human");
    device.tap("seatName");
    // No selecting or deleting is needed here: after the first tap on the field, typing replaces
    // the whole name.
    device.type("Ben");
    device.pressKey(Key::Enter);
    EXPECT_EQ(seatName(1), "Ben");

    device.tap("seatName");
    device.tap("seatName");
    // Added to the three letters of "Ben" this makes four; had it replaced the name, there would
    // be one.
    device.type("n");
    EXPECT_EQ(dynamic_cast<TextInput&>(device.get("seatName")).text().size(), 4) << "a second tap puts the caret in";
}

TEST_F(MultiplayerScreenTest, StoredSeatsAreChecked) {
    // Seven entries for six seats. The first is Ann's own and the last is dropped. The second Ann
    // becomes "Ann-1", the unknown type leaves a free seat, the repeated "Jo-Jo" has its ending
    // replaced to give "Jo-1", and the computer with a semicolon in its name gets the default of
    // its level.
    openLobby(*Value::fromJson(R"({"players": [{}, {"type": "human", "name": "Ann"}, {"type": "dragon"},
        {"type": "human", "name": "Jo-Jo"}, {"type": "human", "name": "Jo-Jo"}, {"type": "ai2", "name": "a;b"}, {}]})"));
    // A tap on the own seat frees nothing, so the list read next shows what the check made of the
    // stored seats.
    device.tap("slot0");
    EXPECT_THAT(storedSeats(),
                ElementsAre("human Ann", "human Ann-1", "empty ", "human Jo-Jo", "human Jo-1", "ai2 Giggles"));
}

TEST_F(MultiplayerScreenTest, ComputersAndNewPeopleAreCalledInTheLanguageOfTheGame) {
    // The computers were stored with German names while the game runs in Russian. Their names are
    // made anew from their level, with the numbering kept; Bea's, which is a person's, is left
    // alone.
    openLobby(*Value::fromJson(R"({"locale": "ru_RU", "players": [{}, {"type": "ai1", "name": "Träumer"},
        {"type": "human", "name": "Bea"}, {"type": "ai1", "name": "Träumer-1"}, {"type": "human", "name": ""}]})"));
    const std::string dozy = localize("player.naive");
    EXPECT_EQ(seatName(1), dozy);
    EXPECT_EQ(seatName(3), dozy + "-1");
    EXPECT_EQ(seatName(4), "Игрок") << "a stored person without a name";

    device.tap("add_human");
    EXPECT_THAT(storedSeats(),
                ElementsAre("human Ann", "ai1 " + dozy, "human Bea", "ai1 " + dozy + "-1", "human ", "human "))
        << "a name that nobody typed is stored as none";
}

TEST_F(MultiplayerScreenTest, ANewPersonsNameFollowsTheLanguageUntilItIsTyped) {
    // Seats 1 to 4 are free and seat 5 is taken by a person, so the three taps fill seats 1, 2 and
    // 3.
    openLobby(Value::map({{"locale", "ja_JP"}, {"players", *Value::fromJson(R"([{}, {}, {}, {}, {}, {"type": "human",
        "name": "Spieler-3"}])")}}));
    tapAll({"add_human", "add_ai1", "add_human"});
    EXPECT_EQ(seatName(1), "プレイヤー");
    EXPECT_EQ(seatName(3), "プレイヤー-1");
    EXPECT_EQ(seatName(5), "Spieler-3") << "another language's default, but typed";

    // Goes from Japanese to Korean and on to English without a relaunch, so names on display have
    // to change in place.
    for (const std::string_view locale : {"ko_KR", "en_US"}) {
        device.tap("gameOptions");
        waitForScreen(MainUI::OPTIONS);
        // The button is named after the language in use, which is the one chosen in the round
        // before.
        device.tap(fmt::format("flag_{}", ResourceManager::instance().locale()));
        waitForScreen(MainUI::LANGUAGES);
        device.tap(locale);
        device.advance(1s);
        EXPECT_TRUE(device.find(localize("settings.options_tab"))) << "the title in the language chosen";
        // Back is pressed twice, as the languages were opened from the options and the options
        // from the lobby.
        device.pressKey(Key::Back);
        waitForScreen(MainUI::OPTIONS);
        device.pressKey(Key::Back);
        waitForScreen(MainUI::MULTIPLAYER);
        EXPECT_EQ(seatName(1), localize("player.default")) << locale;
        EXPECT_EQ(seatName(2), localize("player.naive")) << locale;
        EXPECT_EQ(seatName(3), localize("player.default") + "-1") << locale;
    }
    // The computer keeps its Japanese name in the profile although it is shown in English. The two
    // unnamed people are stored without a name, which lets theirs follow the language.
    EXPECT_THAT(storedSeats(),
                ElementsAre("human Ann", "human ", "ai1 のんびり", "human ", "empty ", "human Spieler-3"))
        << "the tab writes only what it changes";
}

TEST_F(MultiplayerScreenTest, EveryColumnOfTheRoomListIsHeadedAndFilled) {
    openLobby();
    device.tap("joinTab");
    // The rows are added after the failed request has been reported, so its result cannot arrive
    // on top of them.
    waitFor(localize("connection.network_error"));
    auto& table = *device.find<RoomTable>();
    // Two rooms at the two extremes: default host settings leave two columns with a dash, the
    // settings of the second leave none.
    table.append({.host = "Wil", .curPlayers = 1, .maxPlayers = 2, .roomProps{.hostSettings = HostSettings{}}});
    table.append(
        {.host = "Bo", .curPlayers = 1, .maxPlayers = 3, .roomProps{.hostSettings = HostSettings{3, true, 40, false}}});
    device.advance(1s);

    for (const char* heading : {"multiplayer.roomCreator", "game.players", "settings.cards", "settings.with_knockout",
                                "settings.babyMode", "settings.flip_card_countdown"})
        EXPECT_TRUE(device.find(localize(heading))) << heading;
    // Counts the cells of one room whose text is an en dash, the sign for a column with nothing to
    // tell.
    const auto dashesIn = [this](std::string_view row) {
        const auto& shown = dynamic_cast<const Sprite&>(device.get(row));
        return std::ranges::count_if(device.shownObjects(), [&shown](const DisplayObject* object) {
            return shown.contains(*object) && object->shownText() == "–";
        });
    };
    EXPECT_EQ(dashesIn("room_Wil"), 2) << "no knockout and no easy cards";
    EXPECT_EQ(dashesIn("room_Bo"), 0);
}

TEST_F(MultiplayerScreenTest, TheHeadingsStandOverTheirColumnsAlsoWhileTheRoomsScroll) {
    openLobby();
    device.tap("joinTab");
    waitFor(localize("connection.network_error"));
    auto& table = *device.find<RoomTable>();
    // Enough rooms to make the list scroll, which the assertion below confirms; a list that fits
    // would not test this case.
    for (int room = 0; room < 30; ++room)
        table.append({.host = fmt::format("Host{}", room),
                      .curPlayers = 1,
                      .maxPlayers = 3,
                      .roomProps{.hostSettings = HostSettings{3, true, 40, false}}});
    device.advance(1s);
    ASSERT_GT(device.find<List>()->maxScrollPosition(), 0);

    const auto& row = dynamic_cast<const Sprite&>(device.get("room_Host0"));
    // Kept in a variable because the iterator found below points into it.
    const std::vector<DisplayObject*> shown = device.shownObjects();
    const auto cell = std::ranges::find_if(
        shown, [&row](const DisplayObject* object) { return row.contains(*object) && object->shownText() == "40"; });
    ASSERT_NE(cell, shown.end());
    // Heading and cell are compared by their centers, with a tolerance of one unit.
    EXPECT_NEAR(device.get(localize("settings.cards")).globalBounds().center().x, (*cell)->globalBounds().center().x,
                1);
}

TEST_F(MultiplayerScreenTest, TheSeatsDecideModeAndOptions) {
    // The profile asks for cards to be flipped by hand, but the online seat overrules it for this
    // game.
    openLobby(Value::map({{"flipCardManually", true}}));
    tapAll({"add_human", "add_human_online"});
    EXPECT_TRUE(device.find("roomPassword") && device.find(localize("settings.online_game")));
    EXPECT_EQ(gameSettings().gameMode(), GameMode::HotseatOnline);
    EXPECT_TRUE(gameSettings().isSwipeEnabled);
    EXPECT_FALSE(gameSettings().flipCardManually);

    // No server is set.
    device.tap("ok_button");
    waitFor(localize("connection.network_error"));
    // After the failed attempt the button can be used again.
    EXPECT_TRUE(dynamic_cast<Control&>(device.get("ok_button")).isLive());

    // Freeing both seats leaves Ann alone: the mode falls back to Hotseat, the password field
    // goes, and swiping, which a second person at the device had switched on, is off.
    tapAll({"slot1", "slot2"});
    EXPECT_FALSE(device.find("roomPassword"));
    EXPECT_EQ(gameSettings().gameMode(), GameMode::Hotseat);
    EXPECT_FALSE(gameSettings().isSwipeEnabled);
}

TEST_F(MultiplayerScreenTest, TheOptionsButtonPreviewsWhatDiffers) {
    openLobby(Value::map({{"errorsAllowed", false}, {"cardNumber", 30}}));
    EXPECT_TRUE(device.find("optionsArrow"));
    // Waits until the number has gone and come back, and returns that moment. It has to be seen
    // leaving first, or a number already on display would end the wait at once.
    const auto waitForPass = [this] {
        waitUntil("the number of cards to fade", [this] { return !device.find("30"); });
        waitFor("30");
        return scheduler().now();
    };
    // The first pass finds the start of a showing; the second then measures one full round of the
    // preview, 18 seconds.
    const Milliseconds first = waitForPass();
    EXPECT_NEAR(Seconds(waitForPass() - first).count(), 18, 0.2);

    device.tap("joinTab");
    EXPECT_FALSE(device.find("gameOptions"));
    device.tap("createTab");
    device.tap("gameOptions");
    waitForScreen(MainUI::OPTIONS);
    device.pressKey(Key::Back);
    waitForScreen(MainUI::MULTIPLAYER);
    // Once the options have been opened, the arrow that pointed to them no longer appears.
    EXPECT_FALSE(device.find("optionsArrow"));

    device.pressKey(Key::Back);
    waitForViewSwitch();
    EXPECT_FALSE(gameSettings().isTableActive());
}

} // namespace
} // namespace hd
