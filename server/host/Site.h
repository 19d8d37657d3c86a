#pragma once

#include "server/common/Secrets.h"
#include "server/host/Certificate.h"
#include "server/host/Options.h"
#include "server/net/Port.h"

namespace hd::server {

/// Thrown when another server runs in the folder.
struct FolderInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

/// All that players must know of a server: its keys, its certificate and its ports. It is ready within milliseconds,
/// long before the services are, so that a game can start side by side with its own server.
class Site {
public:
    /// Takes the folder for this process, makes what is missing in it, and writes the settings for players.
    explicit Site(const Options& options);

    static std::filesystem::path settingsFile(const std::filesystem::path& folder) { return folder / "connect.env"; }

    const std::string& url() const { return url_; }
    const Keys& keys() const { return keys_; }
    const Certificate& certificate() const { return certificate_; }
    int chatPort() const { return chatPortNumber_; }
    Port releasePort() { return std::move(port_); }
    Port releaseChatPort() { return std::move(chatPort_); }

private:
    void writeSettings(const Options& options) const;

    Descriptor lock_;
    Keys keys_;
    Certificate certificate_;
    Port port_;
    Port chatPort_;
    int chatPortNumber_;
    std::string url_;
};

} // namespace hd::server
