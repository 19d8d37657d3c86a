#pragma once

#include "platform/display/DisplayObject.h"

namespace hd {

/// A rectangle of one colour, from the origin.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = 0xFFFFFF) : size_{width, height}, color_(color) {}

    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color; }

    /// These change the rectangle and leave the scale alone, so that a quad can also grow from nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    std::optional<Rect> measureContent(const Matrix& matrix) const override { return matrix.apply(Rect::of(size_)); }
    void drawContent(RenderBatch& batch) override;

private:
    Size size_;
    Rgb color_;
};

} // namespace hd
