/*
 * Checks two menu controls by where they stand after a given time: the panel that slides out
 * around its toggle, and the loading spinner. Both are added straight to the root of the bare menu
 * layer.
 */
#include "game/ui/MenuLayerFixture.h"
#include "game/ui/control/AppleLoaderGpu.h"
#include "game/ui/control/PopupItemsContainer.h"
#include "platform/ui/ImageButton.h"

namespace hd {
namespace {

using MenuControlsTest = MenuLayerFixture;

TEST_F(MenuControlsTest, ThePanelSlidesUpAroundTheToggle) {
    auto& menu = globalVars().gpuContainer->add<PopupItemsContainer>(100);
    menu.setY(620);
    const auto item = [&](const char* name) -> auto& {
        return menu.makeItem<ImageButton>(MainUI::texture(name));
    };
    ImageButton &tips = item("tips"), &chat = item("chat"), &help = item("help"), &cup = item("cup");
    // The second tips must not take another place, or the positions below would shift.
    for (ImageButton* button : {&tips, &chat, &tips}) {
        menu.addToVerticalContainer(*button);
    }
    menu.addToHorizontalContainer(cup);
    menu.addToHorizontalContainer(help);
    menu.removeFromHorizontalContainer(cup);
    // The button was never in the horizontal row, so this must leave it where it is, in the
    // vertical one.
    menu.removeFromHorizontalContainer(tips);
    int ends = 0;
    menu.onAnimationComplete = [&] { ++ends; };

    device.tap(menu.openOrCloseToggle());
    // Falls into the running slide and must be ignored: the panel still ends up open, and the end
    // is announced once.
    device.tap(menu.openOrCloseToggle());
    EXPECT_TRUE(menu.isAnimating());
    device.advance(0.6s);
    EXPECT_EQ(ends, 1);
    // One panel of two columns: the first over the toggle, the second beside it.
    EXPECT_EQ(tips.globalBounds(), (Rect{10, 495, 100, 100}));
    EXPECT_EQ(chat.globalBounds(), (Rect{10, 380, 100, 100}));
    EXPECT_EQ(help.globalBounds(), (Rect{125, 610, 100, 100}));
    EXPECT_EQ(help.parent()->parent(), tips.parent()->parent());
    EXPECT_FALSE(cup.shown());
    device.saveScreenshot("corner-panels");

    // Changing the toggle's state from code must close the panel just as a tap would.
    menu.openOrCloseToggle().setSelected(false);
    device.advance(0.6s);
    EXPECT_FALSE(help.shown() || tips.shown());
}

TEST_F(MenuControlsTest, TheSpinnerTurnsOneStepAtATimeAndStaysWhenStopped) {
    auto& spinner = globalVars().gpuContainer->add<AppleLoaderGpu>();
    const DisplayObject& ring = spinner.childAt(0);
    spinner.playLoading();
    // A second start must not add a second clock, which would turn the ring twice as far in the
    // same time.
    spinner.playLoading();
    device.advance(0.5s);
    spinner.stopLoading();
    device.advance(1s);
    // The ring makes twelve steps a second, so half a second gives six steps or half a turn, which
    // is pi, the arc cosine of -1.
    EXPECT_NEAR(ring.rotation(), std::acos(-1), 1e-9) << "six of twelve steps";
    EXPECT_TRUE(ring.shown());
}

} // namespace
} // namespace hd
