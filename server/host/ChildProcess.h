#pragma once

#include "platform/core/Time.h"
#include "server/common/Files.h"

#include <sys/types.h>

#include <vector>

namespace hd::server {

/// Another program, with lines going to its standard input and coming from its standard output. It is killed when this
/// object goes, or the thread that started it.
class ChildProcess {
public:
    /// The command starts with the program's path. `environment` holds "NAME=value" texts that override ours.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }
    /// Nothing at the end of the output, or when the program stays silent for longer than the patience.
    std::optional<std::string> readLine(std::optional<Milliseconds> patience = std::nullopt);
    /// A line to a program that has ended is dropped.
    void writeLine(const std::string& line) const;
    void signal(int number) const;
    /// Waits for the end, and returns the exit status, or 128 plus the number of the fatal signal.
    int wait();

private:
    std::optional<Descriptor> socket_;
    pid_t id_ = 0;
    std::string unread_;
};

} // namespace hd::server
