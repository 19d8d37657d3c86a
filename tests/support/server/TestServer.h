#pragma once

#include "platform/core/Time.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hd::server {
class ChildProcess;
}

namespace hd {

struct ServerOptions {
    /// Without Prosody the server starts quicker.
    bool chat = true;
    std::chrono::seconds roundTime{120};
    std::chrono::seconds pauseTime{30};
    /// How long a dropped user keeps their seat.
    std::chrono::seconds recoveryTime{30};
    /// After what silence a user counts as dropped. Far above the usual 10 s, since a starved test pings late.
    std::chrono::seconds idleTime{120};
    /// Further arguments for the server's command line.
    std::vector<std::string> arguments;
    /// Lengthens the name of the server's folder, as a deep place would.
    std::string folderSuffix;
};

/// The real `hauntdash-server` and its Prosody, on free loopback ports in a temporary folder. They run on the real
/// clock, and their first round begins as they start. Both end with this object, or with the thread that started them.
class TestServer {
public:
    /// Returns when every service answers.
    explicit TestServer(ServerOptions options = {});
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer();

    /// The `HAUNTDASH_…` settings with which a game reaches this server, by name.
    const std::map<std::string, std::string>& settings() const { return settings_; }
    const std::string& setting(const std::string& name) const { return settings_.at(name); }
    int port() const { return port_; }
    int chatPort() const { return chatPort_; }
    int processId() const;

    const std::filesystem::path& folder() const { return folder_; }
    /// Puts one of the host's files in place at once: "calendar.json", "ad.json" or "showad.json".
    void configure(const std::string& fileName, const std::string& content) const;

    /// Ends the server in good order. Throws if it reports a failure, as it does when a sanitizer has found one.
    void stop();
    /// Ends it without warning, like `kill -9`.
    void crash();
    /// Starts it again, with the same data and settings.
    void start();

private:
    void readSettings();

    ServerOptions options_;
    std::filesystem::path folder_;
    std::unique_ptr<server::ChildProcess> process_;
    std::map<std::string, std::string> settings_;
    int port_ = 0;
    int chatPort_ = 0;
};

} // namespace hd
