#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/ToggleButton.h"

namespace hd {

/// The corner menu's control: a toggle, from which a column of buttons slides up and a row slides out to the right.
/// It needs the theme.
class PopupItemsContainer final : public Sprite {
public:
    explicit PopupItemsContainer(double buttonSize);

    /// Selected means open. Every change of it, also from code, runs `onToggle`.
    ToggleButton& openOrCloseToggle() const { return toggle_; }
    bool isAnimating() const { return animating_; }
    /// Slides both panels to the state that the toggle shows, and takes no touches meanwhile.
    void toggle();

    /// Makes an item that is in neither panel yet. The container keeps it, in a panel or out of sight.
    template <std::derived_from<DisplayObject> Item, typename... Arguments>
    Item& makeItem(Arguments&&... arguments) {
        return shelf_.add<Item>(std::forward<Arguments>(arguments)...);
    }
    /// The item that is added first ends next to the toggle. Change the items while the panels are closed.
    void addToVerticalContainer(DisplayObject& item) { put(item, vertical_, 0); }
    void addToHorizontalContainer(DisplayObject& item) { put(item, horizontal_, horizontal_.numChildren()); }
    void removeFromVerticalContainer(DisplayObject& item) { shelve(item, vertical_); }
    void removeFromHorizontalContainer(DisplayObject& item) { shelve(item, horizontal_); }

    std::function<void()> onToggle = [this] { toggle(); };
    /// Called at the end of each panel's slide, and so twice.
    std::function<void()> onAnimationComplete;

private:
    Group& addPanel(Layout layout);
    void put(DisplayObject& item, Group& panel, int index);
    void shelve(DisplayObject& item, Group& panel);
    void layOut();
    Point placeOf(const Group& panel, bool open) const;
    void onSlideEnded(Group& panel);

    double buttonSize_;
    double margin_;
    Sprite& shelf_;
    Group& vertical_;
    Group& horizontal_;
    ToggleButton& toggle_;
    bool animating_ = false;
};

} // namespace hd
