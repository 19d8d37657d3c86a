#pragma once

#include "platform/ui/Pressable.h"

namespace hd {

/// The base of a list's own kinds of row. Add the parts in the constructor, take the item in a function of your own
/// that the list's `bind` calls, and override measure() and draw(); stateChanged() tells of the selection.
class ItemRenderer : public Pressable {
public:
    /// Fills the row while it is selected.
    void setHighlight(const SlicedTexture& skin) {
        setBackground(skin);
        background()->setVisible(isSelected());
    }
    /// A tap on a row that is not selectable does nothing.
    void setSelectable(bool selectable) { setEnabled(selectable); }

protected:
    void stateChanged() override {
        if (background()) {
            background()->setVisible(isSelected());
        }
    }
};

} // namespace hd
