#include "platform/runtime/Runtime.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/text/Fonts.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/Links.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Window.h"

#include <malloc.h>

#include <thread>

namespace hd {
namespace {

using Mode = RuntimeOptions::Mode;
using SteadyClock = std::chrono::steady_clock;

constexpr Seconds FRAME{1.0 / Runtime::FRAME_RATE};
/// How many frames may run without being drawn, to keep 60 a second on a slow machine.
constexpr std::int64_t MOST_FRAMES_AT_ONCE = 4;
constexpr Milliseconds BACKGROUND_PAUSE = 50ms;
/// Blocks of this size go straight back to the system: decoded sounds, small atlases, the files read. Left to itself,
/// the C library raises that limit once it has seen pictures, and then keeps their memory after they are freed.
constexpr int LARGE_ALLOCATION = 256 << 10;
/// The C library's pools of memory: the main thread's and one that all other threads share. A pool for each worker kept
/// what its decoding had freed apart from every other, so that none of it was taken again.
constexpr int MEMORY_POOLS = 2;
/// How often smaller blocks that are free go back to the system. Loading frees many of them in the workers' pool and
/// between blocks still in use, where the C library would keep them.
constexpr Milliseconds TRIM_INTERVAL = 1s;
/// An opener that waits for the mail program or browser that it started keeps the answer back for as long as that
/// program runs: by then the program has the address.
constexpr Milliseconds OPENER_PATIENCE = 5s;
/// In pixels of the splash picture.
constexpr double SPLASH_MARGIN = 2;
/// How much further, in pixels of the splash picture, its part may reach to end on whole pixels of the screen.
constexpr double SPLASH_SEARCH = 16;

Milliseconds timeOfStep(std::int64_t step) {
    return std::chrono::round<Milliseconds>(FRAME * step);
}

std::function<Date()> calendarFrom(std::optional<Date> launchDate) {
    if (!launchDate)
        return {};
    return [launchDate] { return *launchDate + scheduler().now(); };
}

/// Sets how the C library keeps memory before the window, the renderer and the workers take any of it.
RuntimeOptions keepingMemoryLean(RuntimeOptions options) {
    mallopt(M_ARENA_MAX, MEMORY_POOLS);
    mallopt(M_MMAP_THRESHOLD, LARGE_ALLOCATION);
    return options;
}

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(keepingMemoryLean(std::move(options))), scheduler_(calendarFrom(options_.date)),
      random_(options_.seed ? *options_.seed : Random::freshSeed()),
      screen_(std::make_unique<Screen>(options_, [this](Size stage) { decodeSplash(stage); })),
      audio_(options_.mode == Mode::Desktop ? Audio::Output::Device : Audio::Output::Silent),
      fonts_(std::make_unique<Fonts>(options_.contentDirectory / "fonts")),
      stage_(std::make_unique<Stage>(screen_->stageSize(), *screen_)) {
    // The stage was foreseen before the window opened, but a screen of many pixels to a point can make it larger.
    if (splash_ && splashStage_ != screen_->stageSize())
        decodeSplash(screen_->stageSize());
    nextTrim_ = TRIM_INTERVAL;
    if (options_.mode == Mode::Desktop)
        options_.device.screenDpi = screen_->window().dotsPerInch().value_or(options_.device.screenDpi);
}

Runtime::~Runtime() {
    clearStage();
}

void Runtime::setAutoOrients(bool on) {
    // Not at once: whoever switches it on does not expect to be laid out anew from inside the call.
    if (on && !autoOrients_)
        scheduler_.after(*this, 0ms, [this] { fitStage(); });
    autoOrients_ = on;
}

void Runtime::openUrl(const std::string& url, const Owner& owner, std::function<void(bool opened)> done) {
    // Whichever comes first answers: the opener's end, or the patience running out.
    const auto answer = std::make_shared<std::function<void(bool)>>();
    if (done)
        *answer = owner.guard(std::move(done));
    const auto tell = [answer](bool opened) {
        if (const auto callback = std::exchange(*answer, {}))
            callback(opened);
    };
    const bool isStorePage = url.starts_with("market://") && device().manufacturer.find("Android") != std::string::npos;
    const bool openable = isOpenableUrl(url) || isStorePage;
    if (!openable || options_.urlOpener) {
        const bool opened = openable && options_.urlOpener(url);
        return scheduler_.after(owner, 0ms, [tell, opened] { tell(opened); });
    }
    scheduler_.after(owner, OPENER_PATIENCE, [tell] { tell(true); });
    openOnDesktop(url,
                  [mailbox = scheduler_.mailbox(), tell](bool opened) { mailbox([tell, opened] { tell(opened); }); });
}

void Runtime::readFile(const Owner& owner, const std::filesystem::path& file,
                       std::function<void(std::optional<std::string>)> done) {
    scheduler_.inBackground(
        owner, [file] { return readWholeFile(file); }, std::move(done));
}

// As the window begins to open, which takes about as long as the decoding.
void Runtime::decodeSplash(Size screen) {
    const std::filesystem::path& picture = options_.splash;
    if (options_.mode != Mode::Desktop || picture.empty())
        return;
    splashStage_ = screen;
    const Size whole = Bitmap::measure(picture);
    const double zoom = std::max(screen.width / whole.width, screen.height / whole.height);
    // The picture is decoded at the size shown. Its corner lies on a whole pixel of the screen, and so, as nearly as
    // the picture's own pixels allow, do the edges of the part decoded: the GPU then draws that part pixel for pixel,
    // and need not blur it by taking each pixel from between two.
    const Point origin{std::round((screen.width - whole.width * zoom) / 2),
                       std::round((screen.height - whole.height * zoom) / 2)};
    const auto offGrid = [zoom](double pixels) { return std::abs(pixels * zoom - std::round(pixels * zoom)); };
    // What the edges of the screen cut off is not decoded, but for the pixels beside the edge that the filter and the
    // decoder's smoothing of colours look at. The part begins on even pixels, as the decoder wants.
    const auto edges = [&](double cut, double shownSide, double wholeSide) {
        double from = 2 * std::floor((std::floor(cut / zoom) - SPLASH_MARGIN) / 2);
        for (double other = from - 2; other >= std::max(0.0, from - SPLASH_SEARCH); other -= 2)
            from = offGrid(other) < offGrid(from) ? other : from;
        double to = std::ceil((cut + shownSide) / zoom) + SPLASH_MARGIN;
        for (double other = to + 1; other <= std::min(wholeSide, to + SPLASH_SEARCH); ++other)
            to = offGrid(other - from) < offGrid(to - from) ? other : to;
        return std::pair{from, to};
    };
    const auto [left, right] = edges(-origin.x, screen.width, whole.width);
    const auto [top, bottom] = edges(-origin.y, screen.height, whole.height);
    splash_ = std::make_unique<Image>(Texture::fromFilePart(picture, Rect::between(left, top, right, bottom), zoom));
    splash_->setScale(zoom);
    splash_->setPosition(origin);
}

void Runtime::run() {
    if (const std::unique_ptr<Image> splash = std::move(splash_))
        screen_->show(*splash);
    launch();
    EventPump events(*this, *screen_);
    // The first frame is the step that is due now rather than the next: it need not wait up to a sixtieth of a second.
    steps_ = std::max<std::int64_t>(stepsDue() - 1, 0);
    while (!quitting_) {
        if (active_)
            waitForStep(steps_ + 1);
        else
            std::this_thread::sleep_for(BACKGROUND_PAUSE);

        const auto began = SteadyClock::now();
        const bool wasActive = active_;
        events.pump();
        if (!active_ || !wasActive)
            steps_ = std::max(steps_, stepsDue() - 1);
        catchUp();
        if (active_)
            show(SteadyClock::now() - began);
    }
    shutDown();
}

void Runtime::launch() {
    catchErrors([&] { dispatchEvent(INVOKE, options_.arguments); });
    catchErrors([&] { dispatchEvent(ACTIVATE); });
}

void Runtime::step() {
    if (options_.mode == Mode::Virtual) {
        scheduler_.waitForWorkers();
        runFrame(1);
    } else {
        waitForStep(steps_ + 1);
        catchUp();
    }
}

void Runtime::shutDown() {
    catchErrors([&] { dispatchEvent(EXITING); });
    clearStage();
}

Bitmap Runtime::screenshot(std::optional<Rect> part) {
    validate();
    return screen_->capture(*stage_, part);
}

int Runtime::countDrawCalls() {
    validate();
    return screen_->countDrawCalls(*stage_);
}

void Runtime::setActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    if (!active)
        catchErrors([&] { stage_->touches().cancelAll(); });
    catchErrors([&] { dispatchEvent(active ? ACTIVATE : DEACTIVATE); });
}

void Runtime::resizeWindow(Size size) {
    if (Rect::of(size).empty())
        return;
    screen_->resize(size);
    catchErrors([&] { fitStage(); });
}

void Runtime::pressKey(const KeyPress& press) {
    if (!stage_->keyboard().press(press) && press.key == Key::Back)
        quit();
}

void Runtime::loseGpuContext() {
    screen_->loseContext();
}

void Runtime::catchErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logError("Uncaught error: {}", error.what());
        try {
            dispatchEvent(UNCAUGHT_ERROR, error.what());
        } catch (const std::exception& second) {
            logError("And another in reporting it: {}", second.what());
        }
    }
}

std::int64_t Runtime::stepsDue() const {
    return static_cast<std::int64_t>((SteadyClock::now() - launchTime_) / FRAME);
}

void Runtime::waitForStep(std::int64_t step) const {
    std::this_thread::sleep_until(launchTime_ + std::chrono::ceil<std::chrono::microseconds>(FRAME * step));
}

// After a longer stall one frame stands for all those that are left out, so that no time is lost.
void Runtime::catchUp() {
    const std::int64_t due = stepsDue();
    while (steps_ < due && !quitting_)
        runFrame(std::max<std::int64_t>(due - steps_ - (MOST_FRAMES_AT_ONCE - 1), 1));
}

void Runtime::runFrame(std::int64_t steps) {
    steps_ += steps;
    catchErrors([&] { scheduler_.advanceTo(timeOfStep(steps_)); });
    catchErrors([&] { audio_.update(); });
    if (active_) {
        catchErrors([&] { scheduler_.enterFrame(FRAME * steps); });
        catchErrors([&] { juggler_.advance(FRAME * steps); });
        validate();
        trimMemory();
    }
    scheduler_.endFrame();
}

// On a worker, as it takes a fraction of a millisecond.
void Runtime::trimMemory() {
    if (scheduler_.now() < nextTrim_)
        return;
    nextTrim_ = scheduler_.now() + TRIM_INTERVAL;
    scheduler_.inBackground(
        *this, [] { return malloc_trim(0); }, [](int) {});
}

void Runtime::validate() {
    catchErrors([&] { stage_->dispatchEvent(Stage::VALIDATE); });
}

void Runtime::show(Seconds work) {
    catchErrors([&] {
        const auto began = SteadyClock::now();
        const int drawCalls = screen_->show(*stage_);
        dispatchEvent(FRAME_SHOWN, {work, SteadyClock::now() - began, drawCalls});
    });
}

void Runtime::fitStage() {
    if (!autoOrients_)
        return;
    screen_->fitStage();
    stage_->resize(screen_->stageSize());
}

void Runtime::clearStage() {
    catchErrors([&] {
        stage_->removeChildren();
        stage_->nativeLayer().removeChildren();
    });
    scheduler_.endFrame();
}

} // namespace hd
