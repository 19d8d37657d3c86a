#include "platform/runtime/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

namespace hd {

bool isOpenableUrl(std::string_view url) {
    constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "mailto:"};
    const auto beginsWith = [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return std::ranges::any_of(SCHEMES, beginsWith) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

bool openOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // The opener may stay for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace hd
