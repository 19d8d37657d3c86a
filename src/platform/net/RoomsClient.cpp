/*
 * Keeps a session with the rooms service over a WebSocket, as a state machine. `connect` and
 * `recover` both go through `open`, which sends a greeting; the next message is taken as its
 * answer and leads to Connected or Idle. After that, messages are notices of replacement, numbered
 * events or answers to the oldest request. Refusals, losses and disconnections pass through
 * `close` before any event is dispatched, so a listener finds the new state in place and may
 * connect again.
 */
#include "platform/net/RoomsClient.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace hd {

namespace {

constexpr Milliseconds TICK = 1s;
constexpr int TICKS_PER_PING = 3;
// Pings go out every third tick, 3 s apart, so about three can go unanswered before the connection
// counts as lost.
constexpr Milliseconds SILENCE_LIMIT = 10s;

} // namespace

RoomsClient::RoomsClient(ServerAccess server, std::chrono::seconds recoveryAllowance)
    : server_(std::move(server)), recoveryAllowance_(recoveryAllowance), socket_(server_.caFile),
      keepAlive_(*this, TICK, Timer::ENDLESS, [this] { onTick(); }) {
    socket_.addEventListener(WebSocketClient::MESSAGE, this, &RoomsClient::onMessage);
    socket_.addEventListener(WebSocketClient::CLOSED, this, &RoomsClient::onLost);
}

RoomsClient::~RoomsClient() {
    if (isConnected())
        send("disconnect", {});
}

RoomsResult RoomsClient::resultOf(const Value& answer) {
    // The bounds end at SuccessRecovered, 9, which leaves out 10: that result is made by `onLost`,
    // not read from an answer.
    const auto code = answer["result"].asInt(0, static_cast<int>(RoomsResult::SuccessRecovered));
    return code ? static_cast<RoomsResult>(*code) : RoomsResult::UnknownError;
}

void RoomsClient::connect(const std::string& user, const std::string& password, const std::string& devicePass) {
    // For the same user, a dropped session is resumed, while an attempt under way simply goes on,
    // since `recover` acts in Dropped alone. A user who is already connected gets a new session.
    if (user == user_ && state_ != State::Idle && state_ != State::Connected)
        return recover();
    disconnect();
    user_ = user;
    // The number belongs to the old session and must not be sent with the new one.
    lastSeq_ = 0;
    Value greeting = Value::map({{"apiKey", server_.apiKey},
                                 {"secretKey", server_.secretKey},
                                 {"user", user},
                                 {"password", password},
                                 {"recoveryAllowance", recoveryAllowance_.count()}});
    if (!devicePass.empty())
        greeting.set("devicePass", devicePass);
    open(State::Connecting, "connect", std::move(greeting));
}

void RoomsClient::recover() {
    if (state_ == State::Dropped)
        open(State::Recovering, "recover", Value::map({{"session", session_}, {"seq", lastSeq_}}));
}

void RoomsClient::disconnect() {
    if (state_ != State::Idle && state_ != State::Dropped)
        send("disconnect", {});
    close(State::Idle);
}

void RoomsClient::request(std::string_view operation, Value arguments, Done done) {
    if (!isConnected())
        return failLater(std::move(done));
    // Set only for the first in the queue: later requests must not put off the limit of the one
    // that waits longest.
    if (pending_.empty())
        waitingSince_ = scheduler().now();
    pending_.push_back({send(operation, std::move(arguments)), std::move(done)});
}

void RoomsClient::open(State state, std::string_view operation, Value greeting) {
    state_ = state;
    // Counting silence from here makes the limit serve the attempt as well: with no answer after
    // 10 s, `onTick` gives it up.
    lastHeard_ = scheduler().now();
    keepAlive_.restart();
    socket_.open(server_.addressOf("/rooms"));
    send(operation, std::move(greeting));
}

std::int64_t RoomsClient::send(std::string_view operation, Value message) {
    // Ids keep growing across sessions and pings use them too. With requests 5 and 7 waiting and a
    // ping 6 between them, the answer to 6 does not match the front and completes nothing.
    socket_.send(message.set("id", ++lastId_).set("op", operation).toJson());
    return lastId_;
}

void RoomsClient::onMessage(const std::string& text) {
    lastHeard_ = scheduler().now();
    const Value message = Value::fromJson(text).value_or(Value());
    if (!isConnected()) {
        onGreeted(message);
    } else if (message["event"] == Value("replaced")) {
        close(State::Idle);
        dispatchEvent(CONNECTION_DONE, RoomsResult::AuthError);
    } else if (const auto seq = message["seq"].asInt64(); seq && message.contains("event")) {
        // Stored before the dispatch, because a listener may connect anew, which sets it back to
        // 0.
        lastSeq_ = *seq;
        dispatchEvent(NOTIFICATION, message);
    } else if (!pending_.empty() && message["id"].asInt64() == pending_.front().id) {
        // The request leaves the queue before its handler runs, as the handler may make requests
        // or disconnect. The next in line gets a full time limit from now.
        const Done done = std::move(pending_.front().done);
        pending_.pop_front();
        waitingSince_ = lastHeard_;
        if (done)
            done(message);
    }
}

void RoomsClient::onGreeted(const Value& answer) {
    const RoomsResult result = resultOf(answer);
    logDebug("Rooms: connection result {}", static_cast<int>(result));
    // A recovered session keeps the name it had, so only a new one is stored.
    if (result == RoomsResult::Success)
        session_ = answer["session"].asString().value_or("");
    if (result == RoomsResult::Success || result == RoomsResult::SuccessRecovered)
        state_ = State::Connected;
    else
        close(State::Idle);
    dispatchEvent(CONNECTION_DONE, result);
}

void RoomsClient::onTick() {
    // With a request waiting since second 0 and events heard until second 9, the earlier time
    // counts, and the connection is lost at second 10. With none waiting, the events would have
    // kept it alive.
    const Milliseconds since = pending_.empty() ? lastHeard_ : std::min(lastHeard_, waitingSince_);
    if (scheduler().now() - since >= SILENCE_LIMIT)
        onLost();
    else if (isConnected() && keepAlive_.currentCount() % TICKS_PER_PING == 0)
        send("ping", Value::map({{"seq", lastSeq_}}));
}

void RoomsClient::onLost() {
    // A first attempt has no session to return to. From Connected or Recovering, `session_` and
    // `lastSeq_` are kept for `recover`.
    const bool recoverable = state_ != State::Connecting;
    close(recoverable ? State::Dropped : State::Idle);
    dispatchEvent(CONNECTION_DONE,
                  recoverable ? RoomsResult::ConnectionErrorRecoverable : RoomsResult::ConnectionError);
}

void RoomsClient::close(State next) {
    state_ = next;
    keepAlive_.reset();
    socket_.close();
    // The queue is emptied first, and its handlers run later through the scheduler, so none of
    // them can re-enter this loop.
    for (Pending& request : std::exchange(pending_, {}))
        failLater(std::move(request.done));
}

void RoomsClient::failLater(Done done) {
    if (done)
        scheduler().after(*this, 0ms, [done = std::move(done)] {
            done(Value::map({{"result", static_cast<int>(RoomsResult::ConnectionError)}, {"reason", "not_connected"}}));
        });
}

} // namespace hd
