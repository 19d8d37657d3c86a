#pragma once

// Boost is slow to compile: only the files that handle sockets include this.

#include "platform/core/Handle.h"

#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/role.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace hd::server {

/// The server's end of a TLS connection, read and written by OpenSSL straight on its socket. It holds no buffers of
/// its own, and OpenSSL gives its own back whenever nothing is under way, so that an idle connection costs little
/// more than its keys. HTTP and WebSockets run on it as on any stream: one read and one write may wait at a time.
class SecureStream {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;
    using ErrorCode = boost::system::error_code;

    SecureStream(Socket socket, boost::asio::ssl::context& context);

    executor_type get_executor() { return socket_.get_executor(); }
    Socket& next_layer() { return socket_; }
    const Socket& next_layer() const { return socket_; }

    template <typename Handler>
    auto async_handshake(Handler&& handler) {
        return run(
            [this](std::size_t& done) {
                done = 0;
                return SSL_do_handshake(tls_.get());
            },
            std::forward<Handler>(handler));
    }

    /// Completes once the client has sent something, which it leaves unread.
    template <typename Handler>
    auto async_wait_readable(Handler&& handler) {
        return run(
            [this](std::size_t& done) {
                done = 0;
                // Takes in what has come, and says whether more must come first.
                char first = 0;
                const int peeked = SSL_peek(tls_.get(), &first, 1);
                return peeked > 0 ? 1 : peeked;
            },
            std::forward<Handler>(handler));
    }

    template <typename Buffers, typename Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return run(
            [this, buffer = firstOf(buffers)](std::size_t& done) {
                if (buffer.size() == 0)
                    return 1;
                return SSL_read_ex(tls_.get(), buffer.data(), buffer.size(), &done);
            },
            std::forward<Handler>(handler));
    }

    template <typename Buffers, typename Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return run([this, buffers](std::size_t& done) { return write(gather(buffers), done); },
                   std::forward<Handler>(handler));
    }

    /// Says that we close, without waiting for the client to say so too.
    template <typename Handler>
    auto async_shutdown(Handler&& handler) {
        return run(
            [this](std::size_t& done) {
                done = 0;
                const int result = SSL_shutdown(tls_.get());
                return result == 0 ? 1 : result;
            },
            std::forward<Handler>(handler));
    }

private:
    /// What OpenSSL writes at once at most: one record.
    static constexpr std::size_t RECORD_BYTES = 16 * 1024;

    template <typename Attempt>
    struct Operation {
        enum class Step { Starting, Waiting, Finishing };

        SecureStream& stream;
        Attempt attempt;
        Step step = Step::Starting;
        ErrorCode error;
        std::size_t done = 0;

        /// Called to start, once the socket is ready, and to finish what was done at once.
        template <typename Self>
        void operator()(Self& self, ErrorCode failed = {}) {
            if (step == Step::Finishing)
                return self.complete(error, done);
            if (failed)
                return self.complete(failed, 0);
            const auto wait = stream.tryOnce(attempt, error, done);
            if (wait) {
                step = Step::Waiting;
                return stream.socket_.async_wait(*wait, std::move(self));
            }
            if (step == Step::Waiting)
                return self.complete(error, done);
            // A handler is never called before its operation has returned.
            step = Step::Finishing;
            boost::asio::post(stream.socket_.get_executor(), std::move(self));
        }
    };

    template <typename Attempt, typename Handler>
    auto run(Attempt attempt, Handler&& handler) {
        return boost::asio::async_compose<Handler, void(ErrorCode, std::size_t)>(
            Operation<Attempt>{*this, std::move(attempt)}, handler, socket_);
    }

    /// Nothing when the attempt has succeeded or failed; otherwise what the socket must be ready for to try again.
    template <typename Attempt>
    std::optional<Socket::wait_type> tryOnce(Attempt& attempt, ErrorCode& error, std::size_t& done) {
        ERR_clear_error();
        errno = 0;
        const int result = attempt(done);
        if (result > 0) {
            error = {};
            return std::nullopt;
        }
        const int kind = SSL_get_error(tls_.get(), result);
        if (kind == SSL_ERROR_WANT_READ)
            return Socket::wait_read;
        if (kind == SSL_ERROR_WANT_WRITE)
            return Socket::wait_write;
        done = 0;
        error = errorOf(kind);
        return std::nullopt;
    }

    template <typename Buffers>
    static boost::asio::mutable_buffer firstOf(const Buffers& buffers) {
        for (auto buffer = boost::asio::buffer_sequence_begin(buffers);
             buffer != boost::asio::buffer_sequence_end(buffers); ++buffer) {
            if (boost::asio::mutable_buffer(*buffer).size() > 0)
                return *buffer;
        }
        return {};
    }

    /// A response's header and body go out in one record: the bytes, copied into a buffer of the thread's when there
    /// are several pieces. A write that must be tried again gathers the same bytes again.
    template <typename Buffers>
    static boost::asio::const_buffer gather(const Buffers& buffers) {
        const auto first = boost::asio::buffer_sequence_begin(buffers);
        const auto end = boost::asio::buffer_sequence_end(buffers);
        if (first == end || std::next(first) == end)
            return first == end ? boost::asio::const_buffer() : boost::asio::const_buffer(*first);
        std::size_t size = 0;
        for (auto buffer = first; buffer != end && size < RECORD_BYTES; ++buffer) {
            const boost::asio::const_buffer piece(*buffer);
            const std::size_t taken = std::min(piece.size(), RECORD_BYTES - size);
            std::memcpy(scratch().data() + size, piece.data(), taken);
            size += taken;
        }
        return {scratch().data(), size};
    }

    static std::array<char, RECORD_BYTES>& scratch();
    int write(boost::asio::const_buffer bytes, std::size_t& done);
    static ErrorCode errorOf(int kind);

    Socket socket_;
    Handle<SSL, SSL_free> tls_;
};

/// What a WebSocket does to end its connection.
void teardown(boost::beast::role_type, SecureStream& stream, SecureStream::ErrorCode& error);

template <typename Handler>
void async_teardown(boost::beast::role_type, SecureStream& stream, Handler&& handler) {
    stream.async_shutdown([handler = std::forward<Handler>(handler)](SecureStream::ErrorCode error,
                                                                     std::size_t) mutable { handler(error); });
}

} // namespace hd::server
