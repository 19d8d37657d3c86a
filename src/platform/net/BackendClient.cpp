/*
 * Turns a backend request into an HTTP POST and the reply into a response or a sorted exception.
 * Every outcome passes through read, even that of a request refused before sending. Small replies
 * are parsed where they arrive, large ones on a worker.
 */
#include "platform/net/BackendClient.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

#include <algorithm>

namespace hd {

namespace {

using Kind = BackendException::Kind;

/// From this many bytes on a reply is parsed on a worker, so that it does not hold up a frame.
constexpr std::size_t LARGE_REPLY = 100'000;

constexpr std::pair<int, Kind> KINDS[] = {
    {400, Kind::BadParameter}, {401, Kind::Security}, {404, Kind::NotFound}, {413, Kind::Limit}};

// A status outside the table, such as 500, or 0 for an unreached server, is General.
Kind kindOf(int status) {
    for (const auto& [known, kind] : KINDS)
        if (known == status)
            return kind;
    return Kind::General;
}

// Success takes both status 200 and a JSON object; a 200 with other content becomes a General
// exception that keeps its 200. Without a message from the server, the transport's error text
// stands in.
BackendAnswer<Value> read(const HttpResponse& response) {
    const Value body = Value::fromJson(response.body).value_or(Value());
    if (response.ok() && body.isMap())
        return {body, {}};
    return {std::nullopt,
            {kindOf(response.status), response.status, body["code"].asString().value_or(""),
             body["message"].asString().value_or(response.error)}};
}

// Looks at the top level of the arguments only; texts nested deeper are not checked.
bool hasBlankText(const Value& arguments) {
    return std::ranges::any_of(arguments.entries(), [](const auto& entry) {
        const auto text = entry.second.asString();
        return text && trim(*text).empty();
    });
}

} // namespace

void BackendClient::send(const Owner& owner, const BackendRequest& request, Done done) const {
    if (hasBlankText(request.arguments)) {
        // Put off by the scheduler, so that the caller is not answered during its own call.
        scheduler().after(owner, 0ms, [done = std::move(done)] { done(read({0, {}, "An argument is blank"})); });
        return;
    }

    HttpRequest post;
    post.url = server_.addressOf("/api/" + request.operation);
    post.body = request.arguments.toJson();
    post.headers = {"Content-Type: application/json", "X-Api-Key: " + server_.apiKey,
                    "X-Secret-Key: " + server_.secretKey};
    // The user name travels only together with a password.
    if (!request.password.empty())
        post.headers.push_back("Authorization: Basic " + toBase64(request.userName + ":" + request.password));
    if (!request.devicePass.empty())
        post.headers.push_back("X-Device-Pass: " + request.devicePass);
    post.outlivesOwner = request.writes;

    // The owner can be held by reference because HttpClient calls this only while the owner is
    // alive. A write whose owner is gone still reaches the server, but nobody hears its answer.
    http().send(owner, std::move(post),
                [&owner, operation = request.operation, done = std::move(done)](HttpResponse response) {
                    logDebug("Backend {}: {} {}", operation, response.status, response.error);
                    // Shared, so that the job for the worker copies a pointer and not the body.
                    auto reply = std::make_shared<HttpResponse>(std::move(response));
                    if (reply->body.size() < LARGE_REPLY)
                        return done(read(*reply));
                    // The worker lets go of the body too: the pool drops a finished job on the game thread.
                    scheduler().inBackground(
                        owner, [reply] { return read(std::exchange(*reply, {})); }, done);
                });
}

} // namespace hd
