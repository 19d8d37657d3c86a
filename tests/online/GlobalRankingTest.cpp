#include "game/ui/MainUI.h"
#include "game/ui/control/RankTable.h"
#include "game/utils/Encoder.h"
#include "platform/ui/ResourceManager.h"
#include "support/online/OnlineFixture.h"

namespace hd {
namespace {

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
    EXPECT_TRUE(device.find("Internet error"));
}

} // namespace
} // namespace hd
