#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/ToggleButton.h"

#include <limits>

namespace hd {

/// The corner menu's control: a toggle, from which one panel of buttons slides up. The panel holds two columns: the
/// vertical container's items rise above the toggle, and the horizontal container's stand beside them, from the
/// toggle's height up, so that the panel stays in the corner and clear of what lies along the bottom edge. Where the
/// panel may not be as high as its columns, their uppermost items make a third column beside them.
/// It needs the theme.
class PopupItemsContainer final : public Sprite {
public:
    explicit PopupItemsContainer(double buttonSize);

    /// Selected means open. Every change of it, also from code, runs `onToggle`.
    ToggleButton& openOrCloseToggle() const { return toggle_; }
    bool isAnimating() const { return animating_; }
    /// The toggle and the panel as they stand when open, in this container's coordinates.
    std::array<Rect, 2> openAreas() const;
    /// Slides the panel to the state that the toggle shows, and takes no touches meanwhile.
    void toggle();
    /// How high the open panel may reach above the control's bottom edge. Change it while the panel is closed.
    void setMaxHeight(double height);

    /// Makes an item that is in neither column yet. The container keeps it, in a column or out of sight.
    template <std::derived_from<DisplayObject> Item, typename... Arguments>
    Item& makeItem(Arguments&&... arguments) {
        return shelf_.add<Item>(std::forward<Arguments>(arguments)...);
    }
    /// In either column the item that is added first ends lowest. Change the items while the panel is closed.
    void addToVerticalContainer(DisplayObject& item) { put(item, verticalItems_); }
    void addToHorizontalContainer(DisplayObject& item) { put(item, horizontalItems_); }
    void removeFromVerticalContainer(DisplayObject& item) { shelve(item, verticalItems_); }
    void removeFromHorizontalContainer(DisplayObject& item) { shelve(item, horizontalItems_); }

    std::function<void()> onToggle = [this] { toggle(); };
    /// Called at the end of each slide.
    std::function<void()> onAnimationComplete;

private:
    /// The items of a column, from the top.
    using Items = std::vector<DisplayObject*>;

    void put(DisplayObject& item, Items& column);
    void shelve(DisplayObject& item, Items& column);
    void layOut();
    Point placeOf(bool open) const;
    void onSlideEnded();

    double buttonSize_;
    double margin_;
    Sprite& shelf_;
    Group& panel_;
    Group& vertical_;
    Group& horizontal_;
    Group& overflow_;
    ToggleButton& toggle_;
    Items verticalItems_;
    Items horizontalItems_;
    double maxHeight_ = std::numeric_limits<double>::infinity();
    bool animating_ = false;
};

} // namespace hd
