/*
 * Starts a program with one end of a socket pair as both its input and its output, and exchanges
 * lines over the other end. The constructor prepares all memory before it forks, because the child
 * may only make system calls until it becomes the program. `id_` is nonzero while there is a child
 * to wait for; `signal`, `wait` and the destructor go by it.
 */
#include "server/host/ChildProcess.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <system_error>

namespace hd::server {

namespace {

constexpr int COULD_NOT_START = 127;
constexpr int KILLED_BY_SIGNAL = 128;

// The pointers lead into the texts themselves, so neither the vector nor its strings may change
// while they are in use. `execve` finds the end by the null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void inheritVariables(std::vector<std::string>& environment) {
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view own = *variable;
        const auto overrides = [&](const std::string& given) {
            // The comparison includes the "=": a given "PATH=/opt" replaces our "PATH=/bin", but
            // leaves "PATHS=x" alone.
            return given.starts_with(own.substr(0, own.find('=') + 1));
        };
        if (std::ranges::none_of(environment, overrides))
            environment.emplace_back(own);
    }
}

/// Runs between fork and exec, where nothing may allocate.
[[noreturn]] void becomeProgram(pid_t parent, int socket, char* const* arguments, char* const* environment) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setsid(); // a Ctrl-C at the terminal is for the parent to act on
    // If the parent died before `prctl` took effect, no signal will come; the child then has
    // another parent, and gives up here. `dup2` also makes copies that stay open across `execve`,
    // unlike the socket itself.
    if (getppid() == parent && dup2(socket, STDIN_FILENO) >= 0 && dup2(socket, STDOUT_FILENO) >= 0) {
        // Standard error is kept, so the program's complaints go where ours do.
        closefrom(STDERR_FILENO + 1);
        execve(arguments[0], arguments, environment);
    }
    _exit(COULD_NOT_START);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    // This may move the strings as the vector grows, so it must come before their pointers are
    // taken.
    inheritVariables(environment);
    const auto argumentPointers = pointersTo(command);
    const auto environmentPointers = pointersTo(environment);

    // If `socketpair` fails, these stay at -1, and the `Descriptor` below throws.
    std::array ends{-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    socket_.emplace(ends[0], "start " + command[0]);
    // The parent's copy closes when the constructor returns. If it stayed open, `readLine` would
    // never see the end of the output.
    const Descriptor childsEnd(ends[1], "start " + command[0]);

    const pid_t parent = getpid();
    id_ = fork();
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + command[0]);
    if (id_ == 0)
        becomeProgram(parent, childsEnd.get(), argumentPointers.data(), environmentPointers.data());
}

ChildProcess::~ChildProcess() {
    if (id_ != 0) {
        signal(SIGKILL);
        wait();
    }
}

std::optional<std::string> ChildProcess::readLine(std::optional<Milliseconds> patience) {
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == unread_.npos) {
        pollfd readable{.fd = socket_->get(), .events = POLLIN};
        // Each round waits for the full patience again, so a long line that arrives in pieces may
        // take longer in total.
        if (TEMP_FAILURE_RETRY(poll(&readable, 1, patience ? static_cast<int>(patience->count()) : -1)) <= 0)
            return std::nullopt;
        std::array<char, 16 * 1024> bytes;
        const ssize_t count = TEMP_FAILURE_RETRY(read(socket_->get(), bytes.data(), bytes.size()));
        if (count <= 0)
            return std::nullopt;
        unread_.append(bytes.data(), static_cast<std::size_t>(count));
    }
    std::string line = unread_.substr(0, end);
    // What follows the line break stays for the next call: after "a\nb" arrives, "a" is returned
    // and "b" waits for the rest of its line.
    unread_.erase(0, end + 1);
    return line;
}

void ChildProcess::writeLine(const std::string& line) const {
    socket_->write(line + '\n');
}

void ChildProcess::signal(int number) const {
    // `kill` with 0 would reach our own process group.
    if (id_ != 0)
        kill(id_, number);
}

int ChildProcess::wait() {
    int status = 0;
    if (id_ != 0)
        TEMP_FAILURE_RETRY(waitpid(id_, &status, 0));
    // Once the child has been waited for, the system may give its number to another process, which
    // must not get our signals. A second call returns 0.
    id_ = 0;
    // A program ended by `SIGKILL`, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_BY_SIGNAL + WTERMSIG(status);
}

} // namespace hd::server
