#pragma once

#include "platform/core/Handle.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/RuntimeOptions.h"

#include <SDL.h>

#include <functional>
#include <future>

namespace hd {

/// The system's window and the renderer that draws in it. Outside the desktop mode it is never seen, and needs no
/// display.
class Window {
public:
    /// Opening a window takes a while. `opening` is told the size that the window will have, in pixels as far as can
    /// be known before, when it begins. Throws std::runtime_error when there is no display or no OpenGL.
    explicit Window(const RuntimeOptions& options, const std::function<void(Size)>& opening = {});

    Renderer& renderer() { return renderer_; }
    /// In pixels.
    Size size() const;
    /// How many pixels there are to a unit of the mouse's coordinates.
    double pixelDensity() const;
    std::optional<double> dotsPerInch() const;

private:
    /// Keeps SDL's video system started.
    struct Video {
        explicit Video(bool onDisplay);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void setIcon(Bitmap icon);

    Video video_;
    std::future<Bitmap> icon_; ///< until the window has it
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
};

} // namespace hd
