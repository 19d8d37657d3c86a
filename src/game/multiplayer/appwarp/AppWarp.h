#pragma once

#include "game/multiplayer/appwarp/AppWarpEvent.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <memory>

namespace hd {

class RoomsClient;

/// The game's door to the rooms service. It lasts for the whole run, and so do subscriptions to its `AppWarpEvent`s.
///
/// Each request ends in one call of its `done`, in the order of the requests, never during the call and never once its
/// owner is gone.
class AppWarp final : public EventDispatcher {
public:
    using RoomDone = std::function<void(const RoomAnswer&)>;
    using LiveRoomDone = std::function<void(const LiveRoomAnswer&)>;
    using ListDone = std::function<void(const ListAnswer&)>;
    using MatchedRoomsDone = std::function<void(const MatchedRoomsAnswer&)>;

    /// How long the service keeps the seat of a dropped connection.
    static constexpr std::chrono::seconds RECOVERY_ALLOWANCE_TIME{30};

    AppWarp();
    ~AppWarp() override;

    /// Resumes a dropped connection if there is one. Both end in CONNECTION_DONE.
    void connect(const std::string& userName, const std::string& onlineId);
    void recoverConnection();
    /// Raises DISCONNECTION_DONE before it returns, if there was a connection.
    void disconnect();

    /// Creating a room does not join it.
    void createRoom(const Owner& owner, const std::string& name, const std::string& roomOwner, int maxUsers,
                    RoomDone done);
    /// Joins and subscribes. The service checks the password; the creator needs none.
    void joinRoom(const Owner& owner, const std::string& roomId, const std::string& password, RoomDone done);
    void leaveRoom(const Owner& owner, const std::string& roomId, RoomDone done = {});
    void deleteRoom(const Owner& owner, const std::string& roomId, RoomDone done = {});

    void getRoomInfo(const Owner& owner, const std::string& roomId, LiveRoomDone done);
    void updateRoomProperties(const Owner& owner, const std::string& roomId, const Value& properties,
                              const std::vector<std::string>& remove = {}, LiveRoomDone done = {});

    void getAllRooms(const Owner& owner, ListDone done);
    void getOnlineUsers(const Owner& owner, ListDone done);
    void getRoomsWithProperties(const Owner& owner, const Value& properties, MatchedRoomsDone done);

private:
    template <typename Answer>
    void ask(const Owner& owner, std::string_view operation, Value request, std::function<void(const Answer&)> done,
             const Event<Answer>* announcement = nullptr);
    void onNotification(const Value& message);

    std::unique_ptr<RoomsClient> client_;
};

} // namespace hd
