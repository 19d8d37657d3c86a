/*
 * Checks the layer that holds the menu screens, popups, messages and hints: what is announced,
 * what moves and what is left afterwards. Two sample screens with a route between them and a
 * sample popup stand in for real ones. The fixture writes the names of the events it watches into
 * one list, so tests can compare their order as well as their number. Weak references show when a
 * screen, popup or hint has really been destroyed.
 */
#include "game/ui/MenuLayerFixture.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/ui/screens/generic/GenericPopup.h"
#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/ui/ScreenNavigator.h"

namespace hd {
namespace {

using testing::ElementsAre;

// A screen with a title and no home button. The using lines make members of the base class public,
// so that tests can reach them.
struct SampleScreen final : GenericScreen {
    using GenericScreen::addParticles, GenericScreen::maskedBg, GenericScreen::onCloseAnimationComplete;
    using GenericScreen::header, GenericScreen::subtitle, GenericScreen::btnClose;

    void initializeScreen() override {
        header.setText("Sample");
        btnHome.setVisible(false);
    }
};

struct SamplePopup final : GenericPopup {
    explicit SamplePopup(bool animatesItself = false) { customAnimation = animatesItself; }

    void initializeScreen() override {
        subtitle.setText("Popup");
        externalWidth = externalHeight = 400;
        // The fade has to end at this opacity and not at 1.
        setAlpha(0.8);
    }
};

class MenuLayerTest : public MenuLayerFixture {
protected:
    MenuLayerTest() {
        for (const char* id : {"first", "second"}) {
            MainUI::navigator().addScreen(id, [] { return std::make_unique<SampleScreen>(); });
        }
        // Completing the first screen leads to the second; the back button in the test of screen
        // changes relies on this route.
        MainUI::navigator().addRoute("first", ScreenControl::COMPLETE, "second");
        watch(MainUI::instance(), UIEvent::SHOW);
        watch(MainUI::instance(), UIEvent::HIDE);
    }

    void watch(EventDispatcher& source, const Event<>& event) {
        // The event is copied into the listener, because the reference is good only during this
        // call while the listener stays on.
        source.addEventListener(event, &device, [this, event] { events.emplace_back(event.name); });
    }

    SampleScreen& open() {
        MainUI::show("first");
        device.advanceFrames();
        // Forgets the show that opened the screen, so the lists compared later hold just what the
        // test itself caused.
        events.clear();
        return dynamic_cast<SampleScreen&>(*MainUI::activeScreen());
    }

    std::vector<std::string> events;
};

TEST_F(MenuLayerTest, AnnouncesEveryShowAndHideOfAKnownScreen) {
    MainUI::show("");
    MainUI::show("unknown");
    EXPECT_FALSE(MainUI::instance().visible());
    MainUI::hide();
    MainUI::show("first");
    MainUI::show("first");
    // An empty or unknown id announces nothing. A hide is announced even though no screen was up,
    // and showing the current screen again counts as another show.
    EXPECT_THAT(events, ElementsAre("hide", "show", "show"));
}

TEST_F(MenuLayerTest, ChangesScreensAfterAPause) {
    const Weak<SampleScreen> first = open();
    device.tap("back_button");
    EXPECT_THAT(device.soundsPlayed(), ElementsAre("menu_button"));
    device.advance(0.25s);
    // After 0.25 s the change has not begun to move: the old screen is fully opaque and the new
    // one waits a whole stage width, 1280, to the right.
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(MainUI::activeScreen()->x(), 1280);
    device.advance(0.5s);
    EXPECT_FALSE(first);
    EXPECT_EQ(MainUI::activeScreen()->x(), 0);
}

TEST_F(MenuLayerTest, CloseSlidesOutDeafAndThenCallsBack) {
    SampleScreen& screen = open();
    screen.addParticles();
    // Written into the same list as the events, which proves that the call comes after the hide
    // and happens once.
    screen.onCloseAnimationComplete = [this] { events.emplace_back("closed"); };
    device.tap("close_button");
    EXPECT_FALSE(MainUI::instance().cosmosParticles);
    // These fall into the closing slide and must be lost. Otherwise Back could quit the game, or a
    // second close could announce another hide.
    device.pressKey(Key::Back);
    device.tap("close_button");
    EXPECT_EQ(MainUI::activeScreenId(), "first");
    EXPECT_FALSE(device.quitRequested());

    device.advance(1s);
    EXPECT_THAT(events, ElementsAre("hide", "closed"));
    // The slide moves the whole layer, so it must be put back in place and made touchable for the
    // next screen.
    EXPECT_EQ(MainUI::instance().position(), Point{});
    EXPECT_TRUE(MainUI::instance().touchable());
}

TEST_F(MenuLayerTest, AScreenShownDuringTheClosingSlideStays) {
    open();
    device.tap("close_button");
    device.advance(0.2s);
    // Cuts the slide short at 0.2 s. The layer must return to its place and the end of the old
    // slide must not remove the new screen.
    MainUI::show("second");
    device.advance(1s);
    EXPECT_THAT(events, ElementsAre("hide", "show"));
    EXPECT_TRUE(MainUI::activeScreen()->isLive());
    EXPECT_EQ(MainUI::activeScreen()->globalBounds().x, 0);
}

TEST_F(MenuLayerTest, TheCoverShowsAWaitingScreenAndForgetsTheWorldRound) {
    MainUI::records().vsWorldScreenData.prevGameName = "round";
    MainUI::showScreenAfterBlackLock("second");
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
    // The waiting screen must not appear before the cover is up, or the player would see it over
    // the view that is being left.
    EXPECT_EQ(MainUI::activeScreenId(), "");
    InitializationProgress::showedBlackLock();
    // The cover is reported twice, but the waiting screen is used up by the first report, so there
    // is one show.
    InitializationProgress::showedBlackLock();
    EXPECT_THAT(events, ElementsAre("show"));
    EXPECT_EQ(MainUI::records().vsWorldScreenData.prevGameName, "");
}

TEST_F(MenuLayerTest, HolesDriftAndATurnDrawsNewOnes) {
    SampleScreen& screen = open();
    Sprite& holes = screen.maskedBg.holes();
    // The number of holes is drawn at random from five to seven, so the test accepts a range.
    EXPECT_THAT(holes.numChildren(), testing::AnyOf(5, 6, 7));
    const Weak<DisplayObject> hole = holes.childAt(0);
    const Point before = hole->position();
    device.advance(1s);
    EXPECT_NE(hole->position(), before);

    screen.header.setText("A title that is far too long for a single line");
    turn();
    // The old holes must be destroyed, not moved, since their places were drawn for the former
    // shape of the stage.
    EXPECT_FALSE(hole);
    EXPECT_GE(holes.numChildren(), 5);
    // The long title has to wrap in the narrower stage instead of running under the close button,
    // and the subtitle moves down with it to stay 5 below.
    EXPECT_FALSE(screen.header.bounds().intersects(screen.btnClose.bounds()));
    EXPECT_DOUBLE_EQ(screen.subtitle.y(), screen.header.bounds().bottom() + 5);
}

TEST_F(MenuLayerTest, APopupFadesAndAloneTakesBack) {
    open();
    const Weak<SamplePopup> popup = MainUI::showPopup<SamplePopup>();
    watch(*popup, GenericPopup::CLOSE);
    device.advance(0.25s);
    // A quarter of a second is not yet half of the fade, so the opacity is under half of the final
    // 0.8.
    EXPECT_LT(popup->alpha(), 0.4);
    device.advance(0.3s);
    EXPECT_DOUBLE_EQ(popup->alpha(), 0.8);
    EXPECT_EQ(popup->size(), (Size{400, 400}));
    EXPECT_NEAR(device.get("Popup").globalBounds().y, 20 + 5, 0.01);

    device.pressKey(Key::Back);
    // The second press comes while the popup is fading out. It must not announce another close,
    // nor reach the screen below, which stays active to the end.
    device.pressKey(Key::Back);
    EXPECT_TRUE(popup);
    device.advance(0.6s);
    EXPECT_FALSE(popup);
    EXPECT_THAT(events, ElementsAre("close"));
    EXPECT_EQ(MainUI::activeScreenId(), "first");
}

TEST_F(MenuLayerTest, TheNewestMessageOrPopupWins) {
    MainUI::showMessage("One");
    MainUI::showMessage("Two");
    device.advanceFrames();
    // The two texts are the newer message and its close button; nothing of the first message may
    // be left.
    EXPECT_THAT(device.shownTexts(), testing::UnorderedElementsAre("Two", localize("settings.close")));
    device.saveScreenshot("message");

    MainUI::showPopup<SamplePopup>();
    MainUI::showPopup<SamplePopup>(true);
    // A popup has taken the message's place by now, so hiding the message must not take the popup
    // away.
    MainUI::hideMessage();
    device.advanceFrames();
    EXPECT_THAT(device.shownTexts(), ElementsAre("Popup"));
    device.tap("close_button");
    // This popup handles its own animation, so closing it removes it without any time being given
    // for a fade.
    EXPECT_EQ(globalVars().popupContainer->numChildren(), 0);
}

TEST_F(MenuLayerTest, EachKindOfHintHasItsOwnEnd) {
    auto& origin = globalVars().gpuContainer->add<Quad>(60, 60);
    origin.setPosition(600, 330);
    const Weak<Callout> plain = MainUI::showHint(localize("tip.settings"), origin, Callout::Direction::Left);
    // The last argument keeps this hint open when the player touches elsewhere.
    const Weak<Callout> sticky = MainUI::showHint("Go", origin, Callout::Direction::Up, MainUI::HINT_WIDTH, false);
    const Weak<Callout> tutorial = MainUI::showTutorialHint(localize("tutorial.page1"), origin);
    device.advanceFrames();
    EXPECT_LE(plain->childAt(0).width(), 1280 * 0.245);
    device.saveScreenshot("hints");

    MainUI::hide();
    // A touch far from the origin ends the plain hint. The sticky one waits for its own event, and
    // the tutorial hint outlasts both.
    device.tap(Point{5, 5});
    EXPECT_FALSE(plain);
    EXPECT_TRUE(sticky);
    gameBus().dispatchEvent(GameEvent::REPOS_GOHINT);
    EXPECT_FALSE(sticky);
    EXPECT_TRUE(tutorial);
}

} // namespace
} // namespace hd
