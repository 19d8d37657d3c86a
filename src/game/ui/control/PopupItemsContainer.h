#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/ToggleButton.h"

namespace hd {

/// The corner menu's control: a toggle, from which one panel of buttons slides up. The panel holds two columns: the
/// vertical container's items rise above the toggle, and the horizontal container's stand beside them, from the
/// toggle's height up, so that the panel stays in the corner and clear of what lies along the bottom edge.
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

    /// Makes an item that is in neither column yet. The container keeps it, in a column or out of sight.
    template <std::derived_from<DisplayObject> Item, typename... Arguments>
    Item& makeItem(Arguments&&... arguments) {
        return shelf_.add<Item>(std::forward<Arguments>(arguments)...);
    }
    /// In either column the item that is added first ends lowest. Change the items while the panel is closed.
    void addToVerticalContainer(DisplayObject& item) { put(item, vertical_); }
    void addToHorizontalContainer(DisplayObject& item) { put(item, horizontal_); }
    void removeFromVerticalContainer(DisplayObject& item) { shelve(item, vertical_); }
    void removeFromHorizontalContainer(DisplayObject& item) { shelve(item, horizontal_); }

    std::function<void()> onToggle = [this] { toggle(); };
    /// Called at the end of each slide.
    std::function<void()> onAnimationComplete;

private:
    void put(DisplayObject& item, Group& column);
    void shelve(DisplayObject& item, Group& column);
    void layOut();
    Point placeOf(bool open) const;
    void onSlideEnded();

    double buttonSize_;
    double margin_;
    Sprite& shelf_;
    Group& panel_;
    Group& vertical_;
    Group& horizontal_;
    ToggleButton& toggle_;
    bool animating_ = false;
};

} // namespace hd
