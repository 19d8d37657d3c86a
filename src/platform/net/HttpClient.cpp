#include "platform/net/HttpClient.h"

#include "platform/core/Scheduler.h"
#include "platform/net/HttpEngine.h"

#include <algorithm>

namespace hd {

HttpClient::HttpClient(std::string caFile) : caFile_(std::move(caFile)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, HttpRequest request, Done done) {
    const int id = ++lastId_;
    pending_.push_back({id, owner.lifetime(), request.outlivesOwner, std::move(done)});
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        scheduler().after(*this, 0ms, [this, id] { answer(id, {0, {}, "There is no address to ask"}); });
        return;
    }

    if (!engine_) {
        engine_ = std::make_unique<HttpEngine>(
            caFile_, [this, alive = lifetime(), mailbox = scheduler().mailbox()](int ended, HttpResponse response) {
                mailbox([this, alive, ended, response = std::move(response)]() mutable {
                    if (alive.isAlive())
                        answer(ended, std::move(response));
                });
            });
        scheduler().addEventListener(ENTER_FRAME, this, &HttpClient::dropOrphans);
    }
    engine_->start(id, std::move(request));
}

void HttpClient::answer(int id, HttpResponse response) {
    const auto found = std::ranges::find(pending_, id, &Pending::id);
    if (found == pending_.end())
        return;
    const Pending request = std::move(*found);
    pending_.erase(found);
    if (request.owner.isAlive() && request.done)
        request.done(std::move(response));
}

void HttpClient::dropOrphans() {
    std::erase_if(pending_, [this](const Pending& request) {
        const bool orphaned = !request.owner.isAlive() && !request.outlivesOwner;
        if (orphaned)
            engine_->abort(request.id);
        return orphaned;
    });
}

} // namespace hd
