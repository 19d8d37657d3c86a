#pragma once

#include "platform/display/Geometry.h"

#include <chrono>
#include <filesystem>
#include <string_view>

namespace hd {

/// The windows of the runs. The small one takes the 1024 set of pictures, the other the 2048 set.
inline constexpr Size SCREEN{1280, 800};
inline constexpr Size SMALL_SCREEN{1024, 640};

/// Makes one of the measurements, each of which needs a process of its own, and prints its figures as lines of
/// "name value". The runs are "start", "tap", "scenes", "small", "calls", "games", "ranking" and "chat".
void makeRun(std::string_view run, std::chrono::steady_clock::time_point processStart,
             const std::filesystem::path& dataDirectory);

} // namespace hd
