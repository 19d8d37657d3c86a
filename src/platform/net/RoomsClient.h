#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "platform/net/RoomsResult.h"
#include "platform/net/ServerAccess.h"
#include "platform/net/WebSocketClient.h"

#include <deque>

namespace hd {

/// Speaks the protocol of the rooms service: logging in, keeping alive, resuming a dropped session, and pairing
/// requests with their answers.
class RoomsClient final : public EventDispatcher {
public:
    /// Given the service's answer, or one of the same form with the result "connection error".
    using Done = std::function<void(const Value& answer)>;

    /// The outcome of `connect` or `recover`, or the loss of the connection.
    static constexpr Event<RoomsResult> CONNECTION_DONE{"connectionDone"};
    static constexpr Event<Value> NOTIFICATION{"notification"};

    RoomsClient(ServerAccess server, std::chrono::seconds recoveryAllowance);
    /// Signs out, so that the others need not wait for a recovery.
    ~RoomsClient() override;

    static RoomsResult resultOf(const Value& answer);

    bool isConnected() const { return state_ == State::Connected; }
    /// Starts a new session, unless that user's dropped one can be resumed. The device's pass goes along if there is
    /// one.
    void connect(const std::string& user, const std::string& password, const std::string& devicePass = {});
    /// Does nothing unless the connection has dropped.
    void recover();
    /// Ends the session, and fails the requests under way.
    void disconnect();

    /// Answers come in the order of the requests, and never during the call.
    void request(std::string_view operation, Value arguments, Done done);

private:
    enum class State { Idle, Connecting, Connected, Dropped, Recovering };
    struct Pending {
        std::int64_t id;
        Done done;
    };

    void open(State state, std::string_view operation, Value greeting);
    std::int64_t send(std::string_view operation, Value message);
    void onMessage(const std::string& text);
    void onGreeted(const Value& answer);
    void onTick();
    void onLost();
    void close(State next);
    void failLater(Done done);

    ServerAccess server_;
    std::chrono::seconds recoveryAllowance_;
    WebSocketClient socket_;
    Timer keepAlive_;
    State state_ = State::Idle;
    std::string user_;
    std::string session_;
    std::deque<Pending> pending_;
    std::int64_t lastId_ = 0;
    std::int64_t lastSeq_ = 0;
    Milliseconds lastHeard_{};
    /// When the oldest request still waiting became the oldest.
    Milliseconds waitingSince_{};
};

} // namespace hd
