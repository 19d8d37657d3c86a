/*
 * Tests lists and paged scrolling with simulated taps, drags, flicks and the wheel. makeList()
 * builds a list of buttons that counts how often rows are filled and puts its selection events
 * into the fixture's diary. The parameterised tests run with both ways of handling rows and expect
 * the same behaviour of them. Gestures are followed by some simulated time, so that the scrolling
 * comes to rest before its position is read.
 */
#include "platform/ui/List.h"
#include "platform/ui/Button.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/KitFixture.h"
#include "platform/ui/TextInput.h"

namespace hd {
namespace {

/// Rows are 40 high, and five are in view.
class ListTest : public KitFixture, public testing::WithParamInterface<List::Rows> {
protected:
    // Takes the kind of rows as an argument because the TEST_F cases use it too, and those have no
    // parameter to read.
    List& makeList(int count, List::Rows rows) {
        auto& list = page.add<List>(Layout::vertical(0, Align::Justify), rows);
        list.setRows<Button>([this](Button& row, int index) {
            row.setLabel(fmt::format("row {}", index));
            ++binds;
        });
        list.setCount(count);
        list.setSize(300, 200);
        watch(list, List::CHANGE);
        watch(list, List::ITEM_TRIGGERED);
        return list;
    }

    int binds = 0;
};

INSTANTIATE_TEST_SUITE_P(Rows, ListTest, testing::Values(List::Rows::Kept, List::Rows::Recycled));

TEST_P(ListTest, ATapSelectsAndADragScrolls) {
    List& list = makeList(50, GetParam());
    device.advanceFrames();
    // Row 1 reaches from 40 to 80. The second tap triggers it again but changes no selection.
    device.tap(Point{260, 60});
    device.tap(Point{260, 60});
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_THAT(heard(), ElementsAre("change", "itemTriggered", "itemTriggered"));

    // Scrolls by 160, four rows, which brings row 4 to the top. Where rows are reused, it must not
    // inherit the selected look of row 1.
    device.drag({100, 180}, {100, 20});
    device.advance(1s);
    EXPECT_NEAR(list.scrollPosition(), 160, 1);
    EXPECT_FALSE(list.rowAt(4)->isSelected());
    // Below the list's 200: a row scrolled or prepared there must neither be drawn nor take the
    // touch.
    device.tap(Point{100, 220});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(device.pixelAt(100, 220), 0U);

    device.tap(Point{100, 20});
    EXPECT_EQ(list.selectedIndex(), 4);
}

// The theme's thumb is 30 wide, at the right edge.
TEST_P(ListTest, RowsLeaveTheScrollBarALaneOnlyWhileThereIsSomethingToScroll) {
    List& list = makeList(50, GetParam());
    device.advanceFrames();
    const Rect bar = *list.scrollBarArea();
    EXPECT_DOUBLE_EQ(bar.x, 270);
    EXPECT_DOUBLE_EQ(list.rowAt(0)->bounds().right(), 270);

    // Three rows are 120 high and fit into 200, so the lane goes and the rows get the full 300.
    list.setCount(3);
    device.advanceFrames();
    EXPECT_FALSE(list.scrollBarArea());
    EXPECT_DOUBLE_EQ(list.rowAt(0)->bounds().right(), 300);
}

TEST_P(ListTest, GlidesAfterAFlickUntilAFingerCatchesIt) {
    List& list = makeList(200, GetParam());
    device.advanceFrames();
    device.flick({100, 180}, {100, 20});
    device.advance(0.3s);
    device.tap(Point{100, 100});
    const double caughtAt = list.scrollPosition();
    // The finger itself moved by 160, so the rest is the glide. The tap that stops it must not
    // select a row as well.
    EXPECT_GT(caughtAt, 300);
    device.advance(2s);
    EXPECT_DOUBLE_EQ(list.scrollPosition(), caughtAt);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_P(ListTest, KeepsWithinItsEnds) {
    List& list = makeList(10, GetParam());
    device.advanceFrames();
    device.drag({100, 20}, {100, 180});
    EXPECT_LT(list.scrollPosition(), 0);
    device.advance(1s);
    EXPECT_DOUBLE_EQ(list.scrollPosition(), 0);

    device.turnWheel({100, 100}, 20);
    device.advance(1s);
    // Ten rows of 40 less the view of 200 leave 200 to scroll, however far the wheel turns.
    EXPECT_DOUBLE_EQ(list.scrollPosition(), 200);

    list.setSelectedIndex(9);
    // Cuts off both the selected row and the place scrolled to, so both have to be corrected.
    list.setCount(3);
    device.advanceFrames();
    EXPECT_DOUBLE_EQ(list.scrollPosition(), 0);
    EXPECT_EQ(list.selectedIndex(), List::NONE);
    EXPECT_THAT(device.shownTexts(), testing::UnorderedElementsAre("row 0", "row 1", "row 2"));
}

TEST_F(ListTest, BuildsOnlyTheRowsInViewOfAHugeList) {
    List& list = makeList(100'000, List::Rows::Recycled);
    // Selection and scrolling are asked for before the first frame, so the list must reach the row
    // without filling those before it.
    list.setSelectedIndex(77'777);
    list.scrollToIndex(77'777);
    device.advanceFrames();
    // The middle of the view, which is 200 high.
    EXPECT_NEAR(device.get("row 77777").globalBounds().center().y, 100, 1);
    EXPECT_TRUE(list.rowAt(77'777)->isSelected());
    EXPECT_LT(binds, 20);

    list.scrollToEnd(1s);
    device.advance(1.2s);
    EXPECT_NEAR(list.rowAt(99'999)->bounds().bottom(), 200, 0.01);
    // Five rows in view and one more, as a position between two rows shows parts of six.
    EXPECT_LE(list.numChildren(), 6);
}

TEST_F(ListTest, ATouchOnARowsEditableFieldDoesNotSelectTheRow) {
    struct Seat : ItemRenderer {
        TextInput& name = add<TextInput>();
    };
    auto& list = page.add<List>(Layout::horizontal());
    // Only the first field is editable: there the tap belongs to the field, while on the second it
    // passes to the row.
    list.setRows<Seat>([](Seat& seat, int index) { seat.name.setEditable(index == 0); });
    list.setCount(2);
    device.advanceFrames();
    device.tap(*list.rowAt(0));
    EXPECT_EQ(list.selectedIndex(), List::NONE);
    device.tap(*list.rowAt(1));
    EXPECT_EQ(list.selectedIndex(), 1);
}

TEST_F(ListTest, PagesSnapAndSurviveAResize) {
    auto& pages = page.add<ScrollContainer>(Layout::horizontal());
    for (int index = 0; index < 4; ++index) {
        pages.add<Quad>(300, 100);
    }
    pages.setSnapToPages(true);
    // Asked for before the container has a size, so the wish has to last until the layout is done.
    pages.scrollToPage(1);
    pages.setSize(300, 100);
    watch(pages, ScrollContainer::SCROLL_COMPLETE);
    device.advanceFrames();

    const auto restsAt = [&] {
        device.advance(1s);
        return pages.scrollPosition();
    };
    // A third of a page is too little to turn it, so it returns to 300. The flick below is shorter
    // but fast, and turns to the next page.
    device.drag({200, 50}, {100, 50});
    EXPECT_DOUBLE_EQ(restsAt(), 300);
    device.flick({200, 50}, {140, 50});
    EXPECT_DOUBLE_EQ(restsAt(), 600);
    EXPECT_EQ(heard().size(), 2U);

    pages.setScrollable(false);
    device.flick({200, 50}, {140, 50});
    // Page 2 stays in view and now begins at 2 * 250 = 500, while the flick before it has no
    // effect.
    pages.setWidth(250);
    EXPECT_DOUBLE_EQ(restsAt(), 500);
}

} // namespace
} // namespace hd
