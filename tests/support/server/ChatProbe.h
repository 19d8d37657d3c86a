#pragma once

#include "support/server/WebProbe.h"

namespace hd {

/// Speaks just enough XMPP to try the chat server. An operation returns "ok" or the condition of the error.
class ChatProbe {
public:
    struct Line {
        std::string sender;
        std::string body;

        bool operator==(const Line&) const = default;
    };

    /// Opens a stream and secures it.
    explicit ChatProbe(const TestServer& server, const std::string& from = LOOPBACK);

    std::string registerAccount(const Identity& player);
    std::string logIn(const Identity& player);
    /// Sends an IQ of type "get" with this child to the own account.
    std::string query(std::string_view child);

    std::string join(const std::string& roomId, const std::string& name);
    void leave();
    void say(std::string_view body);
    /// Says the line and returns as soon as the room has sent it back, leaving it out of `takeLines`.
    void sayAndHearEcho(std::string_view body);
    void whisper(const std::string& name, std::string_view body);
    /// All the lines that the server has sent so far.
    std::vector<Line> takeLines();

private:
    void openStream();
    /// Sends a stanza, and returns all that the server sends until it has dealt with it.
    std::string exchange(std::string_view stanza);

    TlsSocket socket_;
    std::string host_;
    std::string room_;
    std::string occupant_;
    std::string heard_;
};

} // namespace hd
