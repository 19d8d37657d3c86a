// What any program of SDL must pay for a window of the game's size, drawn as the game draws: the floor against which
// the benchmark measures the game's start and memory. It links SDL alone, opens the window with the flags and the
// OpenGL renderer that the game asks for, and shows cleared frames.
//
// plain_window WIDTHxHEIGHT LAUNCH prints "start" (milliseconds from LAUNCH, a count of the steady clock taken before
// the process was started, to the first frame shown) and "peak" (the most memory it held, in millions of bytes).
// With "picture" after them it also draws one picture on every frame, blended as the game blends: what that adds is
// what the driver takes for drawing anything at all, beside which the game's own memory can be told.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int FRAMES = 30;
constexpr int PICTURE_SIDE = 256;

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

SDL_Renderer* openGlRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name).starts_with("opengl"))
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC))
                return renderer;
    }
    return nullptr;
}

int fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

/// A picture with colours premultiplied by alpha, as the game's are.
SDL_Texture* picture(SDL_Renderer* renderer) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PICTURE_SIDE, PICTURE_SIDE);
    if (!texture)
        return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(PICTURE_SIDE) * PICTURE_SIDE, 0x80404040U);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), PICTURE_SIDE * static_cast<int>(sizeof pixels[0]));
    SDL_SetTextureBlendMode(texture,
                            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    const bool drawn = argc == 4 && std::string_view(argv[3]) == "picture";
    if ((argc != 3 && !drawn) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "Usage: plain_window WIDTHxHEIGHT LAUNCH [picture]\n");
        return EXIT_FAILURE;
    }
    const SteadyClock::time_point launch{SteadyClock::duration(std::stoll(argv[2]))};

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("No video");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Plain window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window)
        return fail("No window");
    SDL_Renderer* renderer = openGlRenderer(window);
    if (!renderer)
        return fail("No OpenGL renderer");

    SDL_Texture* shown = drawn ? picture(renderer) : nullptr;
    if (drawn && !shown)
        return fail("No picture");
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        if (shown) {
            const SDL_Rect place{frame % PICTURE_SIDE, 0, PICTURE_SIDE, PICTURE_SIDE};
            SDL_RenderCopy(renderer, shown, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0)
            std::printf("start %f\n", std::chrono::duration<double, std::milli>(SteadyClock::now() - launch).count());
    }
    if (shown)
        SDL_DestroyTexture(shown);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("peak %f\n", peakMegabytes());
    return EXIT_SUCCESS;
}
