/*
 * Drives a Runtime frame by frame and turns a test's gestures, keys and queries into calls on its
 * stage. Touches, keys and text go through input(), and most gestures then run frames so that the
 * application can react. Queries walk the display tree from the lowest object to the topmost and
 * leave out what is hidden, while find(), get() and shownTexts() also leave out what is clipped
 * away. Sounds, links and errors are gathered by listeners that switchOn() attaches to each new
 * runtime, and these lists carry on across a restart().
 */
#include "support/TestDevice.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace hd {
namespace {

std::filesystem::path makeTemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "hauntdash-test-XXXXXX";
    // mkdtemp() replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder.");
    return pattern;
}

// Rounds up, but takes off a little first so that floating-point noise does not cost a frame:
// 18.0000000001 gives 18 frames, 18.2 gives 19.
int framesIn(Seconds time) {
    return static_cast<int>(std::ceil(time.count() * Runtime::FRAME_RATE - 1e-6));
}

// Parents come before their children and earlier siblings before later ones, which is the order of
// drawing. A hidden object ends the walk for everything inside it.
void collectVisible(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (!object.visible() || object.alpha() == 0)
        return;
    found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (DisplayObject* child : sprite->children())
            collectVisible(*child, found);
    }
}

/// The part of an object's bounds that neither the screen's edges nor its ancestors' clipping cut off.
Rect exposedBounds(const DisplayObject& object) {
    // On a stage 1280 wide, an object from x = 1200 to 1400 keeps 1200 to 1280, so a tap on it
    // lands at 1240 and not at its own middle, 1300, off the screen.
    Rect exposed = object.globalBounds().intersection(Rect::of(Stage::instance().stageSize()));
    for (const Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        // A clip rectangle is in its ancestor's own coordinates and must be brought to the stage's
        // before the two can be intersected.
        if (ancestor->clipRect())
            exposed = exposed.intersection(ancestor->globalTransform().apply(*ancestor->clipRect()));
    }
    return exposed;
}

} // namespace

TestDevice::TestDevice(DeviceOptions options) : options_(std::move(options)) {
    // Tests run side by side, so software OpenGL need not take every core for each.
    setenv("LP_NUM_THREADS", "2", 0);
    // temporaryDirectory_ is set only for a folder made here, so the destructor never deletes one
    // that the test passed in. The path also goes into the options, where a restart finds it
    // again.
    if (options_.dataDirectory.empty())
        options_.dataDirectory = temporaryDirectory_ = makeTemporaryDirectory();
    switchOn();
}

TestDevice::~TestDevice() {
    // Quitting comes first, so that errors raised during the shutdown are still reported and
    // nothing uses the data folder when it is removed.
    quit();
    for (const std::string& error : errors_)
        ADD_FAILURE() << "Uncaught error: " << error;
    if (!temporaryDirectory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDirectory_, ignored);
    }
}

void TestDevice::switchOn() {
    auto opener = [this](const std::string& url) {
        openedLinks_.push_back(url);
        return true;
    };
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .mode = options_.realTime ? RuntimeOptions::Mode::RealTime : RuntimeOptions::Mode::Virtual,
        .windowSize = options_.screen,
        .arguments = options_.arguments,
        .contentDirectory = options_.contentDirectory.empty() ? HAUNTDASH_BAKED_DIR : options_.contentDirectory,
        .dataDirectory = options_.dataDirectory,
        .device = options_.facts,
        .seed = options_.seed,
        .date = options_.realTime ? std::nullopt : std::optional(options_.date),
        .urlOpener = options_.desktopLinks ? nullptr : std::function<bool(const std::string&)>(opener),
    });
    runtime_->addEventListener(Runtime::UNCAUGHT_ERROR, this,
                               [this](const std::string& error) { errors_.push_back(error); });
    audio().addEventListener(Audio::EFFECT_STARTED, this,
                             [this](const Audio::Playback& effect) { soundsPlayed_.push_back(effect.file.stem()); });
}

// Does nothing when already switched off, so the destructor and restart() can call it at any time.
void TestDevice::quit() {
    if (!runtime_)
        return;
    // The order matters: the application is still there during the shutdown, the date is read
    // while the scheduler exists, and the application goes before the runtime it runs on. Keeping
    // the date lets virtual time go on after a restart where it stopped.
    runtime_->shutDown();
    options_.date = scheduler().date();
    application_.reset();
    runtime_.reset();
    fingers_.clear();
}

void TestDevice::restart() {
    quit();
    switchOn();
}

void TestDevice::minimise() {
    runtime_->setActive(false);
}

void TestDevice::restore() {
    runtime_->setActive(true);
}

void TestDevice::resize(Size screen) {
    // The frame afterwards gives the application a chance to lay itself out for the new size.
    runtime_->resizeWindow(screen);
    advanceFrames();
}

void TestDevice::loseGpuContext() {
    runtime_->loseGpuContext();
}

void TestDevice::advanceFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        runtime_->step();
}

void TestDevice::advance(Seconds time) {
    if (!options_.realTime)
        return advanceFrames(framesIn(time));
    // A step that comes late runs several frames.
    for (const Seconds end = scheduler().now() + time; scheduler().now() < end;)
        advanceFrames();
}

// The condition is checked before the time, so one that already holds costs no frame, and one that
// comes true in the very last frame still counts.
bool TestDevice::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds end = scheduler().now() + limit;
    while (!condition()) {
        if (scheduler().now() >= end)
            return false;
        advanceFrames();
    }
    return true;
}

// The position is remembered because release() takes none: a finger is lifted where it was last
// put.
void TestDevice::press(Point position, int finger) {
    fingers_[finger] = position;
    input([&] { stage().touches().begin(finger, position); });
}

void TestDevice::moveTo(Point position, int finger) {
    fingers_[finger] = position;
    input([&] { stage().touches().move(finger, position); });
}

void TestDevice::release(int finger) {
    input([&] { stage().touches().end(finger, fingers_[finger]); });
}

void TestDevice::tap(Point position, int finger) {
    press(position, finger);
    advanceFrames();
    release(finger);
    advanceFrames();
}

void TestDevice::tap(const DisplayObject& object, int finger) {
    // Aims at the part that can be seen, so an object half scrolled out of its list is still hit.
    // One that is wholly cut off throws before any touch is sent.
    const Rect exposed = exposedBounds(object);
    if (exposed.empty())
        throw std::runtime_error("What is to be tapped is not on the screen.");
    tap(exposed.center(), finger);
}

void TestDevice::tap(std::string_view nameOrText, int finger) {
    tap(get(nameOrText), finger);
}

void TestDevice::drag(Point from, Point to, Seconds duration, int finger) {
    slide(from, to, duration, finger);
    advance(0.25s);
    release(finger);
    advanceFrames();
}

void TestDevice::flick(Point from, Point to, Seconds duration, int finger) {
    slide(from, to, duration, finger);
    release(finger);
    advanceFrames();
}

// Leaves the finger down; drag() and flick() differ in what they do before lifting it.
void TestDevice::slide(Point from, Point to, Seconds duration, int finger) {
    press(from, finger);
    // At least one frame, so a duration of zero still reaches `to` and nothing is divided by zero.
    const int frames = std::max(framesIn(duration), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        advanceFrames();
        // Each point is worked out from the start, so errors do not add up and the last one is
        // exactly `to`: from 0 to 100 in 4 frames gives 25, 50, 75 and 100. No frame follows the
        // last move, so a flick ends while still in motion.
        moveTo(from + (to - from) * frame / frames, finger);
    }
}

void TestDevice::turnWheel(Point position, double notches) {
    input([&] { stage().touches().turnWheel(position, {0, notches}); });
    advanceFrames();
}

void TestDevice::pressKey(Key key, bool shift) {
    input([&] { runtime_->pressKey({key, shift}); });
    advanceFrames();
}

void TestDevice::type(std::string_view text) {
    // The whole text arrives as a single event, not letter by letter.
    if (Keyboard& keyboard = stage().keyboard(); keyboard.textInputActive())
        input([&] { keyboard.dispatchEvent(Keyboard::TEXT_INPUT, std::string(text)); });
    advanceFrames();
}

void TestDevice::compose(std::string_view text) {
    if (Keyboard& keyboard = stage().keyboard(); keyboard.textInputActive())
        input([&] { keyboard.dispatchEvent(Keyboard::COMPOSITION, {std::string(text)}); });
    advanceFrames();
}

// While the device is minimised, input is dropped, as a player could not give any. Callers run
// their frames all the same.
void TestDevice::input(const std::function<void()>& action) {
    if (runtime_->active())
        runtime_->catchErrors(action);
}

DisplayObject* TestDevice::find(std::string_view nameOrText) {
    const std::vector<DisplayObject*> objects = shownObjects();
    // Searches from the top down, so a dialog's "OK" is found before one beneath it, and a label
    // before a parent that has the same text. An object covered by another still counts as found.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), [&](const DisplayObject* object) {
        return (object->name() == nameOrText || object->shownText() == nameOrText) && !exposedBounds(*object).empty();
    });
    return found == objects.rend() ? nullptr : *found;
}

DisplayObject& TestDevice::get(std::string_view nameOrText) {
    DisplayObject* found = find(nameOrText);
    if (!found)
        throw std::runtime_error(fmt::format(R"("{}" is not on the screen, which shows {})", nameOrText, shownTexts()));
    return *found;
}

std::vector<DisplayObject*> TestDevice::shownObjects() {
    std::vector<DisplayObject*> found;
    collectVisible(stage(), found);
    // The native layer lies over the stage, so its objects come last and count as topmost.
    collectVisible(stage().nativeLayer(), found);
    return found;
}

std::vector<std::string> TestDevice::shownTexts() {
    std::vector<std::string> texts;
    for (const DisplayObject* object : shownObjects()) {
        if (std::string text = object->shownText(); !text.empty() && !exposedBounds(*object).empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

std::filesystem::path TestDevice::saveScreenshot(std::string_view name) {
    const std::filesystem::path folder = HAUNTDASH_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / fmt::format("{}.png", name);
    screenshot().savePng(file);
    return file;
}

std::string TestDevice::music() const {
    return audio().music().stem();
}

void TestDevice::finishMusic() {
    // Bypasses input(), so the music can also end while the device is minimised.
    runtime_->catchErrors([] { audio().finishMusic(); });
}

} // namespace hd

// Keeps the OpenGL driver loaded. Once it is unloaded, what its globals still point to looks like leaks of ours.
extern "C" int dlclose(void*) noexcept {
    // Zero is how dlclose() reports success, so callers carry on as if the library were closed.
    return 0;
}
