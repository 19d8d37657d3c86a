/*
 * Tests the screen navigator and what lies above its screens, alerts and callouts. The fixture
 * registers three pages, a, b and c, and routes that lead from each of the first two to the next
 * when it completes. Taps and keys go through the simulated device, whose clock carries the
 * transitions along. Weak references show when a screen or callout has been destroyed.
 */
#include "platform/ui/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"
#include "platform/ui/KitFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenNavigator.h"

namespace hd {
namespace {

/// Has one button, which completes it, as the back key does.
class Page : public ScreenControl {
    // Reads the screen's ID, so the navigator must have set it before it calls this.
    void initialize() override {
        const auto complete = [this] { dispatchEvent(COMPLETE); };
        add<Button>("leave " + screenID()).onTriggered(this, complete);
        setBackButtonHandler(complete);
    }
};

class NavigationTest : public KitFixture {
protected:
    NavigationTest() {
        for (const char* id : {"a", "b", "c"}) {
            navigator.addScreen(id, [] { return std::make_unique<Page>(); });
        }
        navigator.addRoute("a", Page::COMPLETE, "b");
        navigator.addRoute("b", Page::COMPLETE, "c");
        navigator.showScreen("a");
        // Watched after the first screen is shown, so the diary starts without that change.
        watch(navigator, ScreenNavigator::CHANGE);
        device.advanceFrames();
    }

    ScreenNavigator& navigator = page.add<ScreenNavigator>(ScreenNavigator::Transition{.delay = 0.2s});
};

TEST_F(NavigationTest, FollowsRoutesAndTheLeavingScreenIsDeaf) {
    const Weak<ScreenControl> first = navigator.activeScreen();
    device.tap("leave a");
    device.tap("leave a");
    // Neither the second tap nor this event may count, since the screen is on its way out; the
    // single "change" checked below covers both.
    first->dispatchEvent(Page::COMPLETE);
    EXPECT_EQ(navigator.activeScreenID(), "b");
    // The delay of 0.2 s is over but the slide is not, so the new screen is still to the right of
    // its place.
    device.advance(0.3s);
    EXPECT_GT(navigator.activeScreen()->x(), 0);
    device.advance(0.4s);
    EXPECT_FALSE(first);

    // The screen already shown and an unknown name both leave everything as it is.
    navigator.showScreen("b");
    navigator.showScreen("unknown");
    EXPECT_THAT(heard(), ElementsAre("change"));

    navigator.showScreen("a");
    EXPECT_LT(navigator.activeScreen()->x(), 0) << "an earlier tab comes from the left";
    // Interrupts the transition to "a", and the resize falls into the one to "c". In the end a
    // single screen must remain, at the new size.
    navigator.showScreen("c");
    device.resize({600, 800});
    device.advance(1s);
    EXPECT_EQ(navigator.numChildren(), 1);
    EXPECT_EQ(navigator.activeScreen()->globalBounds(), Rect::of(device.stage().stageSize()));
}

TEST_F(NavigationTest, AScreenMayLeadOnWhileItIsBuilt) {
    struct Detour : ScreenControl {
        // Completes while the navigator is still building it, so the call that shows "c" runs
        // inside the one that shows "detour".
        void initialize() override { dispatchEvent(COMPLETE); }
    };
    navigator.addScreen("detour", [] { return std::make_unique<Detour>(); });
    navigator.addRoute("detour", Page::COMPLETE, "c");
    navigator.showScreen("detour");
    device.advance(1s);
    EXPECT_THAT(device.shownTexts(), ElementsAre("leave c"));
}

TEST_F(NavigationTest, AnAlertTakesAllInputUntilItIsAnswered) {
    std::string answers;
    const auto ask = [&] {
        Alert::show("Sure?", "Quit", {{"Yes", [&] { answers += "y"; }}, {"No", [&] { answers += "n"; }}});
        device.advanceFrames();
    };
    ask();
    EXPECT_NEAR(device.get("alert").globalBounds().center().x, 400, 0.01);
    // The page's button lies under the alert, so this tap must do nothing.
    device.tap("leave a");
    device.tap("Yes");
    ask();
    // The back key answers with "No" and does not reach the page, whose own handler would have led
    // on to "b".
    device.pressKey(Key::Back);
    EXPECT_EQ(answers, "yn");
    EXPECT_EQ(navigator.activeScreenID(), "a");

    device.tap("leave a");
    EXPECT_EQ(navigator.activeScreenID(), "b");
}

TEST_F(NavigationTest, ACalloutFollowsItsOriginWithinTheStage) {
    auto& origin = page.add<Quad>(50, 50);
    origin.setPosition(300, 100);
    const Weak<Callout> callout = page.add<Callout>(origin);
    callout->add<Label>("Over here");
    device.advanceFrames();
    EXPECT_DOUBLE_EQ(callout->bounds().center().x, 325);
    // Directly below the origin, at 100 + 50.
    EXPECT_DOUBLE_EQ(callout->y(), 150);

    origin.setPosition(0, 550);
    device.advanceFrames();
    // No room is left below, so it goes above: a line of 24 and the padding make it 40 high, and
    // 550 - 40 = 510. The 16 is the theme's margin to the edge of the stage.
    EXPECT_EQ(callout->position(), (Point{16, 510}));

    callout->setCloseOnTouch(false);
    device.tap(Point{500, 500});
    ASSERT_TRUE(callout);
    // Without its origin the callout closes, even though touches no longer close it.
    origin.removeFromParent();
    device.advanceFrames();
    EXPECT_FALSE(callout);
}

TEST_F(NavigationTest, ACalloutOutlivesTheTouchThatOpensIt) {
    Weak<Callout> callout;
    auto& origin = page.add<Quad>(50, 50);
    // The callout appears while the finger is still down, so the rest of that same touch must not
    // count as one outside it. Listening once keeps the release from opening another.
    origin.once(Quad::TOUCH, &origin, [&] { callout = page.add<Callout>(origin); });
    device.tap(origin);
    ASSERT_TRUE(callout);
    watch(*callout, Callout::CLOSE);
    device.tap(Point{500, 500});
    EXPECT_THAT(heard(), ElementsAre("close"));
}

} // namespace
} // namespace hd
