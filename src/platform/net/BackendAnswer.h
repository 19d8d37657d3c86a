#pragma once

#include <optional>
#include <string>

namespace hd {

/// Why the backend did not do what it was asked.
struct BackendException {
    enum class Kind { General, NotFound, BadParameter, Security, Limit };

    Kind kind = Kind::General;
    /// 0 when the server was not reached.
    int httpStatus = 0;
    /// The server's word for the cause, such as "name_taken".
    std::string code;
    std::string message;
};

/// The outcome of one request to the backend: a response, or else an exception.
template <typename Response>
struct BackendAnswer {
    std::optional<Response> response;
    BackendException exception;

    bool ok() const { return response.has_value(); }
    bool notFound() const { return !ok() && exception.kind == BackendException::Kind::NotFound; }
};

} // namespace hd
