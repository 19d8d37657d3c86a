#pragma once

#include "platform/core/Time.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/DeviceFacts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// What a runtime is given at launch.
struct RuntimeOptions {
    enum class Mode {
        /// A window, sound and the real clock; driven by Runtime::run().
        Desktop,
        /// Neither window nor sound, and every Runtime::step() is a sixtieth of a second. Work given to the workers
        /// is done by the next step, pictures are decoded only if drawn, and drawing happens only on request.
        Virtual,
        /// Like Virtual, but a step waits for the real clock: for talking to real servers.
        RealTime,
    };

    Mode mode = Mode::Desktop;
    std::string title;
    /// A picture for the window's icon, if any.
    std::filesystem::path icon;
    /// A picture that run() shows as it begins, zoomed to cover the stage, until the first frame; none if empty. It is
    /// decoded while the window opens. On the desktop only.
    std::filesystem::path splash;
    /// A resizable window of this size; without one, the whole screen.
    std::optional<Size> windowSize;
    /// The payload of the INVOKE event.
    std::vector<std::string> arguments;

    std::filesystem::path contentDirectory;
    std::filesystem::path dataDirectory;
    DeviceFacts device;
    /// Without one every run differs.
    std::optional<std::uint64_t> seed;
    /// The date at launch; without one, the system's calendar.
    std::optional<Date> date;
    /// Takes the place of the system's browser and mail program.
    std::function<bool(const std::string& url)> urlOpener;
};

} // namespace hd
