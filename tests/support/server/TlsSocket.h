#pragma once

#include "platform/core/Handle.h"
#include "server/common/Files.h"
#include "support/server/TestServer.h"

#include <openssl/ssl.h>

namespace hd {

/// Thrown when the other end has closed the connection.
struct ConnectionClosed : std::runtime_error {
    ConnectionClosed() : runtime_error("The connection is closed.") {}
};

/// The address from which the probes come, unless they are told another of 127.0.0.0/8.
inline const std::string LOOPBACK = "127.0.0.1";

/// A blocking connection to a loopback port that sends exactly the bytes it is given, well formed or not.
class TlsSocket {
public:
    /// Connects in the clear, from a loopback address of this machine.
    explicit TlsSocket(int port, const std::string& from = LOOPBACK);
    /// Takes over a connection that a listener has accepted.
    explicit TlsSocket(server::Descriptor accepted);

    /// Starts TLS, and verifies the server as a game does.
    void secure(const TestServer& server);
    /// Starts TLS as that server would, with its certificate.
    void secureAsServer(const TestServer& server);
    /// Ends the connection at once, also for a read or write that waits on another thread.
    void cut();

    void write(std::string_view bytes);
    /// These throw when the connection ends, or stays silent for long.
    std::string read(std::size_t count);
    std::string readThrough(std::string_view end);

private:
    void fill();

    server::Descriptor socket_;
    Handle<SSL, SSL_free> tls_;
    std::string unread_;
};

} // namespace hd
