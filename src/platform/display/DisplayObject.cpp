/*
 * Gives measuring, hit testing and drawing one shared notion of where an object stands.
 * transform() leads to the parent's coordinates and globalTransform() chains it up to the root.
 * hitTest() and render() make the common checks, then leave the content to hitContent() and
 * drawContent(). The stage flag is derived from the parent's by updateOnStage(), so that must run
 * after the parent link has changed.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Scheduler.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Sprite.h"

namespace hd {
namespace {

/// The child indices that lead from the root to an object.
std::vector<int> pathOf(const DisplayObject& object) {
    std::vector<int> path;
    for (const DisplayObject* step = &object; step->parent(); step = step->parent())
        path.push_back(step->parent()->childIndex(*step));
    std::ranges::reverse(path);
    return path;
}

} // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::retire() {
    EventDispatcher::retire();
    // The mask is held apart from the tree, so nothing that walks the children would reach it.
    if (mask_)
        mask_->retire();
}

void DisplayObject::alignPivot(double shareX, double shareY) {
    const Rect area = localBounds();
    pivot_ = {area.x + area.width * shareX, area.y + area.height * shareY};
}

void DisplayObject::setWidth(double width) {
    // Measured at scale 1, because a present scale of 0 would leave no width to divide by. With
    // scale -1, content 50 wide and a wanted width of 100, the result is -2; content without width
    // keeps its old scale.
    const double before = std::exchange(scale_.x, 1);
    const double unscaled = bounds().width;
    scale_.x = unscaled > 0 ? (before < 0 ? -width : width) / unscaled : before;
}

void DisplayObject::setHeight(double height) {
    const double before = std::exchange(scale_.y, 1);
    const double unscaled = bounds().height;
    scale_.y = unscaled > 0 ? (before < 0 ? -height : height) / unscaled : before;
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

bool DisplayObject::shown() const {
    return onStage_ && visible_ && (!parent_ || parent_->shown());
}

bool DisplayObject::isAbove(const DisplayObject& other) const {
    // Vectors compare item by item, and a prefix counts as smaller: {0, 2} lies over {0, 1, 5},
    // and {0, 1} over its parent {0}.
    return pathOf(*this) > pathOf(other);
}

void DisplayObject::removeFromParent() {
    discard(leaveParent());
}

void DisplayObject::discard(std::unique_ptr<DisplayObject> object) {
    scheduler().destroyLater(std::move(object));
}

std::unique_ptr<DisplayObject> DisplayObject::leaveParent() {
    if (!parent_)
        return nullptr;
    // The hooks and listeners run by updateOnStage() may do away with the old parent, so it is
    // held weakly and tested before use.
    const Weak<Sprite> former = parent_;
    std::unique_ptr<DisplayObject> self = parent_->extract(*this);
    updateOnStage();
    if (former)
        former->childrenChanged();
    return self;
}

void DisplayObject::updateOnStage() {
    const bool onStage = parent_ && parent_->onStage_;
    if (onStage == onStage_)
        return;
    onStage_ = onStage;
    if (onStage)
        addedToStage();
    else
        removedFromStage();
    // The hook may have undone the change, which has then been announced already.
    if (onStage == onStage_)
        dispatchEvent(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
    updateChildrenOnStage();
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::scaling(scale_.x, scale_.y);
    if (rotation_ != 0) {
        const double cos = std::cos(rotation_);
        const double sin = std::sin(rotation_);
        matrix = matrix.then({cos, sin, -sin, cos});
    }
    // Scaling and turning are done about the origin, then the whole is shifted so that the pivot
    // lands on the position: with position (100, 50), pivot (10, 0) and scale 2, the origin goes
    // to (80, 50).
    const Point origin = position_ - matrix.apply(pivot_);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return parent_ ? transform().then(parent_->globalTransform()) : transform();
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Going straight up to an ancestor is exact, and works while that ancestor is squashed flat.
    Matrix matrix;
    for (const DisplayObject* step = this; step; step = step->parent_) {
        if (step == &space)
            return boundsUnder(matrix);
        matrix = matrix.then(step->transform());
    }
    // Here the matrix reaches up to the root, and the inverse leads down into the other object's
    // coordinates.
    return boundsUnder(matrix.then(space.globalTransform().inverted()));
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    // An object without content still has a place: an empty rectangle where its own origin lands.
    return measureClipped(matrix).value_or(Rect{matrix.tx, matrix.ty, 0, 0});
}

std::optional<Rect> DisplayObject::measureClipped(const Matrix& matrix) const {
    const std::optional<Rect> content = measureContent(matrix);
    return content && clipRect_ ? content->intersection(matrix.apply(*clipRect_)) : content;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!visible_ || !touchable_ || scale_.x == 0 || scale_.y == 0)
        return nullptr;
    if (clipRect_ && !clipRect_->contains(point))
        return nullptr;
    // The point is in this object's coordinates, as is the mask's placement, so the inverse brings
    // it into the mask's own.
    if (mask_ && !mask_->localBounds().contains(mask_->transform().inverted().apply(point)))
        return nullptr;
    return hitContent(point);
}

DisplayObject* DisplayObject::hitContent(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(RenderBatch& batch) {
    if (!visible_ || alpha_ == 0 || scale_.x == 0 || scale_.y == 0)
        return;
    const RenderBatch::Saved saved(batch);
    // Must precede the clips, whose rectangles are given in the object's own coordinates.
    batch.concatenate(transform());
    batch.multiplyAlpha(alpha_);
    if (clipRect_)
        batch.clip(*clipRect_);
    if (mask_)
        batch.clip(mask_->localBounds(), mask_->transform());
    drawContent(batch);
}

} // namespace hd
