#pragma once

#include "server/Router.h"
#include "server/chat/ChatGate.h"
#include "server/chat/Prosody.h"
#include "server/host/Site.h"
#include "server/rooms/RoomService.h"

namespace hd::server {

/// All the services, put together. Connections and rooms live on the event loop, and whatever is stored on the storage
/// thread; the two share only the keys and the limiter. The chat's logins are read on a thread of their own, and so are
/// whole rankings.
class Server {
public:
    Server(const Options& options, Site& site);

    /// Serves until the process is told to stop. `onReady` is called when every service answers.
    void run(const std::function<void()>& onReady);

private:
    void startChat(const std::function<void()>& onStarted);

    const Options& options_;
    Site& site_;
    EventLoop loop_;
    AttemptLimiter limiter_;

    Database database_;
    Players players_;
    Backend backend_;
    MakerScripts scripts_;
    StorageThread storage_;
    Database readingDatabase_;
    Players readingPlayers_;
    StorageThread reading_;
    Database rankingDatabase_;
    Players rankingPlayers_;
    Backend rankingBackend_;
    StorageThread rankings_;

    Router router_;
    Lobby lobby_;
    RoomService rooms_;
    ChatGate chatGate_;
    /// Where Prosody listens, on loopback.
    Port chatDoor_{"127.0.0.1", 0};
    std::optional<Prosody> prosody_;
};

} // namespace hd::server
