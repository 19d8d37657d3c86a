/*
 * Watches pop-ups frame by frame on screens of different shapes, to find out whether they can be
 * read and leave other texts readable. The watch method does the work: it runs the game, looks at
 * each scroll in each frame, and returns the texts seen at full strength. A test tells it through
 * a callback which objects must stay uncovered. The last two tests use it with nothing to protect,
 * to see whether a message outlives the cover between two views.
 */
#include "NotificationFixture.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/notification/NotificationScroll.h"
#include "game/ui/MainUI.h"
#include "platform/display/text/TextField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"
#include "views/start_screen_animation/EnterGameButtons.h"

namespace hd {
namespace {

constexpr std::array SCREENS{Size{1280, 720}, Size{1024, 768}, Size{720, 1280}};

/// Watches every frame, as a player would, whether a pop-up hides what is to be read or is hidden itself.
struct PopUps : NotificationFixture {
    using Readings = std::function<std::vector<const DisplayObject*>()>;

    /// Runs for `time` and returns the texts of the pop-ups that were seen whole, in their order. What comes under a
    /// pop-up is drawn once before the pop-up has seen it.
    Texts watch(Seconds time, const Readings& toRead) {
        Texts seen;
        // Counts, for each text, the frames in a row in which it hides something. A clear frame
        // sets the count back to 0, so a single bad frame is forgiven and the second in a row is a
        // fault.
        std::map<std::string, int> framesHiding;
        for (int frame = 0; frame < framesIn(time); ++frame) {
            device.advanceFrames();
            const DisplayObject* cover = device.find("cover");
            for (const NotificationScroll* scroll : device.findAll<NotificationScroll>()) {
                const std::string text = dynamic_cast<const Label&>(scroll->childAt(0)).text();
                std::string fault;
                if (cover && cover->alpha() == 1)
                    fault = "is under the cover";
                else if (!scroll->isAbove(*globalVars().popupContainer))
                    fault = "is under the popups";
                // Asked anew in every frame, because the objects to be read can come and go while
                // the game runs.
                const std::vector<const DisplayObject*> readings = toRead();
                const auto hidden = std::ranges::find_if(readings, [&](const DisplayObject* reading) {
                    return scroll->globalBounds().intersects(reading->globalBounds());
                });
                int& frames = framesHiding[text];
                frames = hidden == readings.end() ? 0 : frames + 1;
                if (frames > 1)
                    fault = fmt::format("hides \"{}\"", (*hidden)->shownText());
                if (!fault.empty()) {
                    ADD_FAILURE() << fmt::format("\"{}\" {} {:.2f} s on", text, fault, frame / 60.0);
                    device.saveScreenshot("hidden");
                    // Stops at the first fault, so there is one failure with its screenshot and
                    // not one for every frame that follows.
                    return seen;
                }
                // A scroll that is fading counts as not yet seen whole. Since a text is added only
                // when it differs from the last one, many frames of one pop-up give one entry, and
                // so would the same text twice in a row.
                if (scroll->alpha() == 1 && (seen.empty() || seen.back() != text))
                    seen.push_back(text);
            }
        }
        return seen;
    }

    /// The texts of the menus and of what stands over them.
    std::vector<const DisplayObject*> menuTexts() {
        std::vector<const DisplayObject*> texts;
        for (const TextField* field : device.findAll<TextField>()) {
            if (!field->text().empty() &&
                (MainUI::instance().contains(*field) || globalVars().popupContainer->contains(*field)))
                texts.push_back(field);
        }
        return texts;
    }

    static int framesIn(Seconds time) { return static_cast<int>(std::ceil(time.count() * Runtime::FRAME_RATE)); }
};

TEST_F(PopUps, TheTutorialsBannerStaysReadable) {
    build.locale = "de_DE";
    for (const Size screen : SCREENS) {
        SCOPED_TRACE(screen.width);
        // The app is closed before its stored data is removed, so each screen starts without the
        // profile of the round before. Otherwise the quick grab would be rewarded on the first
        // screen alone.
        device.quit();
        for (const auto& stored : std::filesystem::directory_iterator(device.dataDirectory()))
            std::filesystem::remove_all(stored);
        useScreen(screen);
        enterTutorial();
        go();
        // The banner is read as a whole, and the player's face with it; a pop-up beside them keeps its size.
        double smallest = 1;
        // Because watch calls this in each frame, it also serves to note the smallest scale that
        // any pop-up had on the way.
        const Readings banner = [this, &smallest] {
            for (const NotificationScroll* scroll : device.findAll<NotificationScroll>())
                smallest = std::min(smallest, scroll->scaleX());
            std::vector<const DisplayObject*> readings{&globalVars().players->seatOf(player())->face()};
            if (const DisplayObject* callout = device.find("callout"))
                readings.push_back(callout);
            return readings;
        };
        grabRight();
        EXPECT_EQ(watch(5s, banner), Texts{Achievement::nameOf("grab_1_sec")});
        EXPECT_EQ(smallest, 1);
        grabWrong();
        EXPECT_EQ(watch(3s, banner), Texts{localize("message.wrong_answer")});
    }
}

// A text that only just takes two lines is broken in its middle, not before its last word.
TEST_F(PopUps, NoWordIsLeftAloneOnTheLastLine) {
    launchToCastle();
    std::string text = "Boo";
    // The text grows by one word at a time, so the first one to need a second line has barely
    // outgrown the first. That is where a lone last word would appear, and the test ends there.
    for (int words = 1; words < 40; ++words, text += " boo") {
        auto& scroll = globalVars().gpuContainer->add<NotificationScroll>(text);
        const TextLayout& lines =
            dynamic_cast<const TextField&>(dynamic_cast<const Label&>(scroll.childAt(0)).childAt(0)).layout();
        // Both counts are copied before the scroll is removed, because the layout belongs to a
        // label inside it.
        const std::size_t lineCount = lines.lines().size();
        const std::size_t lastLetters = lines.lines().back().glyphs.size();
        scroll.removeFromParent();
        if (lineCount > 1) {
            EXPECT_GT(lastLetters, std::string_view(" boo").size()) << text;
            return;
        }
    }
    // Reached when no text ever wrapped; without it the test would pass having checked nothing.
    FAIL() << "no text took two lines";
}

TEST_F(PopUps, AtTheEndOfAGameTheyStandAboveTheResultsAndOffTheirTexts) {
    build.locale = "ru_RU";
    for (const Size screen : SCREENS) {
        SCOPED_TRACE(screen.width);
        useScreen(screen);
        begin(Value::map({{"errorsAllowed", false}}));
        enterLocalGame({"Bob"});
        go();
        // With errors not allowed, one wrong grab puts Bob out, and in a game for two that leaves
        // Ann as the winner. Five pop-ups follow one after another, which is why the watch lasts
        // 25 s.
        grabWrong(1);
        const Texts seen = watch(25s, [this] { return menuTexts(); });
        EXPECT_EQ(MainUI::activeScreenId(), MainUI::GAME_OVER);
        EXPECT_EQ(seen,
                  (Texts{localize("message.player_disabled_1", "Bob"), localize("message.player_disabled_2", "Bob"),
                         localize("message.multiplayer_win_by_scores"), localize("message.last_man_standing"),
                         Achievement::nameOf("first_win")}));
    }
}

TEST_F(PopUps, OneThatComesWithTheCoverWaitsForItToLift) {
    begin();
    device.tap(*entry("door_btn"));
    // The message is sent while the view is changing. It must not show under the full cover, but
    // it must not be lost either: it is seen once the switch is over.
    messageInitiated({"survival_time_out"});
    waitUntil("the cover", [this] { return device.find("cover") && device.get("cover").alpha() == 1; });
    EXPECT_FALSE(device.find<NotificationScroll>());
    waitForViewSwitch();
    EXPECT_EQ(watch(4s, [] { return std::vector<const DisplayObject*>{}; }),
              Texts{localize("message.survival_time_out")});
}

TEST_F(PopUps, RoomNewsThatFoundNoPlaceIsOldOnceTheRoomsGameBegins) {
    begin();
    device.tap(*entry("door_btn"));
    waitUntil("the cover", [this] { return device.find("cover") && device.get("cover").alpha() == 1; });
    messageInitiated({.id = "user_joined_room", .parameters = {"Pia"}});
    // The news of Pia is still waiting under the cover when the room's game is set up. Unlike the
    // message in the test before, it must then be thrown away, and five seconds of watching show
    // nothing.
    gameSettings().setGameMode(GameMode::HotseatOnline);
    multiplayer().dispatchEvent(MultiplayerEvent::MULTIPLAYER_CONFIGURED);
    waitForViewSwitch();
    EXPECT_EQ(watch(5s, [] { return std::vector<const DisplayObject*>{}; }), Texts{});
}

} // namespace
} // namespace hd
