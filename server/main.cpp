#include "platform/core/Log.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace {

using namespace hd::server;

std::filesystem::path defaultFolder() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "hauntdash-server";
}

std::string checkHost(std::string& host) {
    host = CLI::detail::to_lower(host);
    const bool isValid = !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-") == host.npos;
    return isValid ? "" : "must be a host name or an IPv4 address";
}

void describe(CLI::App& app, Options& options) {
    const auto seconds = [&](const char* name, std::chrono::seconds& time, int least, const char* meaning) {
        app.add_option_function<int>(
               name, [&time](int count) { time = std::chrono::seconds(count); }, meaning)
            ->check(CLI::Range(least, 86'400))
            ->default_str(std::to_string(time.count()));
    };
    const CLI::Range portRange(0, 65'535);
    app.option_defaults()->always_capture_default()->take_last();
    app.add_option("--dir", options.folder, "Where the server keeps its data");
    app.add_option("--host", options.host, "The name or IPv4 address by which players reach this machine")
        ->transform(CLI::Validator(checkHost, "NAME"));
    app.add_option("--port", options.port, "The HTTPS port; 0 for any")->check(portRange);
    app.add_option("--chat-port", options.chatPort, "The XMPP port; 0 for any")
        ->check(portRange)
        ->envname("HAUNTDASH_CHAT_PORT");
    auto* const certificate =
        app.add_option("--certificate", options.certificateFile, "Your own certificate chain (PEM)");
    certificate->needs(app.add_option("--key", options.keyFile, "Its private key (PEM)")->needs(certificate));
    seconds("--round-seconds", options.roundTime, 1, "The length of a vs-world round");
    seconds("--pause-seconds", options.pauseTime, 0, "The pause between two rounds");
    seconds("--recovery-seconds", options.recoveryTime, 0, "How long a dropped player keeps their seat");
    seconds("--idle-seconds", options.idleTime, 1, "The silence after which a player counts as dropped");
    app.add_option("--connections", options.connections, "The most connections that clients may hold on each port")
        ->check(CLI::Range(1, 1'000'000));
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "The most connections that clients may hold on each port from one address")
        ->check(CLI::Range(1, 1'000'000));
    app.add_flag("--no-chat", options.withoutChat, "Do not start Prosody");
    app.add_flag("--with-parent", options.endsWithParent, "Stop when the process that started the server ends");
}

/// Descriptors that the server holds whatever its connections: the database and its journal on two connections, the
/// log, the files that it reads and writes, Prosody's pipes and socket, the ports, the threads' own, and the
/// connections that are accepted only to be refused.
constexpr rlim_t OWN_DESCRIPTORS = 512;

/// What one connection on each port holds: its socket on the HTTPS port, and on the chat port the client's and the one
/// that passes it on to Prosody.
rlim_t descriptorsPerConnection(const Options& options) {
    return options.withoutChat ? 1 : 3;
}

/// Raises the limit of open files as far as the system lets us, and keeps the connections within it. A limit that the
/// host chose and that cannot be kept stops the server; the default gives way. Prosody inherits the same limit.
void raiseDescriptorLimit(Options& options, bool isChosen) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const rlim_t room =
        descriptors.rlim_cur > 2 * OWN_DESCRIPTORS ? descriptors.rlim_cur - OWN_DESCRIPTORS : descriptors.rlim_cur / 2;
    const auto fits = static_cast<int>(std::min<rlim_t>(room / descriptorsPerConnection(options), 1'000'000));
    if (options.connections > fits && isChosen) {
        throw std::runtime_error(fmt::format(
            "--connections {} cannot be kept: the system allows {} open files, which hold {} connections on each "
            "port. Raise the limit of open files (ulimit -Hn), or choose at most {}.",
            options.connections, descriptors.rlim_cur, fits, fits));
    }
    if (options.connections > fits) {
        hd::logWarning("The system allows {} open files, so each port takes at most {} connections.",
                       descriptors.rlim_cur, fits);
        options.connections = fits;
    }
    options.connectionsPerAddress = std::min(options.connectionsPerAddress, options.connections);
}

void prepareProcess(Options& options, bool isLimitChosen) {
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    if (options.endsWithParent)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    raiseDescriptorLimit(options, isLimitChosen);
}

// ./play and the tests wait for these two lines.
void announceSettings(const Options& options) {
    std::cout << "Settings for players: " << Site::settingsFile(options.folder).string() << '\n' << std::flush;
}

void announceReady(const Site& site) {
    std::cout << "Serving at " << site.url() << '\n' << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    Options options{.folder = defaultFolder()};
    CLI::App app("The online services of Hauntdash.", "hauntdash-server");
    describe(app, options);
    CLI11_PARSE(app, argc, argv);

    try {
        options.folder = std::filesystem::absolute(options.folder);
        prepareProcess(options, app.count("--connections") > 0);
        Site site(options);
        announceSettings(options);
        Server(options, site).run([&] { announceReady(site); });
        return EXIT_SUCCESS;
    } catch (const FolderInUse& error) {
        announceSettings(options);
        hd::logError("{}", error.what());
    } catch (const std::exception& error) {
        hd::logError("{}", error.what());
    }
    return EXIT_FAILURE;
}
