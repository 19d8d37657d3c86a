#pragma once

#include "platform/runtime/Runtime.h"

#include <string_view>

namespace hd {

struct DeviceOptions {
    Size screen{1280, 800};
    std::uint64_t seed = 1;
    DeviceFacts facts;
    std::vector<std::string> arguments;
    /// The date at the first launch. On the real clock the date is the system's.
    Date date = std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + 12h;
    /// Frames follow the real clock, for tests that talk to a server.
    bool realTime = false;
    /// Without one, a temporary folder that goes with the device.
    std::filesystem::path dataDirectory;
    /// Without one, the baked content of this build.
    std::filesystem::path contentDirectory;
    /// Links go to the desktop's opener, not to openedLinks().
    bool desktopLinks = false;
};

/// A device in a test's hands: it runs the platform on a virtual clock, and does and sees what a player would.
/// Only one is switched on at a time. An uncaught error fails the test unless takeErrors() collects it.
///
///     TestDevice device;
///     device.launch<Hauntdash>();      // or put something on device.stage()
///     device.advance(3s);
///     device.tap("Options");
///     EXPECT_TRUE(device.find("Language"));
class TestDevice : public Owner {
public:
    explicit TestDevice(DeviceOptions options = {});
    ~TestDevice() override;

    Runtime& runtime() { return *runtime_; }
    Stage& stage() { return runtime_->stage(); }
    /// Changes apply from the next restart().
    DeviceOptions& options() { return options_; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }

    // Life.

    /// Builds an application, which lives until quit(), and raises INVOKE and ACTIVATE.
    template <class Application, class... Args>
    Application& launch(Args&&... args) {
        auto application = std::make_shared<Application>(std::forward<Args>(args)...);
        application_ = application;
        runtime_->launch();
        return *application;
    }
    /// Exits as closing the window does, and destroys the application and the runtime.
    void quit();
    /// Quits if need be and switches on again with the same data folder, ready for launch().
    void restart();
    /// Whether the application has asked to exit, as Back does when nobody takes it.
    bool quitRequested() const { return runtime_->quitting(); }

    void minimise();
    void restore();
    void resize(Size screen);
    void loseGpuContext();

    // Time.

    void advanceFrames(int frames = 1);
    /// Rounded up to whole frames.
    void advance(Seconds time);
    /// Runs frames until `condition` holds; false if it still does not after `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    // Fingers, at points of the stage. These three take no time.

    void press(Point position, int finger = 0);
    void moveTo(Point position, int finger = 0);
    void release(int finger = 0);

    /// Presses, runs a frame, releases and runs another.
    void tap(Point position, int finger = 0);
    /// Taps the middle of the object, and so whatever lies on top there.
    void tap(const DisplayObject& object, int finger = 0);
    /// Taps what find() gives; throws when that is nothing.
    void tap(std::string_view nameOrText, int finger = 0);
    /// Moves at an even pace and rests before letting go, so that nothing glides on.
    void drag(Point from, Point to, Seconds duration = 0.3s, int finger = 0);
    /// Moves quickly and lets go in motion.
    void flick(Point from, Point to, Seconds duration = 0.1s, int finger = 0);
    /// Positive notches scroll down.
    void turnWheel(Point position, double notches);

    // Keys. Each runs one frame afterwards.

    void pressKey(Key key, bool shift = false);
    /// Has no effect unless a text field has the focus.
    void type(std::string_view text);
    void compose(std::string_view text);

    // What is on the screen.

    /// The topmost shown object on the screen with this name or text, or null. Alpha 0 counts as not shown.
    DisplayObject* find(std::string_view nameOrText);
    /// Like find(), but throws, listing the texts that are shown, when there is nothing.
    DisplayObject& get(std::string_view nameOrText);
    /// All shown objects of a class, from the lowest to the topmost.
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        for (DisplayObject* object : shownObjects()) {
            if (auto* match = dynamic_cast<T*>(object))
                found.push_back(match);
        }
        return found;
    }
    /// The topmost shown object of a class, or null.
    template <class T>
    T* find() {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    std::vector<DisplayObject*> shownObjects();
    std::vector<std::string> shownTexts();

    /// Of the whole window, or of `part` of it, in whole pixels.
    Bitmap screenshot(std::optional<Rect> part = {}) { return runtime_->screenshot(part); }
    /// Draws the whole screen; for several pixels, take one screenshot().
    Rgb pixelAt(int x, int y) { return screenshot().at(x, y).rgb(); }
    /// Writes `name`.png into the build's "screenshots" folder and returns its path.
    std::filesystem::path saveScreenshot(std::string_view name);
    int drawCalls() { return runtime_->countDrawCalls(); }

    // What else has happened.

    /// The effects started so far, by their file names without the extension.
    std::vector<std::string>& soundsPlayed() { return soundsPlayed_; }
    /// The name of the piece that plays, or nothing. It ends only by finishMusic().
    std::string music() const;
    void finishMusic();

    std::vector<std::string>& openedLinks() { return openedLinks_; }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    void switchOn();
    void slide(Point from, Point to, Seconds duration, int finger);
    void input(const std::function<void()>& action);

    DeviceOptions options_;
    std::filesystem::path temporaryDirectory_;
    std::unique_ptr<Runtime> runtime_;
    std::shared_ptr<void> application_;
    std::map<int, Point> fingers_;
    std::vector<std::string> soundsPlayed_;
    std::vector<std::string> openedLinks_;
    std::vector<std::string> errors_;
};

} // namespace hd
