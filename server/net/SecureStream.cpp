#include "server/net/SecureStream.h"

namespace hd::server {

SecureStream::SecureStream(Socket socket, boost::asio::ssl::context& context)
    : socket_(std::move(socket)), tls_(SSL_new(context.native_handle())) {
    if (!tls_)
        throw std::runtime_error("OpenSSL has no memory for another connection.");
    ErrorCode error;
    socket_.non_blocking(true, error);
    if (error || SSL_set_fd(tls_.get(), static_cast<int>(socket_.native_handle())) != 1)
        throw std::runtime_error("A connection cannot be secured.");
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
