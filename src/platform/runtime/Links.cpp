/*
 * Checks addresses and hands them to xdg-open as a child process. The check and the opening are
 * separate: openOnDesktop does not call isOpenableUrl, so its caller must decide first what may be
 * opened. A detached thread waits for the child and then reports how it ended.
 */
#include "platform/runtime/Links.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

namespace hd {

namespace {

/// What the opener is given in place of the terminal.
class QuietStreams {
public:
    QuietStreams() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions_, stream, "/dev/null", O_WRONLY, 0);
    }
    ~QuietStreams() { posix_spawn_file_actions_destroy(&actions_); }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// Gives the log something to name without the rest of the address: "mailto:ann@host" becomes
// "mailto". Without a colon the whole string comes back.
std::string_view schemeOf(std::string_view url) {
    return url.substr(0, url.find(':'));
}

} // namespace

bool isOpenableUrl(std::string_view url) {
    constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "mailto:"};
    const auto beginsWith = [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return std::ranges::any_of(SCHEMES, beginsWith) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

void openOnDesktop(const std::string& url, std::function<void(bool opened)> done) {
    std::string program = "xdg-open";
    std::string address = url;
    // The interface wants writable strings, hence the local copies; the null pointer ends the
    // list.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    const QuietStreams streams;
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so anything but 0 is a failure.
    if (posix_spawnp(&child, program.c_str(), streams.get(), nullptr, arguments.data(), environ) != 0) {
        logWarning("There is no {} to open links with", program);
        return done(false);
    }
    // The thread outlives this call, so it owns copies of what it needs and refers to nothing on
    // the stack.
    std::thread([child, scheme = std::string(schemeOf(url)), done = std::move(done)] {
        int status = 0;
        pid_t ended = 0;
        // A signal can interrupt the wait, which then starts again. Waiting also clears the ended
        // child from the process table.
        do
            ended = waitpid(child, &status, 0);
        while (ended < 0 && errno == EINTR);
        // A child killed by a signal has no exit status and counts as a failure.
        const bool opened = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened)
            logWarning("The desktop could not open a {} address", scheme);
        done(opened);
    }).detach();
}

} // namespace hd
