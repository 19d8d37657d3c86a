#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/RuntimeOptions.h"

namespace hd {

class Fonts;
class Image;
class Screen;

/// The device as the game sees it. It owns the scheduler, the random source, the juggler, the audio, the fonts and the
/// stage, runs the frames, and tells of the application's life. Build it first, then the application, then call run().
///
/// A frame is: timers and results from workers, ENTER_FRAME, the juggler, Stage::VALIDATE, destruction of what was
/// removed, drawing. In the background only the first goes on.
class Runtime : public EventDispatcher, public Instance<Runtime> {
public:
    /// Raised at launch, after INVOKE, and on every return from the background.
    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};
    static constexpr Event<> EXITING{"exiting"};
    /// Raised at launch with the launch arguments.
    static constexpr Event<std::vector<std::string>> INVOKE{"invoke"};
    /// The message of an exception that nothing else caught. It is logged, and the application carries on.
    static constexpr Event<std::string> UNCAUGHT_ERROR{"uncaughtError"};

    struct FrameCost {
        Seconds work{};
        Seconds drawing{};
        int drawCalls = 0;
    };
    /// Raised by run() when a frame has been shown.
    static constexpr Event<FrameCost> FRAME_SHOWN{"frameShown"};

    static constexpr int FRAME_RATE = 60;

    /// Throws std::runtime_error, with one line for the user, when there is no display or no OpenGL.
    explicit Runtime(RuntimeOptions options);
    ~Runtime() override;

    // For the application.

    Stage& stage() { return *stage_; }
    const DeviceFacts& device() const { return options_.device; }
    const std::filesystem::path& contentDirectory() const { return options_.contentDirectory; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }
    /// False in the background.
    bool active() const { return active_; }

    /// While this is off the stage keeps its size, and is scaled to fit the window. It is on at first.
    void setAutoOrients(bool on);

    /// Opens an http, https or mailto address in the system's browser or mail program.
    void openUrl(const std::string& url) { openUrl(url, *this, {}); }
    /// The same, and `done` learns between two frames whether that worked. A program that is still starting after a
    /// few seconds counts as having opened the address.
    void openUrl(const std::string& url, const Owner& owner, std::function<void(bool opened)> done);
    /// Reads a file on a worker; `done` is given nothing when it cannot be read.
    void readFile(const Owner& owner, const std::filesystem::path& file,
                  std::function<void(std::optional<std::string>)> done);

    /// Exits when the present frame is over.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // For whoever drives it.

    /// launch(), frames until the window is closed or quit() is called, then shutDown().
    void run();
    /// Raises INVOKE and ACTIVATE.
    void launch();
    /// Runs one frame without drawing it.
    void step();
    /// Raises EXITING and empties the stage, so that the application can be destroyed.
    void shutDown();

    /// Draws the window as it is now; only `part` of it, in whole pixels, when one is given.
    Bitmap screenshot(std::optional<Rect> part = {});
    /// How many draw calls the stage takes as it is now.
    int countDrawCalls();

    // What the device does to the application.

    void setActive(bool active);
    void resizeWindow(Size size);
    void pressKey(const KeyPress& press);
    void loseGpuContext();
    /// Runs `action`, and turns what it throws into UNCAUGHT_ERROR.
    void catchErrors(const std::function<void()>& action);

private:
    /// Begins to decode the splash of the options for a stage of that size. Throws std::runtime_error when the file
    /// is no picture.
    void decodeSplash(Size stage);
    std::int64_t stepsDue() const;
    void waitForStep(std::int64_t step) const;
    void catchUp();
    void trimMemory();
    void runFrame(std::int64_t steps);
    void validate();
    void show(Seconds work);
    void fitStage();
    void clearStage();

    RuntimeOptions options_;
    std::chrono::steady_clock::time_point launchTime_ = std::chrono::steady_clock::now();
    Scheduler scheduler_;
    SharedRandom random_;
    std::unique_ptr<Image> splash_; ///< until run() shows it
    Size splashStage_;              ///< for which it is decoded
    std::unique_ptr<Screen> screen_;
    Audio audio_;
    std::unique_ptr<Fonts> fonts_;
    Juggler juggler_;
    std::unique_ptr<Stage> stage_;
    std::int64_t steps_ = 0; ///< sixtieths of a second since the launch
    bool active_ = true;
    bool autoOrients_ = true;
    bool quitting_ = false;
    Milliseconds nextTrim_{};
};

inline Runtime& runtime() {
    return Runtime::instance();
}

} // namespace hd
