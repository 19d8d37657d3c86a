#pragma once

#include "server/backend/Players.h"
#include "server/common/Secrets.h"
#include "server/rooms/RoomRequests.h"
#include "server/storage/StorageThread.h"

namespace hd::server {

/// The rooms protocol on a link: admits a user, recovers or ends their session, and answers each request in turn.
class RoomService final : public LinkService {
public:
    RoomService(Lobby& lobby, const Keys& keys, Players& players, StorageThread& storage, AttemptLimiter& limiter,
                std::chrono::seconds longestAllowance);

    void onMessage(const std::shared_ptr<Link>& link, std::string_view message) override;
    void onLost(const Link& link) override;

private:
    struct Exchange;

    void dispatch(const Exchange& exchange);
    void connect(const Exchange& exchange);
    void recover(const Exchange& exchange);
    void refuse(const Exchange& exchange, const Refusal& refusal);

    Lobby& lobby_;
    const Keys& keys_;
    Players& players_;
    StorageThread& storage_;
    RoomRequests requests_;
    std::chrono::seconds longestAllowance_;
};

} // namespace hd::server
