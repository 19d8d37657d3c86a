#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

#include <memory>
#include <optional>
#include <string>

namespace hd {

class RenderBatch;
class Sprite;

/// Anything in the display tree: it has a place within its parent, can be drawn, and can be touched.
/// Alpha, visibility and touchability pass down to the children.
class DisplayObject : public EventDispatcher {
public:
    /// Raised at once, on a parent before its children. A move within the stage raises neither.
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Raised on what a finger came down on and then on each of its ancestors, once for every change of one finger.
    static constexpr Event<Touch> TOUCH{"touch"};
    /// Raised on what lies under the mouse and then on its ancestors, until one takes it.
    static constexpr Event<Wheel> WHEEL{"wheel"};

    ~DisplayObject() override;
    void retire() override;

    /// A label by which the object can be found.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The words that the object itself shows, if it is text.
    virtual std::string shownText() const { return {}; }

    // Placement, in the parent's coordinates.

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }

    /// A negative scale mirrors; with 0 nothing is drawn or hit.
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double scale) { scale_.x = scale; }
    void setScaleY(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }

    /// In radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }

    /// The point, in the object's own coordinates, that stands at its position and about which it turns and scales.
    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { pivot_ = pivot; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    /// Puts the pivot at shares of the present bounds: (0.5, 1) is the middle of the bottom edge.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    /// The size of bounds(). Setting it scales the object, which stays mirrored if it was.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // Appearance.

    /// From 0 to 1. An object of alpha 0 can still be touched; an invisible one cannot.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Only what lies in this rectangle of the object's own coordinates is drawn, touched and measured.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    /// Only what the rectangle of `mask` covers is drawn and touched. The mask is placed in the object's own
    /// coordinates, may be moved and turned at any time, and is itself not drawn.
    template <class T>
    T& setMask(std::unique_ptr<T> mask) {
        T& kept = *mask;
        mask_ = std::move(mask);
        return kept;
    }

    // The tree.

    Sprite* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// On the stage and visible, as are all its ancestors.
    bool shown() const;
    /// Whether this object lies over `other` of the same tree; a child lies over its parent.
    bool isAbove(const DisplayObject& other) const;

    /// Leaves the tree now and is destroyed at the end of the frame. Whatever it and its descendants have pending
    /// ends at once, and weak handles to them read as empty. Nothing happens to an object without a parent.
    void removeFromParent();
    /// Leaves the tree and lives on in the caller's hands; empty for an object without a parent.
    template <class T = DisplayObject>
    [[nodiscard]] std::unique_ptr<T> detach() {
        return std::unique_ptr<T>(static_cast<T*>(leaveParent().release()));
    }
    /// Does for an object that is kept off the tree what removeFromParent() does for one in it.
    static void discard(std::unique_ptr<DisplayObject> object);

    // Coordinates.

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    /// From the object's own coordinates to those of the root of its tree.
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().apply(point); }

    /// The upright rectangle around the object, hidden children included: in the parent's coordinates, in its own,
    /// on the stage, and in those of any object of the same tree.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect globalBounds() const { return boundsUnder(globalTransform()); }
    Rect boundsIn(const DisplayObject& space) const;

    /// The topmost visible, touchable object at a point of this object's own coordinates, or null.
    DisplayObject* hitTest(Point point);

    /// Draws the object at its place in the batch's present coordinates.
    void render(RenderBatch& batch);

protected:
    DisplayObject() = default;

    // What a kind of object fills in. All three work in its own coordinates.

    /// The rectangle around the content once `matrix` is applied to it; none when there is no content.
    virtual std::optional<Rect> measureContent(const Matrix& matrix) const = 0;
    /// By default the object is hit anywhere within its bounds.
    virtual DisplayObject* hitContent(Point point);
    virtual void drawContent(RenderBatch& batch) = 0;

    /// Called just before the events of the same names.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    /// For objects that resize their content: the length that `scale` turns into `length`.
    static double unscaled(double length, double scale) {
        return std::max(length, 0.0) / (scale == 0 ? 1 : std::abs(scale));
    }

private:
    friend class Sprite;
    friend class Stage;

    std::unique_ptr<DisplayObject> leaveParent();
    std::optional<Rect> measureClipped(const Matrix& matrix) const;
    Rect boundsUnder(const Matrix& matrix) const;
    void updateOnStage();
    virtual void updateChildrenOnStage() {}

    Point position_;
    Point scale_{1, 1};
    Point pivot_;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool onStage_ = false;
    Sprite* parent_ = nullptr;
    std::optional<Rect> clipRect_;
    std::unique_ptr<DisplayObject> mask_;
    std::string name_;
};

} // namespace hd
