#include "fuzz/CannedHttp.h"

#include "fuzz/Fuzzer.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpEngine.h"

namespace hd {
namespace {

HttpResponse replyTo(std::string_view url) {
    Value reply = cannedReplies()[url.substr(url.rfind('/') + 1)].clone();
    if (reply.isNull())
        return {404, {}, {}};
    for (Value document : reply["jsonDocList"].items())
        document.set("jsonDoc", asText(document["jsonDoc"]));
    return {200, url.ends_with(".php") ? asForm(reply) : asText(reply), {}};
}

} // namespace

Value& cannedReplies() {
    static Value replies;
    return replies;
}

HttpClient::HttpClient(std::string) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, HttpRequest request, Done done) {
    if (done)
        scheduler().after(owner, 0ms, [done = std::move(done), reply = replyTo(request.url)] { done(reply); });
}

} // namespace hd
