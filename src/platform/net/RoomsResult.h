#pragma once

namespace hd {

/// How a request to the rooms service ended, by the service's own numbers.
enum class RoomsResult {
    Success = 0,
    /// On a join: the room's password is wrong.
    AuthError = 1,
    ResourceNotFound = 2,
    ResourceMoved = 3,
    BadRequest = 4,
    /// Also the answer to a request made without a connection, or cut off by its loss.
    ConnectionError = 5,
    UnknownError = 6,
    SizeError = 7,
    ApiNotFound = 8,
    SuccessRecovered = 9,
    ConnectionErrorRecoverable = 10,
};

} // namespace hd
