/*
 * Sizes and places children by a Layout. measure() asks what they need within room(), and
 * placeChildren() gives them their places for the final size. Both call justify() before reading
 * sizes, because stretching an item can change its other side as well. A Free layout leaves the
 * children where they are.
 */
#include "platform/ui/Group.h"

namespace hd {
namespace {

std::vector<Size> sizesOf(const std::vector<DisplayObject*>& items) {
    std::vector<Size> sizes;
    std::ranges::transform(items, std::back_inserter(sizes), [](auto* item) { return item->bounds().size(); });
    return sizes;
}

} // namespace

void Group::setLayout(const Layout& layout) {
    if (std::exchange(layout_, layout) != layout) {
        invalidate();
    }
}

Size Group::measure() {
    if (layout_.kind == Layout::Kind::Free) {
        return Control::measure();
    }
    const Rect inner = layout_.padding.within(room());
    // Only a fixed side is handed down. Otherwise items that an earlier layout stretched are
    // reset, so that their own needs are measured and not the old stretch.
    justify(fixedWidth() ? std::optional{inner.width} : std::nullopt,
            fixedHeight() ? std::optional{inner.height} : std::nullopt);
    if (const Size needed = layout_.measure(sizesOf(items()), room().width); needed.width <= room().width) {
        return needed;
    }
    // Too wide at their natural size, the items of a justified column are held to the inner width,
    // and the height is measured again with that.
    justify(inner.width, std::nullopt);
    return layout_.measure(sizesOf(items()), room().width);
}

Layout Group::placement() const {
    const Insets& padding = layout_.padding;
    return layout_.withPadding({padding.top + reserved_.top, padding.right + reserved_.right,
                                padding.bottom + reserved_.bottom, padding.left + reserved_.left});
}

Size Group::placeChildren(Point shift) {
    if (layout_.kind == Layout::Kind::Free) {
        const Size reach = Control::measure();
        // The children already stand shifted here, so the shift is taken out again: a reach of 170
        // under a shift of -30 means a width of 200.
        return {reach.width - shift.x, reach.height - shift.y};
    }
    const Layout layout = placement();
    const Rect inner = layout.padding.within(size());
    justify(inner.width, inner.height);

    const std::vector<DisplayObject*> placed = items();
    const std::vector<Size> sizes = sizesOf(placed);
    const std::vector<Point> corners = layout.place(sizes, size());
    for (std::size_t index = 0; index < placed.size(); ++index) {
        DisplayObject& item = *placed[index];
        // An item's bounds need not begin at its position, so it is moved by the distance between
        // the two corners. At position 50 with bounds from 40, a corner of 100 gives position 110.
        item.setPosition(corners[index] + shift + item.position() - item.bounds().topLeft());
    }
    return layout.measure(sizes, size().width);
}

std::vector<DisplayObject*> Group::items() const {
    std::vector<DisplayObject*> items = children();
    std::erase_if(items, [](const DisplayObject* item) {
        const auto* control = dynamic_cast<const Control*>(item);
        // Objects that are not controls cannot be left out.
        return control != nullptr && !control->includeInLayout();
    });
    return items;
}

void Group::justify(std::optional<double> width, std::optional<double> height) {
    // Only the side across the layout's direction is stretched: widths in a column, heights in a
    // row.
    const bool across = layout_.kind == Layout::Kind::Vertical && layout_.horizontalAlign == Align::Justify;
    const bool down = layout_.kind == Layout::Kind::Horizontal && layout_.verticalAlign == Align::Justify;
    for (DisplayObject* item : items()) {
        auto* control = dynamic_cast<Control*>(item);
        if (control != nullptr && across) {
            // No value means that the item follows its own content again.
            width ? control->setWidth(*width) : control->resetWidth();
        } else if (control != nullptr && down) {
            height ? control->setHeight(*height) : control->resetHeight();
        }
    }
}

} // namespace hd
