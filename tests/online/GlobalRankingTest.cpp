/*
 * Fills the server's board through probes and checks how the game shows it: scrolled to the
 * player's own row, whole and in order when it is long, and as an error text when the server is
 * out of reach. The scores are saved before the launch, and openFromTheRecords returns once the
 * spinner is gone, so the checks look at a finished answer.
 */
#include "game/ui/MainUI.h"
#include "game/ui/control/RankTable.h"
#include "game/utils/Encoder.h"
#include "platform/ui/ResourceManager.h"
#include "support/online/OnlineFixture.h"

#include <thread>

namespace hd {
namespace {

void saveScore(WebProbe& web, const Identity& player, int value) {
    web.call("saveUserScore",
             Value::map({{"board", "Hauntdash"}, {"userName", Encoder::encode(player.name)}, {"value", value}}),
             player);
}

class GlobalRankingTest : public OnlineFixture {
protected:
    GlobalRankingTest() : OnlineFixture({.chat = false}) {}

    void openFromTheRecords() {
        MainUI::show(MainUI::RECORDS);
        waitForScreen(MainUI::RECORDS);
        device.tap(localize("settings.global_ranking"));
        waitForScreen(MainUI::GLOBAL_SCOREBOARD);
        await("the answer", [this] { return !device.find("spinner"); });
    }
};

TEST_F(GlobalRankingTest, ScrollsToTheOwnRowOrSaysThatTheServerIsOutOfReach) {
    WebProbe web(server);
    for (int place = 1; place <= 40; ++place) {
        const Identity player = web.signUp(place == 30 ? "Ann" : fmt::format("Ghost{}", place));
        // Scores fall as places rise: place 1 gets 1999 and Ann, at place 30, gets 1970. Her row
        // has index 29, far enough down for Ghost1 to be out of view.
        const Value entry =
            Value::map({{"board", "Hauntdash"}, {"userName", Encoder::encode(player.name)}, {"value", 2000 - place}});
        web.call("saveUserScore", entry, player);
    }
    launchToCastle();
    openFromTheRecords();
    device.advance(1.5s);
    EXPECT_EQ(device.find<RankTable>()->list().selectedIndex(), 29);
    EXPECT_TRUE(device.find("1970"));
    EXPECT_FALSE(device.find("Ghost1"));

    device.pressKey(Key::Back);
    waitForScreen(MainUI::RECORDS);
    setNetwork(Relay::State::Cut);
    openFromTheRecords();
    EXPECT_TRUE(device.find(localize("connection.internet_error")));
}

// A board this long is read, and turned into rows, on workers.
TEST_F(GlobalRankingTest, ShowsALongBoardWholeAndInOrder) {
    constexpr int CLIENTS = 8;
    constexpr int GHOSTS = 1500;
    {
        // The threads are joined when this vector goes out of scope, so every ghost's score is
        // saved before Ann's and before the launch.
        std::vector<std::jthread> clients;
        for (int client = 0; client < CLIENTS; ++client) {
            clients.emplace_back([this, client] {
                WebProbe web(server);
                SignUpDesk desk(server, client);
                // Steps of CLIENTS share out the ghosts without overlap: client 0 takes 1, 9, 17
                // and so on, client 1 takes 2, 10, 18.
                for (int ghost = 1 + client; ghost <= GHOSTS; ghost += CLIENTS)
                    saveScore(web, desk.signUp(fmt::format("Ghost{}", ghost)), 10 * ghost);
            });
        }
    }
    WebProbe web(server);
    // Beneath the 1200 ghosts' scores from 3010 to 15000.
    saveScore(web, web.signUp("Ann"), 3005);
    launchToCastle();
    openFromTheRecords();
    device.advance(1.5s);

    const List& list = device.find<RankTable>()->list();
    EXPECT_EQ(list.count(), GHOSTS + 1);
    // Indexes count from zero and places from one: the rows ahead of Ann are 0 to 1199, so hers is
    // 1200 and reads 1201.
    EXPECT_EQ(list.selectedIndex(), 1200);
    EXPECT_TRUE(device.find("1201"));
    EXPECT_TRUE(device.find("3005"));
    EXPECT_TRUE(device.find("3010"));
    EXPECT_FALSE(device.find("15000"));
}

} // namespace
} // namespace hd
