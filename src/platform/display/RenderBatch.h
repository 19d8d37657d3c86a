#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace hd {

class Texture;
class TextureSource;
struct DrawList;

enum class Blend { Normal, Add };

/// How a picture is laid on.
struct Paint {
    Rgb color = 0xFFFFFF; ///< multiplies every pixel
    double alpha = 1;
    Blend blend = Blend::Normal;
};

/// What display objects draw through. It cuts away what cannot be seen, the parts of large pictures that opaque ones
/// drawn later hide among it, and gathers neighbours that share a texture into one draw call; clipping, tinting and
/// additive blending do not end a call.
class RenderBatch {
public:
    /// Puts the batch's coordinates, alpha and clipping back as they were when it goes out of scope.
    class Saved {
    public:
        explicit Saved(RenderBatch& batch);
        ~Saved();
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;

    private:
        RenderBatch& batch_;
    };

    /// Starts `list` anew, for a target of `pixels`.
    RenderBatch(DrawList& list, Size pixels);

    /// From the present coordinates to the target's pixels. Text reads its scale here, to be drawn crisply.
    const Matrix& transform() const { return state().transform; }
    /// Whether anything within `area` could be seen.
    bool canShow(const Rect& area) const;

    /// Each holds until the enclosing Saved ends.
    void concatenate(const Matrix& matrix);
    void setTransform(const Matrix& matrix) { states_.back().transform = matrix; }
    void multiplyAlpha(double alpha) { states_.back().alpha *= alpha; }
    /// Clips to `area` as `placement` puts it into the present coordinates.
    void clip(const Rect& area, const Matrix& placement = {});

    /// Stretches the texture, trimmed margins included, over `area`.
    void draw(const Texture& texture, const Rect& area, const Paint& paint = {});
    void fill(const Rect& area, const Paint& paint);

    /// Draws `content` with `holes` erased from it; `holeAreas` are the rectangles that the holes keep within.
    void drawWithHoles(const std::function<void()>& content, const std::function<void()>& holes,
                       std::span<const Rect> holeAreas);

    /// Leaves out what opaque pictures drawn later hide, once everything has been drawn.
    void finish();

private:
    enum class Pass { Direct, LayerWipe, Layer, LayerErase, LayerResult };

    /// The half-plane in which dot(normal, point) >= offset.
    struct Edge {
        Point normal;
        double offset;
    };

    struct State {
        Matrix transform;
        double alpha = 1;
        Rect clipBox;          ///< in pixels
        std::size_t edges = 0; ///< how many of edges_ cut further, for clips that are turned
    };

    /// A large picture drawn straight to the target, which pictures drawn later may hide in part.
    struct Beneath {
        std::size_t drawn; ///< how many quads came before it
        std::size_t firstVertex;
        std::size_t vertices; ///< as many as its corners, once it is clipped, make
        Rect box;             ///< in pixels, as far as it is shown
        /// Two opposite corners, in pixels and in texels, from which every point between is placed.
        Point position;
        Point texel;
        Point farPosition;
        Point farTexel;
    };

    /// Whole pixels that a picture, drawn after the first `drawn` quads, covers with opaque ones.
    struct Hider {
        std::size_t drawn;
        Rect box;
    };

    const State& state() const { return states_.back(); }
    /// Notes the pixels that a picture drawn at `placed` hides.
    void noteHiding(const Texture& texture, const Rect& placed, std::size_t drawnBefore);
    /// Draws each of beneath_ only in its `kept` parts, where it has any.
    void keepOnly(const std::vector<std::optional<std::vector<Rect>>>& kept);

    /// `texels` are the pixels of the source that cover `area`.
    void addQuad(const std::shared_ptr<TextureSource>& source, const Rect& area, const Rect& texels,
                 const Paint& paint);
    void drawWithin(std::span<const Rect> boxes, Pass pass, const std::function<void()>& draw);
    /// The same for boxes that go through the layer, each drawn at its place there.
    void drawWithin(std::span<const Rect> boxes, std::span<const Point> places, Pass pass,
                    const std::function<void()>& draw);

    DrawList& list_;
    Rect target_;
    std::vector<State> states_;
    std::vector<Edge> edges_;
    Pass pass_ = Pass::Direct;
    /// From the target to the layer, for the box being drawn through it.
    Point layerShift_;
    std::size_t drawn_ = 0; ///< quads, since the batch began
    std::vector<Beneath> beneath_;
    std::vector<Hider> hiders_;
};

} // namespace hd
