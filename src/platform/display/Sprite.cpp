/*
 * Keeps an ordered list of owned children, and passes measuring, hit tests, drawing and stage
 * changes down to them. A child's slot and its parent_ change together: insert sets both, extract
 * clears both, and move runs one after the other. Walks that may set off handlers go over weak
 * references to a copy of the list.
 */
#include "platform/display/Sprite.h"

#include <stdexcept>

namespace hd {
namespace {

/// For walks whose handlers may remove and destroy what is still to come.
std::vector<Weak<DisplayObject>> weakly(const std::vector<DisplayObject*>& objects) {
    return {objects.begin(), objects.end()};
}

} // namespace

// A child's destructor finds itself without a parent, and not in a list that is half gone.
Sprite::~Sprite() {
    while (!children_.empty()) {
        const std::unique_ptr<DisplayObject> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
    }
}

void Sprite::retire() {
    DisplayObject::retire();
    for (const auto& child : children_)
        child->retire();
}

void Sprite::removeChildren() {
    for (const Weak<DisplayObject>& child : weakly(children())) {
        // Removing an earlier child may have destroyed this one or given it another parent, where
        // it has to stay.
        if (child && child->parent_ == this)
            child->removeFromParent();
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : found->get();
}

std::vector<DisplayObject*> Sprite::children() const {
    std::vector<DisplayObject*> copy(children_.size());
    std::ranges::transform(children_, copy.begin(), &std::unique_ptr<DisplayObject>::get);
    return copy;
}

bool Sprite::contains(const DisplayObject& object) const {
    // Climbs from the object to its ancestors, so the cost is the depth and not the size of the
    // tree.
    return &object == this || (object.parent_ && contains(*object.parent_));
}

std::optional<Rect> Sprite::measureContent(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        // Children without bounds are skipped; an empty rectangle in their place could stretch the
        // union.
        if (const std::optional<Rect> one = child->measureClipped(child->transform().then(matrix)))
            all = all ? all->united(*one) : *one;
    }
    return all;
}

DisplayObject* Sprite::hitContent(Point point) {
    // The last child is drawn on top, so it is asked first.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void Sprite::drawContent(RenderBatch& batch) {
    for (const auto& child : children_)
        child->render(batch);
}

void Sprite::insert(std::unique_ptr<DisplayObject> child, int index) {
    if (!child)
        throw std::invalid_argument("There is no object to add.");
    // Taken before ownership moves into the list, since childrenChanged() may already remove and
    // destroy the child.
    const Weak<DisplayObject> added = *child;
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    childrenChanged();
    if (added)
        added->updateOnStage();
}

void Sprite::move(DisplayObject& child, int index) {
    if (!child.parent_)
        throw std::invalid_argument("An object without a parent has to be handed over by its owner.");
    // Starts at this sprite, so adding it to itself is caught too, and runs before anything is
    // changed.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &child)
            throw std::invalid_argument("An object cannot be added to itself or to its descendants.");
    }
    const Weak<Sprite> former = child.parent_;
    // The index counts without the child: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
    // An index of 3 is clamped to the same place.
    insert(child.parent_->extract(child), index);
    if (former && former != this)
        former->childrenChanged();
}

std::unique_ptr<DisplayObject> Sprite::extract(DisplayObject& child) {
    // The object must be a child of this sprite; move() ensures it by asking the object's own
    // parent.
    const auto slot = children_.begin() + childIndex(child);
    std::unique_ptr<DisplayObject> owned = std::move(*slot);
    children_.erase(slot);
    child.parent_ = nullptr;
    return owned;
}

void Sprite::updateChildrenOnStage() {
    for (const Weak<DisplayObject>& child : weakly(children())) {
        if (child)
            child->updateOnStage();
    }
}

} // namespace hd
