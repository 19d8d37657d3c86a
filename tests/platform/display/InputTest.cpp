/*
 * Checks how touches, the wheel and keys find their way through the tree. Two quads in one group
 * overlap, and watch() logs the touches that reach an object with the finger's id and phase. The
 * tests press, move and release on the simulated device, change the tree in between, and compare
 * the log with the exact order expected.
 */
#include "platform/display/Quad.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    TestDevice device;
    Sprite& group = device.stage().add<Sprite>();
    // Reaches 100 further to the right than the quad above it, so (50, 50) hits `upper` and (150,
    // 50) hits `lower`.
    Quad& lower = group.add<Quad>(200, 100);
    Quad& upper = group.add<Quad>(100, 100);
    std::vector<std::string> log;

    void watch(DisplayObject& object, const std::string& name) {
        object.addEventListener(DisplayObject::TOUCH, &device, [=, this](const Touch& touch) {
            // Indexed by the value of the phase, so the names have to follow the order of its
            // enumerators.
            constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
            log.push_back(fmt::format("{} {} {}", name, touch.id, PHASES[static_cast<std::size_t>(touch.phase)]));
        });
    }
};

TEST_F(InputTest, HitsWhatIsTransparentButNotWhatIsHiddenLockedOrCutAway) {
    const auto hit = [&] { return device.stage().hitTest({50, 50}); };
    // Covers the whole group, yet no touch may land on it.
    device.stage().nativeLayer().add<Quad>(1280, 800);
    upper.setAlpha(0);
    EXPECT_EQ(hit(), &upper);
    upper.setVisible(false);
    EXPECT_EQ(hit(), &lower);
    group.setTouchable(false);
    // With nothing else to hit, the stage itself is the answer, not null.
    EXPECT_EQ(hit(), &device.stage());
    group.setTouchable(true);
    group.setClipRect(Rect{0, 0, 40, 40});
    EXPECT_EQ(hit(), &device.stage());
    group.setClipRect(std::nullopt);
    // Squeezed to no width, the quad has no inverse transform to test the point with, and has to
    // count as missed.
    lower.setScaleX(0);
    EXPECT_EQ(hit(), &device.stage());
}

TEST_F(InputTest, EachFingerStaysWithItsFirstTargetAndBubbles) {
    watch(upper, "upper");
    watch(lower, "lower");
    watch(group, "group");
    device.press({50, 50}, 1);
    device.press({150, 50}, 2);
    upper.setVisible(false);
    // The finger is now over `lower`, but its moves still go to `upper`, hidden though it is, as
    // that is where it began.
    device.moveTo({150, 50}, 1);
    // The second finger loses its target while down; its end still reaches the group.
    lower.removeFromParent();
    device.advanceFrames();
    device.release(2);
    device.release(1);
    EXPECT_THAT(log, ElementsAre("upper 1 began", "group 1 began", "lower 2 began", "group 2 began", "upper 1 moved",
                                 "group 1 moved", "group 2 ended", "upper 1 ended", "group 1 ended"));
}

TEST_F(InputTest, AFingerIsCancelledByAClaimAndByTheBackground) {
    device.press({50, 50});
    // Watched from after the press on, so no "began" is logged.
    watch(upper, "upper");
    watch(group, "group");
    // A claim takes the finger from `upper`, which is told of a cancellation that the group does
    // not hear. Later moves go to the group alone.
    device.stage().touches().claim(0, group);
    device.moveTo({60, 50});
    device.minimise();
    device.restore();
    // The finger was cancelled on going to the background, so its release tells nobody.
    device.release();
    EXPECT_THAT(log, ElementsAre("upper 0 cancelled", "group 0 moved", "group 0 cancelled"));
}

TEST_F(InputTest, TheWheelStopsAtItsFirstTaker) {
    group.addEventListener(DisplayObject::WHEEL, &device, [&](const Wheel& wheel) {
        wheel.taken = true;
        log.push_back("group");
    });
    device.stage().addEventListener(DisplayObject::WHEEL, &device, [&] { log.push_back("stage"); });
    // The group takes this turn, which keeps it from the stage; the next one misses the group and
    // reaches the stage.
    device.turnWheel({50, 50}, 1);
    device.turnWheel({500, 500}, 1);
    EXPECT_THAT(log, ElementsAre("group", "stage"));
}

TEST_F(InputTest, BackGoesToTheTopmostShownTakerAndQuitsWithoutOne) {
    Keyboard& keyboard = device.stage().keyboard();
    Scope service;
    keyboard.take(Key::Back, upper, [&] {
        log.push_back("upper");
        upper.removeFromParent();
    });
    keyboard.take(Key::Back, lower, [&] {
        log.push_back("lower");
        group.setVisible(false);
    });
    // A taker with no place in the tree comes after those shown, although it was the last to ask.
    keyboard.take(Key::Back, service, [&] {
        log.push_back("service");
        keyboard.release(Key::Back, service);
    });
    // The second press hides the group, which passes over `lower` from then on though it has not
    // let go of the key. The menu key has no taker, and that does not quit.
    for (const Key key : {Key::Back, Key::Back, Key::Back, Key::Menu})
        device.pressKey(key);
    EXPECT_THAT(log, ElementsAre("upper", "lower", "service"));
    EXPECT_FALSE(device.quitRequested());
    device.pressKey(Key::Back);
    EXPECT_TRUE(device.quitRequested());
}

} // namespace
} // namespace hd
