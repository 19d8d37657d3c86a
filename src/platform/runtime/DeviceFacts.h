#pragma once

#include <string>

namespace hd {

/// What the game may know of the device that it runs on.
struct DeviceFacts {
    /// The facts of this computer.
    static DeviceFacts detect();

    /// Maker and platform; that of a phone or tablet contains "Android", "iOS" or "Amazon".
    std::string manufacturer = "Desktop Linux";
    /// The operating system's name and version.
    std::string os = "Linux";
    std::string cpuArchitecture = "x86_64";
    /// The user's language, such as "de".
    std::string language = "en";
    double screenDpi = 96;
};

} // namespace hd
