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
      vertical_(addPanel(Layout::vertical(GAP).withPadding({margin_, margin_, buttonSize + 2 * margin_, margin_}))),
      horizontal_(addPanel(Layout::horizontal(GAP).withPadding(Insets::all(margin_)))),
      toggle_(add<ToggleButton>("", MainTheme::DEFAULT_VERTICAL_POPUP_ITEMS_CONTAINER_TOGGLE_NAME)) {
    shelf_.setVisible(false);
    horizontal_.setHeight(buttonSize + 2 * margin_);
    toggle_.setAlpha(TOGGLE_ALPHA);
    toggle_.setSize(buttonSize, buttonSize);
    toggle_.setPosition(margin_, -margin_);
    toggle_.onTriggered(this, [this] { Click::click(toggle_); });
    toggle_.addEventListener(Control::CHANGE, this, [this] {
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
    for (Group* panel : {&vertical_, &horizontal_}) {
        panel->setVisible(true);
        juggler().removeTweens(*panel);
        juggler()
            .tween(*panel, SLIDE)
            .moveTo(placeOf(*panel, open))
            .to(Prop::alpha, open ? 1 : 0)
            .ease(Ease::In)
            .then([this, panel] { onSlideEnded(*panel); });
    }
}

Group& PopupItemsContainer::addPanel(Layout layout) {
    auto& panel = add<Group>(layout);
    panel.setBackground(MainTheme::defaultBgTexture());
    panel.setVisible(false);
    panel.setAlpha(0);
    return panel;
}

void PopupItemsContainer::put(DisplayObject& item, Group& panel, int index) {
    if (item.parent() != &panel) {
        item.setSize(buttonSize_, buttonSize_);
        panel.addChildAt(item, index);
        layOut();
    }
}

void PopupItemsContainer::shelve(DisplayObject& item, Group& panel) {
    if (item.parent() == &panel) {
        shelf_.addChild(item);
    }
    layOut();
}

void PopupItemsContainer::layOut() {
    for (Group* panel : {&vertical_, &horizontal_}) {
        panel->setPosition(placeOf(*panel, toggle_.isSelected() && !animating_));
    }
}

Point PopupItemsContainer::placeOf(const Group& panel, bool open) const {
    const double closedY = -2 * margin_;
    if (&panel == &vertical_) {
        return {0, open ? buttonSize_ - panel.height() : closedY};
    }
    return {buttonSize_ + 2 * margin_ - (open ? 0 : panel.width()), closedY};
}

void PopupItemsContainer::onSlideEnded(Group& panel) {
    panel.setVisible(toggle_.isSelected());
    setTouchable(true);
    animating_ = false;
    if (const auto action = onAnimationComplete) {
        action();
    }
}

} // namespace hd
