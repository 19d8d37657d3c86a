// What any program of SDL must pay for a window of the game's size, drawn as the game draws: the floor against which
// the benchmark measures the game's start and memory. It links SDL alone, opens the window with the flags and the
// OpenGL renderer that the game asks for, and shows cleared frames.
//
// plain_window WIDTHxHEIGHT LAUNCH prints "start" (milliseconds from LAUNCH, a count of the steady clock taken before
// the process was started, to the first frame shown) and "peak" (the most memory it held, in millions of bytes).

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int FRAMES = 30;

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

} // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "Usage: plain_window WIDTHxHEIGHT LAUNCH\n");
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

    for (int frame = 0; frame < FRAMES; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0)
            std::printf("start %f\n", std::chrono::duration<double, std::milli>(SteadyClock::now() - launch).count());
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("peak %f\n", peakMegabytes());
    return EXIT_SUCCESS;
}
