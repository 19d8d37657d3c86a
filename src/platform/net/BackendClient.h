#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/net/BackendAnswer.h"
#include "platform/net/ServerAccess.h"

#include <functional>

namespace hd {

struct BackendRequest {
    std::string operation;
    Value arguments;
    /// A write is carried out even when its owner is gone.
    bool writes = false;
    /// The player that the request speaks for, if any.
    std::string userName;
    std::string password;
    /// What the server gave this device for that player, if anything.
    std::string devicePass;
};

/// Speaks the backend's protocol: one JSON object out, one back, or a failure sorted by kind. The answer is handed
/// over, so that a long one can be read further on a worker.
class BackendClient {
public:
    using Done = std::function<void(BackendAnswer<Value>)>;

    explicit BackendClient(ServerAccess server) : server_(std::move(server)) {}

    /// A request with a blank text among its arguments fails without being sent.
    void send(const Owner& owner, const BackendRequest& request, Done done) const;

private:
    ServerAccess server_;
};

} // namespace hd
