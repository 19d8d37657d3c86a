#include "server/net/SecureStream.h"

#include <sys/socket.h>

namespace hd::server {

namespace {

int descriptorOf(BIO* bio) {
    return *static_cast<const int*>(BIO_get_data(bio));
}

/// Whether a call on a non-blocking socket has failed only because it must wait.
bool mustWait(long result) {
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

int sendTo(BIO* bio, const char* bytes, int size) {
    BIO_clear_retry_flags(bio);
    // A client that has gone must not raise a signal, whatever the process does with it.
    const auto sent = send(descriptorOf(bio), bytes, static_cast<std::size_t>(size), MSG_NOSIGNAL);
    if (mustWait(sent))
        BIO_set_retry_write(bio);
    return static_cast<int>(sent);
}

int receiveFrom(BIO* bio, char* bytes, int size) {
    BIO_clear_retry_flags(bio);
    const auto received = recv(descriptorOf(bio), bytes, static_cast<std::size_t>(size), 0);
    if (mustWait(received))
        BIO_set_retry_read(bio);
    return static_cast<int>(received);
}

long control(BIO*, int command, long, void*) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

int begin(BIO* bio) {
    BIO_set_init(bio, 1);
    return 1;
}

/// The BIO owns the number of its socket, and the socket's owner the socket.
int end(BIO* bio) {
    const std::unique_ptr<int> descriptor(static_cast<int*>(BIO_get_data(bio)));
    BIO_set_data(bio, nullptr);
    return 1;
}

/// OpenSSL's own socket writes with a plain write(), which raises SIGPIPE when the client has gone.
BIO_METHOD* socketMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR, "socket");
        if (!made || BIO_meth_set_write(made, sendTo) != 1 || BIO_meth_set_read(made, receiveFrom) != 1 ||
            BIO_meth_set_ctrl(made, control) != 1 || BIO_meth_set_create(made, begin) != 1 ||
            BIO_meth_set_destroy(made, end) != 1)
            throw std::runtime_error("OpenSSL cannot be given a socket.");
        return made;
    }();
    return method;
}

} // namespace

SecureStream::SecureStream(Socket socket, boost::asio::ssl::context& context)
    : socket_(std::move(socket)), tls_(SSL_new(context.native_handle())) {
    if (!tls_)
        throw std::runtime_error("OpenSSL has no memory for another connection.");
    ErrorCode error;
    socket_.non_blocking(true, error);
    BIO* const bio = error ? nullptr : BIO_new(socketMethod());
    if (!bio)
        throw std::runtime_error("A connection cannot be secured.");
    BIO_set_data(bio, std::make_unique<int>(socket_.native_handle()).release());
    SSL_set_bio(tls_.get(), bio, bio);
    SSL_set_mode(tls_.get(),
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    SSL_set_accept_state(tls_.get());
}

std::array<char, SecureStream::RECORD_BYTES>& SecureStream::scratch() {
    thread_local std::array<char, RECORD_BYTES> bytes;
    return bytes;
}

int SecureStream::write(boost::asio::const_buffer bytes, std::size_t& done) {
    done = 0;
    if (bytes.size() == 0)
        return 1;
    return SSL_write_ex(tls_.get(), bytes.data(), bytes.size(), &done);
}

SecureStream::ErrorCode SecureStream::errorOf(int kind) {
    const unsigned long failure = ERR_peek_last_error();
    // The client has gone, with or without saying so first.
    if (kind == SSL_ERROR_ZERO_RETURN || (kind == SSL_ERROR_SYSCALL && errno == 0) ||
        ERR_GET_REASON(failure) == SSL_R_UNEXPECTED_EOF_WHILE_READING)
        return boost::asio::error::eof;
    if (kind == SSL_ERROR_SYSCALL)
        return {errno, boost::system::system_category()};
    return {static_cast<int>(failure), boost::asio::error::get_ssl_category()};
}

void teardown(boost::beast::role_type, SecureStream& stream, SecureStream::ErrorCode& error) {
    stream.next_layer().close(error);
}

} // namespace hd::server
