/*
 * Drives the World Cup notice and the calendar screens against a calendar that each test writes to
 * the server. Event times are relative to now, so the constructor sets the device's clock to the
 * real time before the first launch. setCalendar changes what the server hands out, settle gives
 * the game time to receive it, and noticeOnReturn makes the trip out and back that brings up the
 * notice. A dismissal outlives a restart of the device.
 */
#include "game/data/Assets.h"
#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/TitledList.h"
#include "game/ui/screens/WorldCupPopup.h"
#include "platform/core/Scheduler.h"
#include "support/online/OnlineFixture.h"

namespace hd {
namespace {

class WorldCupScreensTest : public OnlineFixture {
protected:
    struct Event {
        std::string pid;
        /// From now.
        Milliseconds start;
        Milliseconds end;
    };

    WorldCupScreensTest() : OnlineFixture({.chat = false}) {
        // The server has its own idea of which event is running.
        device.quit();
        // Set between quit and restart, so that the new start already runs on this date.
        device.options().date = std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
        device.restart();
        build.worldCupSite = "https://cup.example.org";
        launchToCastle();
    }

    /// Each event's category is its id.
    void setCalendar(const std::vector<Event>& events) {
        const auto text = [](Date date) { return formatCetDate(date) + " " + formatCetTime(date); };
        const Date now = scheduler().date();
        Value calendar = Value::list();
        for (const auto& [pid, start, end] : events) {
            calendar.push(Value::map(
                {{"PID", pid}, {"Cat", pid}, {"StartDate", text(now + start)}, {"EndDate", text(now + end)}}));
        }
        server.configure("calendar.json", calendar.toJson());
    }

    /// Waits until the server has had the time for two requests in a row.
    void settle() {
        // Each request waits for the answer to the one before. The callback writes to a local of
        // the loop, so the wait must also end before that variable goes out of scope.
        for (int request = 0; request < 4; ++request) {
            bool answered = false;
            WorldCup::requestCalendar(*this, [&](const CupCalendar&) { answered = true; });
            await("the server", [&] { return answered; });
        }
        device.advance(1s);
    }

    void goHome() {
        device.advance(1s);
        device.tap("home");
        waitForViewSwitch();
        settle();
    }

    // The notice belongs to the arrival in the castle, so a changed calendar is tested by going to
    // the table and home again.
    bool noticeOnReturn() {
        device.tap(*entry(Assets::DOOR_BUTTON));
        waitForViewSwitch();
        MainUI::show(MainUI::VSWORLD);
        goHome();
        return device.find<WorldCupPopup>() != nullptr;
    }

    // The box has to be ticked first, since closing takes it off the screen.
    void dismissForGood() {
        device.tap(localize("dont_show_again"));
        device.tap("close_button");
        device.advance(1s);
    }

    bool showsTextBeginning(const std::string& start) {
        return std::ranges::any_of(device.shownTexts(), [&](const auto& text) { return text.starts_with(start); });
    }

    int selectedRow() { return device.find<TitledList>()->list().selectedIndex(); }
};

TEST_F(WorldCupScreensTest, TheRunningEventsNoticeStartsAGameAndCanBeDismissedForThatEvent) {
    // The spare half hour keeps the display steady: with 27h 30min to go, it still begins with
    // "27:" after some minutes of testing.
    setCalendar({{"Open", -1h, 27h + 30min}});
    settle();
    EXPECT_FALSE(device.find<WorldCupPopup>()) << "not in the first run";
    device.restart();
    launchToCastle();
    await(localize("world_cup") + " Open");
    EXPECT_TRUE(showsTextBeginning("27:"));

    device.advance(1s);
    device.tap(localize("play_now"));
    waitForViewSwitch();
    EXPECT_EQ(MainUI::activeScreenId(), MainUI::VSWORLD);
    EXPECT_FALSE(device.find<WorldCupPopup>());
    // Playing does not dismiss the notice; it is up again at home, where it can be ticked off.
    goHome();
    dismissForGood();

    device.restart();
    launchToCastle();
    settle();
    EXPECT_FALSE(device.find<WorldCupPopup>());
    // The dismissal holds for "Open" alone, so another running event is announced again.
    setCalendar({{"Next", -24h, 24h}});
    EXPECT_TRUE(noticeOnReturn());
}

TEST_F(WorldCupScreensTest, EventsToComeAreCountedDownTo) {
    // "Past" is over and must be passed over. "Masters" is 90min away, less the seconds the trip
    // takes, which reads 01:29.
    setCalendar({{"Past", -100h, -90h}, {"Masters", 90min, 24h}});
    ASSERT_TRUE(noticeOnReturn());
    EXPECT_TRUE(showsTextBeginning(localize("in") + " 01:29:"));
    EXPECT_FALSE(device.find(localize("play_now")));
    device.tap(localize("more"));
    waitForScreen(MainUI::WORLD_CUP);
    device.tap("cup.example.org");
    EXPECT_EQ(device.openedLinks(), std::vector{build.worldCupSite});
    device.tap("close_button");
    device.advance(1s);

    setCalendar({{"First", 30s, 24h}});
    ASSERT_TRUE(noticeOnReturn());
    EXPECT_TRUE(showsTextBeginning(localize("world_cup") + "\n" + localize("since")));
    // The start was at most 30s away, so 32s go past it. The countdown rests at zero and does not
    // run below it.
    device.advance(32s);
    EXPECT_TRUE(device.find("00:00:00"));
    dismissForGood();
    setCalendar({{"Another", 500h, 600h}});
    EXPECT_FALSE(noticeOnReturn()) << "a new season is announced only once";
}

TEST_F(WorldCupScreensTest, ANoticeThatComesAfterTheTableHasOpenedIsDropped) {
    setCalendar({{"First", 24h, 48h}});
    // The request hangs while the castle and then the table open, so its answer arrives when the
    // notice is no longer wanted.
    setNetwork(Relay::State::Stalled);
    device.restart();
    launchToCastle();
    enterSurvival();
    setNetwork(Relay::State::Up);
    settle();
    EXPECT_FALSE(device.find<WorldCupPopup>());
}

TEST_F(WorldCupScreensTest, TheCalendarRemembersItsEventAndAFailureEndsTheSpinner) {
    // Ordered by start, the rows are "Past" 0, "Early" 1 and "Late" 2. Two events are running, and
    // the one that began last is selected at first.
    setCalendar({{"Late", -1h, 9h}, {"Past", -100h, -90h}, {"Early", -2h, 9h}});
    MainUI::show(MainUI::WORLD_CUP);
    waitForScreen(MainUI::WORLD_CUP);
    device.tap(localize("events"));
    await("Past");
    device.advance(0.5s);
    EXPECT_EQ(selectedRow(), 2);
    device.tap("Past");
    waitForScreen(MainUI::WORLD_CUP_RESULT);
    device.pressKey(Key::Back);
    waitForScreen(MainUI::WORLD_CUP);
    await("Late");
    // Row 0 is "Past", whose result was just visited; the running event does not take the
    // selection back.
    EXPECT_EQ(selectedRow(), 0);

    setNetwork(Relay::State::Stalled);
    device.tap(localize("statistics.ranking"));
    // Stalling holds the request open long enough to see the spinner; cutting the network then
    // makes it fail.
    device.advance(1s);
    EXPECT_TRUE(device.find("spinner"));
    setNetwork(Relay::State::Cut);
    await("the spinner to go", [this] { return !device.find("spinner"); });
}

} // namespace
} // namespace hd
