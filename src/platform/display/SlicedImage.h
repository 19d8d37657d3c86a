#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace hd {

/// A texture with the part of it that may be stretched. Measures are the texture's points.
struct SlicedTexture {
    Texture texture;
    Rect middle;
    /// Three slices have no fixed edges on one axis; their caps keep their shape as the thickness changes.
    enum class Kind { Nine, Horizontal, Vertical } kind = Kind::Nine;

    static SlicedTexture nine(Texture texture, const Rect& middle);
    /// A cap of length `first`, a stretching part of length `second`, and the rest as the other cap.
    static SlicedTexture horizontal(Texture texture, double first, double second);
    static SlicedTexture vertical(Texture texture, double first, double second);

    bool operator==(const SlicedTexture&) const = default;
};

/// A nine- or three-slice picture: setting its size stretches the middle, and leaves the edges and the scale alone.
class SlicedImage : public DisplayObject {
public:
    /// `textureScale` scales the edges, and the size at which the image begins.
    explicit SlicedImage(SlicedTexture slices, double textureScale = 1);

    const SlicedTexture& slices() const { return slices_; }

    Rgb color() const { return color_; }
    void setColor(Rgb color) { color_ = color; }

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    std::optional<Rect> measureContent(const Matrix& matrix) const override { return matrix.apply(Rect::of(size_)); }
    void drawContent(RenderBatch& batch) override;

private:
    double edgeScale() const;

    SlicedTexture slices_;
    double textureScale_;
    Size size_;
    Rgb color_ = 0xFFFFFF;
};

} // namespace hd
