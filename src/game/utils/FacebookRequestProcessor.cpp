/*
 * Carries a Facebook request from its id to a handler: log in if necessary, learn the player's own
 * id, fetch the request, ask for its deletion, then hand it over. The request and the handler may
 * arrive in either order; `handOver` runs after both events and acts only when both are present.
 * The network callbacks belong to `processing_`, which `clear` cancels.
 */
#include "game/utils/FacebookRequestProcessor.h"

#include "game/utils/Facebook.h"
#include "platform/extensions/Extensions.h"

namespace hd {

namespace {

using Method = SocialExtension::Method;

void askGraph(Method method, const std::string& path, SocialExtension::GraphDone done) {
    SocialExtension& social = *extensions().social;
    social.graphRequest(method, path, {{"access_token", social.accessToken()}}, std::move(done));
}

Value parse(const std::optional<std::string>& json) {
    return Value::fromJson(json.value_or("")).value_or(Value());
}

} // namespace

void FacebookRequestProcessor::process(const std::string& requestId) {
    if (!Facebook::isSupported() || !Facebook::isId(requestId))
        return;
    // Comes before any new work: it also cancels steps still running for an earlier request, whose
    // late answer could otherwise take the new one's place.
    clear();
    FacebookRequestProcessor& self = instance();
    if (Facebook::isLoggedIn())
        return self.findOwnId(requestId);
    Facebook::logIn(self.processing_, [&self, requestId](bool loggedIn) {
        if (loggedIn)
            self.findOwnId(requestId);
    });
}

void FacebookRequestProcessor::onDataProcessed(const Owner& owner, Handler handler) {
    instance().handler_ = owner.guard(std::move(handler));
    instance().handOver();
}

void FacebookRequestProcessor::clear() {
    instance().request_.reset();
    instance().processing_.cancel();
}

std::string FacebookRequestProcessor::getRequestDataType(const FacebookRequest& request) {
    return request.data["type"].asString().value_or("");
}

bool FacebookRequestProcessor::isInvitation(const FacebookRequest& request) {
    return getRequestDataType(request) == REQUEST_TYPE_MULTIPLAYER_ONLINE_FRIENDS_INVITE;
}

void FacebookRequestProcessor::findOwnId(const std::string& requestId) {
    // The active profile's id takes precedence over one remembered from an earlier request. Only
    // when both are missing is Facebook asked.
    if (const std::string stored = Facebook::storedId(); !stored.empty())
        ownId_ = stored;
    if (!ownId_.empty())
        return fetch(requestId);
    Facebook::requestOwnProfile(processing_, [this, requestId](const std::optional<SocialProfile>& profile) {
        if (profile) {
            ownId_ = profile->id;
            fetch(requestId);
        }
    });
}

void FacebookRequestProcessor::fetch(const std::string& requestId) {
    askGraph(Method::Get, requestId,
             processing_.guard([this](const std::optional<std::string>& json) { onFetched(parse(json)); }));
}

void FacebookRequestProcessor::onFetched(const Value& fields) {
    const std::string id = Facebook::idOf(fields["id"]);
    if (id.empty())
        return;
    // Deletion needs both ids, which is why the player's own is found before fetching: request 123
    // to player 456 is deleted as "123_456". The outcome is ignored, and the request is handed
    // over regardless.
    askGraph(Method::Delete, id + "_" + ownId_, [](const auto&) {});
    const Value& from = fields["from"];
    // `data` is JSON inside a text field, hence the second parse. If it cannot be read, the
    // request is still held, with null data and therefore an empty type.
    request_ = {
        id, {Facebook::idOf(from["id"]), from["name"].asString().value_or("")}, parse(fields["data"].asString())};
    handOver();
}

// Both are copied, because a handler may clear the request or register another handler.
void FacebookRequestProcessor::handOver() const {
    // The request stays held after the call, so a handler registered later receives it again
    // unless `clear` or `process` has come between.
    if (const Handler handler = handler_; handler && request_)
        handler(FacebookRequest(*request_));
}

} // namespace hd
