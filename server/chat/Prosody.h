#pragma once

#include "platform/core/Value.h"
#include "server/common/Files.h"
#include "server/host/Certificate.h"
#include "server/net/EventLoop.h"

#include <thread>

namespace hd::server {

class ChildProcess;

/// Our private chat server: a child process that is started again when it ends, and never outlives us. Our modules in
/// it ask their questions through a socket in its folder, or in a private folder of the system's temporary files when
/// its own is too deep for a socket's address; each question bears a number, which its answer repeats.
class Prosody {
public:
    struct Settings {
        std::filesystem::path folder;
        std::string host;
        std::string interface;
        int port;
        Certificate certificate;
        /// With which each client's first line begins.
        std::string doorKey;
    };

    /// Called on the event loop with each question of our modules. Prosody serves everybody else until the reply comes,
    /// and replies may come in any order.
    using Oracle = std::function<void(const Value& question, const std::function<void(const Value&)>& reply)>;

    static bool isInstalled();

    /// Throws when even the system's folder for temporary files is too deep for a socket's address.
    Prosody(const Settings& settings, EventLoop& loop, Oracle oracle);

private:
    /// Where the socket lies: the given folder, or a new one of the owner's alone that goes with this object.
    class LinkFolder {
    public:
        explicit LinkFolder(const std::filesystem::path& preferred);
        ~LinkFolder();
        LinkFolder(const LinkFolder&) = delete;
        LinkFolder& operator=(const LinkFolder&) = delete;

        const std::filesystem::path& path() const { return path_; }

    private:
        std::filesystem::path path_;
        bool temporary_ = false;
    };

    void supervise(const std::stop_token& stop);
    void runOnce(const std::stop_token& stop);
    void serveLink(const std::stop_token& stop, const Descriptor& listener, const ChildProcess& child);
    void answer(const std::shared_ptr<const Descriptor>& link, const std::string& line);

    std::filesystem::path folder_;
    LinkFolder linkFolder_;
    std::filesystem::path linkPath_;
    std::vector<std::string> environment_;
    EventLoop& loop_;
    Oracle oracle_;
    std::jthread thread_;
};

} // namespace hd::server
