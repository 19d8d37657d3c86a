/*
 * Tests the buttons and the controls built from them by touching a simulated screen. The fixture
 * supplies the page, the theme and a diary of watched events; heard() returns the diary and
 * empties it, so each check covers what happened since the one before. The tests separate what a
 * finger does from what code does, and compare events, values and pixels.
 */
#include "platform/ui/Check.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/KitFixture.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/TabBar.h"

namespace hd {
namespace {

using ButtonTest = KitFixture;

TEST_F(ButtonTest, IsTriggeredOnlyByTheFirstFingerLiftedOverIt) {
    auto& button = page.add<Button>("Go");
    watch(button, Button::TRIGGERED);
    const Point inside{10, 10};

    // A second finger taps while the first is down, and the first then slides off before it lifts.
    // Neither may trigger.
    device.press(inside);
    device.tap(inside, 1);
    device.moveTo({300, 300});
    EXPECT_FALSE(button.isPressed());
    device.release();
    EXPECT_THAT(heard(), IsEmpty());

    device.press(inside);
    // Between press and release the page stops taking touches, so the press must be forgotten
    // rather than completed.
    page.setTouchable(false);
    device.release();
    page.setTouchable(true);
    button.setEnabled(false);
    device.tap(inside);
    EXPECT_THAT(heard(), IsEmpty());

    button.setEnabled(true);
    device.tap(inside);
    EXPECT_THAT(heard(), ElementsAre("triggered"));
}

TEST_F(ButtonTest, MayRemoveItselfWhenTriggered) {
    auto& check = page.add<Check>("Once");
    // The button leaves its parent inside its own callback, so it has to survive until the event
    // has been delivered.
    check.onTriggered(&check, [&] { check.removeFromParent(); });
    device.tap("Once");
    EXPECT_EQ(page.numChildren(), 0);
}

TEST_F(ButtonTest, ShrinksAboutItsCentreWhilePressed) {
    page.add<ImageButton>(Texture::fromBitmap(Bitmap{4, 4, Pixel::of(0xFFFFFF)}), 100);
    device.press({2, 2});
    const Bitmap pressed = device.screenshot();
    // Black at 2 and at 97 means that both sides moved in by about three pixels or more. White at
    // 7 across and 92 down limits that to about seven.
    EXPECT_EQ(pressed.at(2, 50).rgb(), 0U);
    EXPECT_EQ(pressed.at(97, 50).rgb(), 0U);
    EXPECT_EQ(pressed.at(7, 92).rgb(), 0xFFFFFFU);
    device.release();
    EXPECT_EQ(device.pixelAt(2, 50), 0xFFFFFFU);
}

TEST_F(ButtonTest, ChangesFromCodeAreNeverTriggers) {
    auto& check = page.add<Check>("Knockout");
    watch(check, Check::TRIGGERED);
    watch(check, Check::CHANGE);
    check.setSelected(true);
    // Setting the state it already has is no change, so the two calls give a single event.
    check.setSelected(true);
    EXPECT_THAT(heard(), ElementsAre("change"));
    device.tap(check);
    EXPECT_THAT(heard(), ElementsAre("triggered", "change"));
    EXPECT_FALSE(check.isSelected());
}

TEST_F(ButtonTest, ExactlyOneTabIsSelected) {
    auto& tabs = page.add<TabBar>(std::vector<std::string>{"Create", "Join"});
    watch(tabs, TabBar::CHANGE);
    device.advanceFrames();
    // The second tap meets a tab that is already selected and adds no event.
    device.tap("Join");
    device.tap("Join");
    EXPECT_THAT(heard(), ElementsAre("change"));
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_FALSE(tabs.radioAt(0).isSelected());
    EXPECT_TRUE(tabs.radioAt(1).isSelected());
}

TEST_F(ButtonTest, StepperKeepsToItsStepsAndRange) {
    auto& stepper = page.add<NumericStepper>(NumericStepper::Range{10, 30, 10}, 15);
    watch(stepper, NumericStepper::CHANGE);
    device.advanceFrames();
    // From 15, which is off the steps of 10, the first tap goes up to the nearest step, 20. The
    // third finds the value at its limit.
    for (const int expected : {20, 30, 30}) {
        device.tap(NumericStepper::INCREMENT);
        EXPECT_EQ(stepper.value(), expected);
    }
    // The new maximum pulls 30 down to 25, and the tap then goes to the next step below, 20. The
    // changes are thus 20, 30, 25 and 20; the tap at the limit made none.
    stepper.setRange({10, 25, 10});
    device.tap(NumericStepper::DECREMENT);
    EXPECT_TRUE(device.find("20"));
    EXPECT_EQ(heard().size(), 4U);
}

TEST_F(ButtonTest, AStepperShowsItsLimitsAndItsUnit) {
    auto& stepper = page.add<NumericStepper>(NumericStepper::Range{0, 2, 1}, 0);
    stepper.setFormat([](int value) { return fmt::format("{} s", value); });
    device.advanceFrames();
    const auto& minus = dynamic_cast<const Button&>(device.get(NumericStepper::DECREMENT));
    const auto& plus = dynamic_cast<const Button&>(device.get(NumericStepper::INCREMENT));
    const auto colourOf = [this](const Button& button) {
        const Point centre = button.globalBounds().center();
        return device.pixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    // Taken at the value 0, where plus can still be used, as the colour to compare with.
    const Rgb lit = colourOf(plus);

    EXPECT_TRUE(device.find("0 s"));
    EXPECT_NE(colourOf(minus), lit) << "a button that leads nowhere looks disabled";
    for (const char* shown : {"1 s", "2 s", "2 s"}) {
        device.tap(NumericStepper::INCREMENT);
        EXPECT_TRUE(device.find(shown));
    }
    // The colours are read from the screen, so a frame passes first.
    device.advanceFrames();
    EXPECT_EQ(colourOf(minus), lit);
    EXPECT_NE(colourOf(plus), lit);
}

} // namespace
} // namespace hd
