/*
 * Starts SDL's video system, opens a window on it and hands that to a renderer, while the icon is
 * decoded on another thread. The members are built in the order video, icon, window, renderer and
 * destroyed in reverse, so SDL's video stays up for as long as the window and its renderer exist.
 * Outside the desktop mode the same steps run with a hidden window on the offscreen driver.
 */
#include "platform/runtime/Window.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace hd {
namespace {

constexpr int SMALLEST_SIDE = 240;

bool onDesktop(const RuntimeOptions& options) {
    return options.mode == RuntimeOptions::Mode::Desktop;
}

/// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
const char* visibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
}

SDL_Window* createWindow(const RuntimeOptions& options, const std::function<void(Size)>& opening) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode size{.w = SMALLEST_SIDE, .h = SMALLEST_SIDE};
    if (!onDesktop(options)) {
        flags |= SDL_WINDOW_HIDDEN;
    } else if (options.windowSize) {
        flags |= SDL_WINDOW_RESIZABLE;
        size.w = static_cast<int>(options.windowSize->width);
        size.h = static_cast<int>(options.windowSize->height);
    } else {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_GetDesktopDisplayMode(0, &size);
    }
    // Called before the slow SDL_CreateWindow(), so that work the caller starts here can run
    // alongside it.
    if (opening)
        opening({static_cast<double>(size.w), static_cast<double>(size.h)});
    // SDL reads this attribute when it creates the window; set afterwards it would have no effect.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window with OpenGL: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, SMALLEST_SIDE, SMALLEST_SIDE);
    return window;
}

} // namespace

Window::Video::Video(bool onDisplay) {
    // An earlier offscreen start leaves a hint of override priority, which the plain SDL_SetHint()
    // below could not replace.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (onDisplay)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The hints must stand before SDL_InitSubSystem(), which picks the driver. With "0" SDL turns
    // an interrupt or termination signal into a quit event; with "1" it leaves signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDisplay ? "0" : "1");
    // Without these two, SDL would report one touch or click a second time as the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("There is no display to open a window on.");
    // SDL may begin with text input on; here it waits until a text field asks for it.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The icon is decoded while the window opens.
Window::Window(const RuntimeOptions& options, const std::function<void(Size)>& opening)
    : video_(onDesktop(options)),
      icon_(options.icon.empty()
                ? std::future<Bitmap>()
                : std::async(std::launch::async, [file = options.icon] { return Bitmap::load(file); })),
      window_(createWindow(options, opening)), renderer_(*window_, onDesktop(options)) {
    if (!icon_.valid())
        return;
    try {
        // get() waits for the decoding and rethrows what it threw, so an unreadable picture costs
        // only the icon.
        setIcon(icon_.get());
    } catch (const std::runtime_error& error) {
        logWarning("The window has no icon: {}", error.what());
    }
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

double Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A drawable width of 2560 in a window 1280 units wide gives 2. The lower bound of 1 prevents
    // a division by zero.
    return size().width / std::max(width, 1);
}

std::optional<double> Window::dotsPerInch() const {
    float diagonal = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &diagonal, nullptr, nullptr) != 0 || diagonal <= 0)
        return std::nullopt;
    return std::round(diagonal);
}

void Window::setIcon(Bitmap icon) {
    // The surface only borrows the pixels, so `icon` has to live until SDL has taken its own copy
    // in SDL_SetWindowIcon().
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

} // namespace hd
