#pragma once

#include "support/server/TlsSocket.h"

#include <optional>
#include <thread>

namespace hd {

/// A chat server that the test speaks for: it lets any account in, and then the test reads and writes the stream's
/// bytes as they stand, which the real server would never let through. It has the certificate of `server`, which the
/// clients trust.
class ChatStandIn {
public:
    explicit ChatStandIn(const TestServer& server);
    ~ChatStandIn();

    int port() const { return port_; }
    /// Waits on a thread of its own for the next client, and takes it through TLS and login.
    void admit();
    /// The client that has been admitted. Throws if its login did not get through.
    TlsSocket& client();

private:
    void logIn(TlsSocket& client) const;

    const TestServer& server_;
    server::Descriptor listener_;
    int port_ = 0;
    std::optional<TlsSocket> client_;
    std::string failure_;
    std::thread admission_;
};

} // namespace hd
