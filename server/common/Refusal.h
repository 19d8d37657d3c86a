/*
 * Gives request handlers one vocabulary for turning a request down. A handler throws a `Refusal`
 * with one of the constants below, and whoever catches it reads the `Reason` for the text code,
 * the HTTP status or the room result, whichever its protocol speaks. The constants are shared by
 * value and hold no state.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hd::server {

/// The result codes of the rooms service.
enum class RoomResult {
    // The numbers are spelled out and skip 3, so an entry that relied on counting could land on
    // the wrong value.
    Success = 0,
    AuthenticationError = 1,
    NotFound = 2,
    BadRequest = 4,
    ConnectionError = 5,
    UnknownError = 6,
    SizeError = 7,
    UnknownKey = 8,
    Recovered = 9,
};

/// Why a request is turned down, as each protocol puts it.
struct Reason {
    // A view, not a copy: it must refer to text that lives as long as the reason does, as the
    // literals below do.
    std::string_view code;
    int status;
    // A reason that names no result reports this one. `NOT_OWNER`, for example, has status 401 but
    // result 4.
    RoomResult result = RoomResult::BadRequest;

    // All three members count. `TOO_LARGE` and `HEADER_TOO_LARGE` share a code, yet differ in
    // status and result.
    bool operator==(const Reason&) const = default;
};

inline constexpr Reason BAD_REQUEST{"bad_request", 400};
inline constexpr Reason BAD_NAME{"bad_name", 400};
inline constexpr Reason NAME_TAKEN{"name_taken", 400};
inline constexpr Reason ID_TAKEN{"id_taken", 400};
inline constexpr Reason ACCOUNT_EXISTS{"account_exists", 400};
inline constexpr Reason BAD_KEY{"bad_key", 401, RoomResult::UnknownKey};
inline constexpr Reason BAD_CREDENTIALS{"bad_credentials", 401, RoomResult::AuthenticationError};
inline constexpr Reason NOT_OWNER{"not_owner", 401};
inline constexpr Reason NOT_FOUND{"not_found", 404, RoomResult::NotFound};
inline constexpr Reason BAD_METHOD{"bad_method", 405};
inline constexpr Reason TOO_LARGE{"too_large", 413, RoomResult::SizeError};
// The room result is the same 1 as for `WRONG_PASSWORD`, so in that protocol the two differ by
// nothing but the message.
inline constexpr Reason TOO_MANY_ATTEMPTS{"too_many_attempts", 429, RoomResult::AuthenticationError};
inline constexpr Reason HEADER_TOO_LARGE{"too_large", 431};
inline constexpr Reason INTERNAL{"internal", 500, RoomResult::UnknownError};
inline constexpr Reason BUSY{"busy", 503, RoomResult::UnknownError};

inline constexpr Reason WRONG_PASSWORD{"wrong_password", 401, RoomResult::AuthenticationError};
inline constexpr Reason NO_ROOM{"no_room", 404, RoomResult::NotFound};
inline constexpr Reason FORBIDDEN{"forbidden", 403};
inline constexpr Reason NOT_MEMBER{"not_member", 403};
inline constexpr Reason STARTED{"started", 409};
inline constexpr Reason NAME_IN_USE{"name_in_use", 409};
inline constexpr Reason FULL{"full", 409, RoomResult::SizeError};
inline constexpr Reason NOT_CONNECTED{"not_connected", 401, RoomResult::ConnectionError};
inline constexpr Reason NO_SESSION{"no_session", 401, RoomResult::ConnectionError};

/// Thrown to turn a request down. The message goes to the client, so it never quotes what the client sent.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Reason reason, const std::string& message = {}) : runtime_error(message), reason_(reason) {}

    const Reason& reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace hd::server
