/*
 * Turns each message on a link into an answer. A link without a session may only connect or
 * recover; one with a session can disconnect or have its request performed. Signing in continues
 * on the storage thread and ends in a callback, while the rest finishes within the call. After its
 * answer a link is told either to receive again or to close.
 */
#include "server/rooms/RoomService.h"

#include <algorithm>

namespace hd::server {

/// A request, and the link that waits for its answer.
struct RoomService::Exchange {
    std::shared_ptr<Link> link;
    Value request;

    void answer(RoomResult result, Value members = {}) const {
        members.set("id", request["id"]).set("op", request["op"]).set("result", static_cast<int>(result));
        link->send(members.toJson());
    }
};

RoomService::RoomService(Lobby& lobby, const Keys& keys, Players& players, StorageThread& storage,
                         AttemptLimiter& limiter, std::chrono::seconds longestAllowance)
    : lobby_(lobby), keys_(keys), players_(players), storage_(storage), requests_(lobby, limiter),
      longestAllowance_(longestAllowance) {}

void RoomService::onMessage(const std::shared_ptr<Link>& link, std::string_view message) {
    const Exchange exchange{link, Value::fromJson(message).value_or(Value())};
    try {
        dispatch(exchange);
    } catch (const Refusal& refusal) {
        refuse(exchange, refusal);
    }
}

void RoomService::onLost(const Link& link) {
    if (Session* const session = lobby_.sessionOn(link))
        lobby_.pause(*session);
}

void RoomService::dispatch(const Exchange& exchange) {
    const Fields request(exchange.request);
    const std::string op = request.text("op");
    Session* const session = lobby_.sessionOn(*exchange.link);
    if (!session) {
        if (op != "connect" && op != "recover")
            throw Refusal(NOT_CONNECTED);
        op == "connect" ? connect(exchange) : recover(exchange);
    } else if (op == "disconnect") {
        // The exchange holds its own pointer to the link, so the answer can still go out once the
        // session is gone.
        lobby_.signOut(*session);
        exchange.answer(RoomResult::Success);
        exchange.link->close();
    } else {
        exchange.answer(RoomResult::Success, requests_.perform(*session, request));
        exchange.link->receive();
    }
}

void RoomService::connect(const Exchange& exchange) {
    const Fields request(exchange.request);
    keys_.checkApplication(request["apiKey"].asString().value_or(""), request["secretKey"].asString().value_or(""));
    const Credentials credentials{request.text("user"), request["password"].asString().value_or(""),
                                  exchange.link->address(), request["devicePass"].asString().value_or("")};
    // The client may shorten the allowance but not extend it: with a limit of 60 seconds, a
    // request for 90 gives 60 and one for 20 gives 20.
    auto allowance = longestAllowance_;
    if (request.has("recoveryAllowance"))
        allowance = std::min(allowance, std::chrono::seconds(request.integer("recoveryAllowance", 0)));

    // The work runs on the storage thread and the callback on the event loop. Both own copies of
    // the request's data, because they may outlive this call.
    storage_.submit([this, credentials] { return players_.authenticate(credentials).name; },
                    [this, exchange, allowance, device = players_.deviceOf(credentials)](const Outcome& outcome) {
                        // The catch in onMessage does not cover the callback, so a refusal is
                        // handed to refuse directly.
                        if (outcome.refusal)
                            return refuse(exchange, *outcome.refusal);
                        Session& session = lobby_.signIn(outcome.answer, exchange.link, allowance);
                        if (device)
                            session.trust(*device);
                        exchange.answer(RoomResult::Success, Value::map({{"session", session.token()}}));
                        exchange.link->receive();
                    });
}

void RoomService::recover(const Exchange& exchange) {
    const Fields request(exchange.request);
    const int seq = request.integer("seq", 0);
    Session* const session = lobby_.sessionWith(request.text("session"));
    if (!session || !session->canResumeAfter(seq))
        throw Refusal(NO_SESSION);
    // The session gets its new link first, because resending goes through it. Confirming before
    // resending spares the client the notifications it already has.
    lobby_.resume(*session, exchange.link);
    exchange.answer(RoomResult::Recovered);
    session->confirm(seq);
    session->resendUnconfirmed();
    exchange.link->receive();
}

void RoomService::refuse(const Exchange& exchange, const Refusal& refusal) {
    exchange.answer(refusal.reason().result, Value::map({{"reason", refusal.reason().code}}));
    // A refusal leaves a signed-in user connected, but closes a link without a session, so a
    // failed sign-in needs a new link.
    lobby_.sessionOn(*exchange.link) ? exchange.link->receive() : exchange.link->close();
}

} // namespace hd::server
