/*
 * Keeps the items in two ordered lists and rebuilds the panel's columns from them in layOut() when
 * an item or the height limit changes. A change of the toggle's selection runs onToggle, by
 * default toggle(), which slides the panel; onSlideEnded() then settles its visibility and lets
 * touches in again. Items that are in neither list wait on an invisible shelf.
 */
#include "game/ui/control/PopupItemsContainer.h"

#include "game/ui/MainTheme.h"
#include "particles/Click.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

constexpr double MARGIN = 0.1; ///< of the button size
constexpr double GAP = 15;
constexpr double TOGGLE_ALPHA = 0.65;
constexpr Seconds SLIDE = 0.5s;

} // namespace

PopupItemsContainer::PopupItemsContainer(double buttonSize)
    : buttonSize_(buttonSize), margin_(buttonSize * MARGIN), shelf_(add<Sprite>()),
      panel_(add<Group>(Layout::horizontal(GAP, Align::Start, Align::End).withPadding(Insets::all(margin_)))),
      // The toggle stands in the foot of the first column.
      vertical_(panel_.add<Group>(Layout::vertical(GAP).withPadding({0, 0, buttonSize + GAP, 0}))),
      horizontal_(panel_.add<Group>(Layout::vertical(GAP))), overflow_(panel_.add<Group>(Layout::vertical(GAP))),
      toggle_(add<ToggleButton>("", MainTheme::DEFAULT_VERTICAL_POPUP_ITEMS_CONTAINER_TOGGLE_NAME)) {
    shelf_.setVisible(false);
    panel_.setBackground(MainTheme::defaultBgTexture());
    panel_.setVisible(false);
    panel_.setAlpha(0);
    toggle_.setAlpha(TOGGLE_ALPHA);
    toggle_.setSize(buttonSize, buttonSize);
    toggle_.setPosition(margin_, -margin_);
    toggle_.onTriggered(this, [this] { Click::click(toggle_); });
    toggle_.addEventListener(Control::CHANGE, this, [this] {
        // Calling a copy lets the action replace onToggle while it runs.
        if (const auto action = onToggle) {
            action();
        }
    });
    layOut();
}

void PopupItemsContainer::toggle() {
    setTouchable(false);
    animating_ = true;
    const bool open = toggle_.isSelected();
    // The panel has to be visible during the slide in both directions; onSlideEnded() hides it
    // again after closing.
    panel_.setVisible(true);
    // The selection can also change from code in the middle of a slide, and two slides must not
    // pull at the panel together.
    juggler().removeTweens(panel_);
    juggler().tween(panel_, SLIDE).moveTo(placeOf(open)).to(Prop::alpha, open ? 1 : 0).ease(Ease::In).then([this] {
        onSlideEnded();
    });
}

void PopupItemsContainer::setMaxHeight(double height) {
    // exchange() stores the new height and returns the old one, so an unchanged limit costs no new
    // layout.
    if (std::exchange(maxHeight_, height) != height) {
        layOut();
    }
}

void PopupItemsContainer::put(DisplayObject& item, Items& column) {
    if (std::ranges::find(column, &item) == column.end()) {
        item.setSize(buttonSize_, buttonSize_);
        // The lists run from the top, so adding A and then B gives {B, A}. An item that is already
        // in the column keeps its place.
        column.insert(column.begin(), &item);
        layOut();
    }
}

void PopupItemsContainer::shelve(DisplayObject& item, Items& column) {
    if (const auto found = std::ranges::find(column, &item); found != column.end()) {
        column.erase(found);
        shelf_.addChild(item);
    }
    layOut();
}

void PopupItemsContainer::layOut() {
    constexpr double MOST_ROWS = 100;
    // n rows need n - 1 gaps, hence the added GAP. With buttons of 100, a margin of 10 and a limit
    // of 365, (365 - 20 + 15) / 115 = 3.1 gives 3 rows. The clamp comes before the cast because
    // the limit is infinite by default, which no int can hold.
    const int rows =
        static_cast<int>(std::clamp((maxHeight_ - 2 * margin_ + GAP) / (buttonSize_ + GAP), 1.0, MOST_ROWS));
    // Each column keeps its lowest items; the toggle takes the foot of the first.
    Items spilled;
    const auto fill = [&](Group& group, const Items& items, int room) {
        // Of five items with room for three, keptFrom is 2: items 0 and 1 spill over and 2 to 4
        // stay. With room to spare it is zero or negative and nothing spills.
        const auto keptFrom = static_cast<std::ptrdiff_t>(items.size()) - std::max(room, 0);
        for (std::ptrdiff_t index = 0; index < std::ssize(items); ++index) {
            if (index < keptFrom)
                spilled.push_back(items[static_cast<std::size_t>(index)]);
            else
                group.addChild(*items[static_cast<std::size_t>(index)]);
        }
    };
    fill(vertical_, verticalItems_, rows - 1);
    fill(horizontal_, horizontalItems_, rows);
    for (DisplayObject* item : spilled)
        overflow_.addChild(*item);
    // An empty column would still leave its gap.
    horizontal_.setIncludeInLayout(horizontal_.numChildren() > 0);
    overflow_.setIncludeInLayout(overflow_.numChildren() > 0);
    panel_.setPosition(placeOf(toggle_.isSelected() && !animating_));
}

std::array<Rect, 2> PopupItemsContainer::openAreas() const {
    // The open position is used whatever the toggle shows, so the areas can be asked for while the
    // panel is closed.
    const Point place = placeOf(true);
    return {toggle_.bounds(), Rect{place.x, place.y, panel_.width(), panel_.height()}};
}

// Open, the panel's foot lies on the control's bottom edge, where the toggle's lower margin ends; closed, it hides
// behind the toggle.
Point PopupItemsContainer::placeOf(bool open) const {
    // With a button of 100 and a panel 350 high, the open panel starts at -250 and ends at 100.
    return {0, open ? buttonSize_ - panel_.height() : -2 * margin_};
}

void PopupItemsContainer::onSlideEnded() {
    panel_.setVisible(toggle_.isSelected());
    setTouchable(true);
    // The state is settled before the action runs, so that isAnimating() is already false there.
    animating_ = false;
    if (const auto action = onAnimationComplete) {
        action();
    }
}

} // namespace hd
