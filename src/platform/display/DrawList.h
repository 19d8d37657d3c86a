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
    /// The layer is a scratch picture in which holes are erased. What goes to it is moved to the place that the list
    /// keeps for it there, and what comes from it is read from that place.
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
        layerSize = {};
    }

    Size size;
    /// As much of the layer as the calls use; none where they do not.
    Size layerSize;
    std::vector<Vertex> vertices;
    std::vector<Call> calls;
};

} // namespace hd
