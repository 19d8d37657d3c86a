#pragma once

#include "platform/display/Bitmap.h"

#include <memory>
#include <vector>

namespace hd {

class TextureSource;

/// A picture as triangles in draw calls: what a RenderBatch writes and the Renderer draws.
struct DrawList {
    struct Vertex {
        float x, y;
        Pixel color;
        /// In pixels of the call's texture, and not as shares of its size: a texture may grow between the recording
        /// of a list and its drawing, and what was cut from it keeps its place.
        float u, v;
    };

    enum class Mix { Over, Replace, Erase };
    /// The layer is a scratch picture of the target's size, in which holes are erased.
    enum class Route { ToTarget, ToLayer, LayerToTarget };

    struct Call {
        std::shared_ptr<TextureSource> source; ///< none for plain colour
        Route route = Route::ToTarget;
        Mix mix = Mix::Over;
        bool solid = true; ///< no vertex lets anything shine through
        int vertexCount = 0;
    };

    void clear() {
        vertices.clear();
        calls.clear();
    }

    Size size;
    std::vector<Vertex> vertices;
    std::vector<Call> calls;
};

} // namespace hd
