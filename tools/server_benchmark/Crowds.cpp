/*
 * Puts crowds of connections on the server and reads what they cost it and its chat process in
 * resident memory, as /proc gives it. The memory goals hold one crowd at a time, let it settle,
 * and compare with a figure taken before; the last look comes after the crowds are gone. The two
 * functions at the end instead keep a crowd alive around a measurement that the caller passes in.
 */
#include "Crowds.h"

#include "Flood.h"
#include "Goals.h"
#include "IdleLinks.h"
#include "platform/core/Codecs.h"
#include "server/common/Files.h"

#include <fmt/format.h>

#include <thread>

namespace hd {

namespace {

using namespace std::chrono_literals;

/// What the goals allow.
constexpr double MOST_KIB_PER_IDLE_CONNECTION = 30;
constexpr double MOST_KEPT_AFTER_A_FLOOD = 1.1;
constexpr auto TIME_TO_GIVE_BACK = 30s;
/// Before the figures are read: the server hands back what a flood of handshakes took within ten seconds of the last,
/// and closes an idle connection after thirty.
constexpr auto TIME_TO_SETTLE = 12s;
constexpr auto RECONNECTING_PAUSE = 50ms;

// A status file that can't be read counts as empty, so a process that has ended leads to the
// exception at the end, not to a figure of zero.
long residentKibOf(int processId) {
    const std::string status = server::readFile(fmt::format("/proc/{}/status", processId)).value_or("");
    constexpr std::string_view KEY = "VmRSS:";
    for (const std::string_view line : split(status, '\n')) {
        if (!line.starts_with(KEY))
            continue;
        // A line such as "VmRSS:   20480 kB" is cut to "20480 kB" and then to "20480".
        const std::string_view value = trim(line.substr(KEY.size()));
        return parseInt(value.substr(0, value.find(' '))).value_or(0);
    }
    throw std::runtime_error(fmt::format("Process {} has gone.", processId));
}

// The stream element is left open on purpose: in XMPP it stays open as long as the session does,
// and closing it would end the stream.
std::string streamHeader(const TestServer& server) {
    return fmt::format(
        "<?xml version='1.0'?><stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
        "to='{}' version='1.0'>",
        server.setting("HAUNTDASH_CHAT_HOST"));
}

/// Prosody's figures stand beside the goals, which are not its to keep: its garbage collector runs as tightly as its
/// settings allow by default, and its C library keeps what it frees.
void printProsodys(std::string_view what, double value, std::string_view unit) {
    fmt::print("  {:<64}{:>9.1f} {:<4} {}\n", fmt::format("Prosody's {}", what), value, unit, "no goal");
}

std::string mib(long kib) {
    return fmt::format("{:.1f} MiB", static_cast<double>(kib) / 1024);
}

} // namespace

int prosodyOf(const TestServer& server) {
    // Linux lists a child under the thread that started it, so every thread of the server is
    // looked through until one has a child whose number can be read.
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", server.processId()))) {
        if (const auto child = parseInt(trim(server::readFile(task.path() / "children").value_or(""))))
            return static_cast<int>(*child);
    }
    throw std::runtime_error("The server has no chat.");
}

Memory Memory::of(const TestServer& server) {
    return {residentKibOf(server.processId()), residentKibOf(prosodyOf(server))};
}

void MemoryGoals::measureIdleConnections(const std::vector<std::string>& addresses, int perAddress) {
    const int count = static_cast<int>(addresses.size()) * perAddress;
    // The one baseline for all three crowds below. Each block's braces end its crowd before the
    // next one opens, so that two are not held at once.
    const Memory before = Memory::of(server_);
    {
        IdleLinks links(server_.port(), addresses, perAddress);
        std::this_thread::sleep_for(TIME_TO_SETTLE);
        const int idle = links.idle();
        const long grown = Memory::of(server_).server - before.server;
        fmt::print("  {} of {} idle TLS connections open; the server grew from {} by {}\n", idle, count,
                   mib(before.server), mib(grown));
        // Divides by the links still open, not by those asked for, as closed ones would make the
        // figure look smaller. With 1000 open and 20000 KiB grown, it is 20 KiB each, within the
        // goal of 30.
        Goals::check("The server's memory for each idle TLS connection", static_cast<double>(grown) / idle,
                     MOST_KIB_PER_IDLE_CONNECTION, "KiB");
    }
    {
        // One that has not even begun its handshake is idle as well.
        const Flood silent(server_.port(), addresses, perAddress);
        std::this_thread::sleep_for(TIME_TO_SETTLE);
        const long grown = Memory::of(server_).server - before.server;
        fmt::print("  {} TLS connections that have said nothing; the server grew from {} by {}\n", count,
                   mib(before.server), mib(grown));
        Goals::check("The server's memory for each TLS connection that has said nothing",
                     static_cast<double>(grown) / count, MOST_KIB_PER_IDLE_CONNECTION, "KiB");
    }
    {
        const Flood chat(server_.chatPort(), addresses, perAddress, {.greeting = streamHeader(server_)});
        std::this_thread::sleep_for(TIME_TO_SETTLE);
        const long grown = Memory::of(server_).chat - before.chat;
        fmt::print("  {} chat connections that have opened their stream; Prosody grew from {} by {}\n", count,
                   mib(before.chat), mib(grown));
        printProsodys("memory for each of them", static_cast<double>(grown) / count, "KiB");
    }
    measureAfterFlood("the idle connections");
}

// Call this once the flood's connections are gone, since it waits for memory to be given back
// before it reads. Both processes are set against `quiet_`, not against the figure from just
// before the flood.
void MemoryGoals::measureAfterFlood(const std::string& flood) {
    std::this_thread::sleep_for(TIME_TO_GIVE_BACK);
    const Memory now = Memory::of(server_);
    fmt::print("  {} s after {}: the server holds {} (quietly {}), Prosody {} (quietly {})\n",
               std::chrono::duration_cast<std::chrono::seconds>(TIME_TO_GIVE_BACK).count(), flood, mib(now.server),
               mib(quiet_.server), mib(now.chat), mib(quiet_.chat));
    // Shown in percent: a server quiet at 40 MiB that now holds 43 gives 107.5, within the limit
    // of 110.
    Goals::check("The server's memory, as a share of its quiet figure",
                 100 * static_cast<double>(now.server) / static_cast<double>(quiet_.server),
                 100 * MOST_KEPT_AFTER_A_FLOOD, "%");
    printProsodys("memory, as a share of its quiet figure",
                  100 * static_cast<double>(now.chat) / static_cast<double>(quiet_.chat), "%");
}

void speakingChatCrowd(const TestServer& server, const std::vector<std::string>& addresses, int perAddress,
                       const std::function<void()>& measure) {
    // The crowd lives until the function returns, so it is there for the whole of `measure`. The
    // count of reopened connections is read only afterwards, to take in those closed during the
    // measurement.
    Flood crowd(server.chatPort(), addresses, perAddress, {.greeting = streamHeader(server), .pause = 0ms});
    fmt::print("  opened in {:.1f} s\n", crowd.openingTime());
    measure();
    fmt::print("  the server closed {} of them meanwhile\n", crowd.reopened());
}

void reconnectingHttpsCrowd(const TestServer& server, const std::vector<std::string>& addresses, int perAddress,
                            const std::function<void()>& measure) {
    // Unlike the chat crowd, this one goes to the HTTPS port, is given no greeting and has a pause
    // of 50 ms in place of none.
    Flood crowd(server.port(), addresses, perAddress, {.pause = RECONNECTING_PAUSE});
    fmt::print("  opened in {:.1f} s\n", crowd.openingTime());
    measure();
    fmt::print("  the server closed {} of them meanwhile\n", crowd.reopened());
}

} // namespace hd
