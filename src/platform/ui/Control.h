#pragma once

#include "platform/display/SlicedImage.h"
#include "platform/display/Sprite.h"
#include "platform/ui/Layout.h"

namespace hd {

/// The base of all controls: a box that is as large as it is told to be, or else as its content needs.
///
/// Its size can be asked at any time and is always right. Its children are placed once, before the next frame is
/// drawn, however much has changed; call validate() to read their places sooner.
class Control : public Sprite {
public:
    /// The value or selection has changed, by a touch or from code.
    static constexpr Event<> CHANGE{"change"};

    /// In the control's own coordinates, whatever its scale.
    Size size() const;
    double width() const override { return size().width * std::abs(scaleX()); }
    double height() const override { return size().height * std::abs(scaleY()); }

    /// These fix a side of the box; they never scale the control.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The side follows the content again.
    void resetWidth();
    void resetHeight();
    /// Limits for a side that follows the content.
    void setMinWidth(double width);
    void setMaxWidth(double width);
    void setMaxHeight(double height);

    /// A disabled control, and all within it, ignores the player.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether the player can use it now: it is shown, and neither it nor an ancestor is disabled or untouchable.
    bool isLive() const;

    /// A hidden control keeps its place in a group's layout, unless it is left out with this.
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);

    /// Stretched over the box, behind the children. A control with a background is hit anywhere in its box.
    void setBackground(std::unique_ptr<DisplayObject> background) { background_ = std::move(background); }
    void setBackground(const SlicedTexture& skin);
    DisplayObject* background() const { return background_.get(); }

    /// Says that the content has changed, so that the control is measured and laid out again.
    void invalidate();
    /// Lays out the control and its descendants now, where that is due.
    void validate();

    /// Whether a touch on this control is meant for it alone, and not for a row or button that it lies in.
    virtual bool keepsTouches() const { return false; }

protected:
    /// The size that the content needs within room(); by default, what the children reach from the origin.
    virtual Size measure();
    /// Places the children for size().
    virtual void draw() {}
    /// Called when a child control may have changed its size.
    virtual void childResized() { invalidate(); }
    /// Asks for draw() alone, when the size cannot have changed.
    void invalidateLayout();
    /// Calls draw() if that is due.
    void validateSelf();
    /// Lets a parent control know that this one may have changed its size or the way it lays out its children.
    void tellParent();

    /// Each side as it is fixed, or else its maximum.
    Size room() const;
    std::optional<double> fixedWidth() const { return width_.fixed; }
    std::optional<double> fixedHeight() const { return height_.fixed; }
    DisplayObject* hitBox(Point point) { return Rect::of(size()).contains(point) ? this : nullptr; }
    void drawBackground(RenderBatch& batch);

    std::optional<Rect> measureContent(const Matrix& matrix) const override;
    DisplayObject* hitContent(Point point) override;
    void drawContent(RenderBatch& batch) override;
    void addedToStage() override;

private:
    struct Side {
        std::optional<double> fixed;
        double min = 0;
        double max = UNBOUNDED;

        double resolve(double needed) const { return fixed.value_or(std::max(min, std::min(needed, max))); }
    };

    template <typename T>
    void constrain(T& constraint, T value);
    void schedule();

    Side width_;
    Side height_;
    mutable std::optional<Size> size_;
    std::unique_ptr<DisplayObject> background_;
    bool enabled_ = true;
    bool includeInLayout_ = true;
    bool layoutDue_ = true;
    /// Within measure() or draw(), whose changes to the children call for no further layout.
    mutable bool arranging_ = false;
};

} // namespace hd
