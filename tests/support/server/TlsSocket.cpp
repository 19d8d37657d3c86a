/*
 * Carries bytes over one blocking TCP connection, first in the clear and, after secure() or
 * secureAsServer(), through TLS on the same descriptor. write() and fill() choose the route by
 * whether tls_ is set. Incoming bytes gather in unread_, from which read() and readThrough() take
 * just what was asked, and the rest waits for the next call.
 */
#include "support/server/TlsSocket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

namespace hd {

namespace {

constexpr timeval PATIENCE{.tv_sec = 20};

/// Loading a certificate is slow, so a thread keeps the last one.
SSL_CTX* contextTrusting(const std::string& caFile) {
    thread_local std::string trusted;
    thread_local Handle<SSL_CTX, SSL_CTX_free> context;
    // The exchange stores the new path and yields the old one, so the context is rebuilt only when
    // the path changes. Connections made from the earlier context keep working, because each SSL
    // object holds its own reference to it.
    if (std::exchange(trusted, caFile) != caFile) {
        context.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
        SSL_CTX_load_verify_file(context.get(), caFile.c_str());
    }
    return context.get();
}

} // namespace

TlsSocket::TlsSocket(int port, const std::string& from)
    : TlsSocket(server::Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "open a socket")) {
    // The source port stays 0, which lets the system pick one; only the address is fixed.
    const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {inet_addr(from.c_str())}};
    if (bind(socket_.get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot connect from " + from);
    const sockaddr_in endpoint{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_.get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot connect");
}

TlsSocket::TlsSocket(server::Descriptor accepted) : socket_(std::move(accepted)) {
    // Writing to a connection that the other end has closed would otherwise kill the test program
    // with a signal. Ignored, it becomes a failed write, and so a ConnectionClosed.
    std::signal(SIGPIPE, SIG_IGN);
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A read that waits longer than this fails with EAGAIN, which fill() reports as silence.
    setsockopt(socket_.get(), SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
}

void TlsSocket::secure(const TestServer& server) {
    tls_.reset(SSL_new(contextTrusting(server.setting("HAUNTDASH_CA_FILE"))));
    // The name is checked against the certificate during the handshake, so it has to be set before
    // SSL_connect().
    SSL_set1_host(tls_.get(), server.setting("HAUNTDASH_CHAT_HOST").c_str());
    SSL_set_fd(tls_.get(), socket_.get());
    if (SSL_connect(tls_.get()) != 1)
        throw std::runtime_error("The TLS handshake has failed.");
}

void TlsSocket::secureAsServer(const TestServer& server) {
    const Handle<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    if (SSL_CTX_use_certificate_chain_file(context.get(), (server.folder() / "certificate.pem").c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), (server.folder() / "key.pem").c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("The server's certificate cannot be read.");
    // The SSL object takes its own reference to the context, which may therefore go when this
    // function returns.
    tls_.reset(SSL_new(context.get()));
    SSL_set_fd(tls_.get(), socket_.get());
    if (SSL_accept(tls_.get()) != 1)
        throw std::runtime_error("The TLS handshake has failed.");
}

void TlsSocket::cut() {
    // Unlike closing, this wakes a blocked call but keeps the descriptor's number taken, so a
    // thread still using it cannot hit another file.
    shutdown(socket_.get(), SHUT_RDWR);
}

void TlsSocket::write(std::string_view bytes) {
    if (tls_ ? SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size())) <= 0 : !socket_.write(bytes))
        throw ConnectionClosed();
}

std::string TlsSocket::read(std::size_t count) {
    while (unread_.size() < count)
        fill();
    std::string bytes = unread_.substr(0, count);
    unread_.erase(0, count);
    return bytes;
}

std::string TlsSocket::readThrough(std::string_view end) {
    // The search covers the whole buffer each time, since the mark may arrive split between two
    // fills. The result includes the mark: up to "\r\n", "ab\r\ncd" gives "ab\r\n" and leaves
    // "cd".
    while (unread_.find(end) == unread_.npos)
        fill();
    return read(unread_.find(end) + end.size());
}

void TlsSocket::fill() {
    std::array<char, 16 * 1024> bytes;
    // SSL_read() can fail without setting errno, and an old EAGAIN would then make a closed
    // connection look like silence.
    errno = 0;
    const auto count = tls_ ? SSL_read(tls_.get(), bytes.data(), static_cast<int>(bytes.size()))
                            : ::read(socket_.get(), bytes.data(), bytes.size());
    if (count <= 0 && errno == EAGAIN)
        throw std::runtime_error("Nothing more has come after: " + unread_.substr(0, 1000));
    if (count <= 0)
        throw ConnectionClosed();
    unread_.append(bytes.data(), static_cast<std::size_t>(count));
}

} // namespace hd
