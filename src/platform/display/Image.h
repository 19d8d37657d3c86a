#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Texture.h"

namespace hd {

/// Shows a texture from the origin, at the texture's size. For a filled shape, give it a texture of
/// Bitmap::circle() or Bitmap::roundedRectangle().
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    /// The image keeps its scale, so its size follows the new texture's.
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    /// The tint, by which every pixel is multiplied.
    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    std::optional<Rect> measureContent(const Matrix& matrix) const override;
    void drawContent(RenderBatch& batch) override;

private:
    Texture texture_;
    Rgb color_ = 0xFFFFFF;
    Blend blend_ = Blend::Normal;
};

} // namespace hd
