/*
 * Tests how layouts place items and how groups, labels, buttons and tabs settle on their sizes.
 * The first test calls place() directly with plain sizes; the others build controls on the
 * fixture's page. Sizes can be read right after a change, while the tests let a frame pass before
 * they read positions and stretched widths.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/KitFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBar.h"

namespace hd {
namespace {

using LayoutTest = KitFixture;

TEST_F(LayoutTest, PlacesItemsInColumnsRowsAndTiles) {
    // In a column with a gap of 5 these start at 0, 10 + 5 = 15 and 15 + 30 + 5 = 50, and take up
    // 60 in all. Centred in 100, they begin at 20; in a box of 20, too low for them, they begin at
    // 0 rather than above it.
    const std::vector<Size> items{{20, 10}, {40, 30}, {20, 10}};
    // Tiles take the size of the largest item, 40 by 30. With a gap of 10, two fit into 110 and
    // fill 90, so the row starts at 10 and the first item, centred in its tile, at 20. The last
    // one is alone in its row and is centred there, at 45.
    const struct {
        Layout layout;
        Size box;
        std::vector<Point> corners;
    } cases[] = {
        {Layout::vertical(5), {100, 100}, {{40, 0}, {30, 15}, {40, 50}}},
        {Layout::vertical(5, Align::End, Align::Center), {100, 100}, {{80, 20}, {60, 35}, {80, 70}}},
        {Layout::vertical(5, Align::Start, Align::Center), {100, 20}, {{0, 0}, {0, 15}, {0, 50}}},
        {Layout::horizontal(5).withPadding(Insets::all(10)), {200, 50}, {{10, 20}, {35, 10}, {80, 20}}},
        {Layout::tiled(10), {110, 70}, {{20, 0}, {60, 0}, {45, 40}}},
        {Layout::tiled(0, 1), {40, 90}, {{10, 0}, {0, 30}, {10, 60}}},
    };
    for (const auto& [layout, box, corners] : cases) {
        EXPECT_EQ(layout.place(items, box), corners);
    }
}

TEST_F(LayoutTest, SizesAreRightAtOnceThroughNestedGroups) {
    auto& outer = page.add<Group>(Layout::vertical(10));
    auto& label = outer.add<Group>(Layout::horizontal().withPadding(Insets::all(3))).add<Label>("one two three");
    auto& below = outer.add<Label>("below");
    // The label's line of 24 and twice the padding of 3 make 30; the gap and the second label
    // follow.
    EXPECT_DOUBLE_EQ(outer.height(), 30 + 10 + 24);

    // Too narrow for "three", which wraps: two lines and the padding make 54.
    label.setMaxWidth(Label::sizeOf("one two t").width);
    EXPECT_DOUBLE_EQ(outer.height(), 54 + 10 + 24);
    device.advanceFrames();
    EXPECT_DOUBLE_EQ(below.y(), 64);

    label.setText("one");
    below.setIncludeInLayout(false);
    // An item left out of the layout takes its gap with it.
    EXPECT_DOUBLE_EQ(outer.height(), 30);
}

TEST_F(LayoutTest, JustifiedItemsFollowTheWidestOne) {
    auto& column = page.add<Group>(Layout::vertical(0, Align::Justify));
    auto& narrow = column.add<Button>("A");
    auto& wide = column.add<Button>("A longer label");
    for (const char* label : {"A much, much longer label", "Short"}) {
        wide.setLabel(label);
        device.advanceFrames();
        // The 16 is the padding of 8 on both sides. In the second round the column must shrink
        // again, so the stretched width may not count as a button's own.
        EXPECT_DOUBLE_EQ(narrow.width(), Label::sizeOf(label).width + 16);
    }
}

TEST_F(LayoutTest, LongLabelsKeepWithinButtonsAndTabsWithinTheStage) {
    auto& button = page.add<Button>("Spielmodi und Regeln");
    button.setWidth(150);
    const std::string tab = "Eine ziemlich lange Beschriftung";
    auto& tabs = page.add<TabBar>(std::vector{tab, tab, tab});
    device.advanceFrames();
    EXPECT_TRUE(button.globalBounds().contains(device.get("Spielmodi und Regeln").globalBounds()));
    EXPECT_NEAR(tabs.radioAt(2).globalBounds().right(), 800, 0.01);
}

} // namespace
} // namespace hd
