#pragma once

#include "platform/ui/Control.h"

namespace hd {

/// Places its children, controls or any other display objects, by a layout. With a background it is a panel.
///
///     auto& row = add<Group>(Layout::horizontal(15));
///     row.add<Label>(localize("winner"), MainTheme::LABEL_LARGE_AQUA_BOLD_CENTERED);
///
/// It follows changes in the size of controls; after resizing a plain image, call invalidate().
class Group : public Control {
public:
    explicit Group(Layout layout = {}) : layout_(layout) {}

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout);

protected:
    Size measure() override;
    void draw() override { placeChildren({}); }
    void childrenChanged() override { invalidate(); }

    /// Lays the children out, moved by `shift`, and returns the size that they take.
    Size placeChildren(Point shift);
    /// Room beyond the layout's padding that the children keep clear of when they are placed, such as the lane of a
    /// scroll bar. It takes effect with the next placing.
    void reserve(Insets room) { reserved_ = room; }
    const Insets& reserved() const { return reserved_; }
    /// The layout by which the children are placed: the group's own, with the reserved room.
    Layout placement() const;

private:
    std::vector<DisplayObject*> items() const;
    void justify(std::optional<double> width, std::optional<double> height);

    Layout layout_;
    Insets reserved_{};
};

} // namespace hd
