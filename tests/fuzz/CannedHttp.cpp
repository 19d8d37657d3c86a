/*
 * Puts a shared map of replies in the network's place: a carrier made for each client looks up the
 * address and reports the answer within `start`.
 */
#include "fuzz/CannedHttp.h"

#include "fuzz/Fuzzer.h"
#include "platform/net/HttpClient.h"

namespace hd {
namespace {

HttpResponse replyTo(std::string_view url) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address is the
    // key. The clone keeps the edits below out of the shared replies.
    Value reply = cannedReplies()[url.substr(url.rfind('/') + 1)].clone();
    if (reply.isNull())
        return {404, {}, {}};
    for (Value document : reply["jsonDocList"].items())
        document.set("jsonDoc", asText(document["jsonDoc"]));
    return {200, url.ends_with(".php") ? asForm(reply) : asText(reply), {}};
}

/// Answers at once; the client hands the answer over between frames, as it does the network's.
class CannedCarrier final : public HttpCarrier {
public:
    explicit CannedCarrier(Report report) : report_(std::move(report)) {}

    void start(int id, HttpRequest request) override { report_(id, replyTo(request.url)); }
    void abort(int) override {}

private:
    Report report_;
};

} // namespace

Value& cannedReplies() {
    static Value replies;
    return replies;
}

void answerFromCannedReplies() {
    HttpClient::carryBy([](const std::string&, HttpCarrier::Report report) {
        return std::make_unique<CannedCarrier>(std::move(report));
    });
}

} // namespace hd
