/*
 * Keeps a list of pending requests and matches the carrier's reports to them by id. Reports may
 * come on any thread, so deliver only queues them under a lock; the mailbox or finishWrites then
 * has answerArrivals hand them out. The pending list itself has no lock and belongs to the game
 * thread.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Scheduler.h"
#include "platform/net/HttpEngine.h"

#include <algorithm>

namespace hd {
namespace {

HttpClient::CarrierMaker& carrierMaker() {
    static HttpClient::CarrierMaker make;
    return make;
}

std::unique_ptr<HttpCarrier> carryByNetwork(const std::string& caFile, HttpCarrier::Report report) {
    return std::make_unique<HttpEngine>(caFile, std::move(report));
}

} // namespace

void HttpClient::carryBy(CarrierMaker make) {
    carrierMaker() = std::move(make);
}

// The maker is copied here, so a later carryBy does not affect this client.
HttpClient::HttpClient(std::string caFile)
    : caFile_(std::move(caFile)), makeCarrier_(carrierMaker() ? carrierMaker() : carryByNetwork),
      mailbox_(scheduler().mailbox()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, HttpRequest request, Done done) {
    const int id = ++lastId_;
    // Listed before anything can report on it, since an answer without an entry is dropped. A bad
    // address also fails by way of deliver, and so not during the call.
    pending_.push_back({id, owner.lifetime(), request.outlivesOwner, std::move(done)});
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
        return deliver(id, {0, {}, "There is no address to ask"});

    // Made with the first well-formed address, together with the listener; dropOrphans can
    // therefore count on a carrier, while finishWrites cannot.
    if (!carrier_) {
        carrier_ =
            makeCarrier_(caFile_, [this](int ended, HttpResponse response) { deliver(ended, std::move(response)); });
        scheduler().addEventListener(ENTER_FRAME, this, &HttpClient::dropOrphans);
    }
    carrier_->start(id, std::move(request));
}

void HttpClient::finishWrites() {
    constexpr Milliseconds PATIENCE = 1500ms;
    // One deadline for all writes together: of two that take 400 ms and 1800 ms, the first is
    // answered and the second aborted at 1500 ms. With no write pending there is no wait.
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    const auto writing = [this] { return std::ranges::any_of(pending_, &Pending::outlivesOwner); };
    for (answerArrivals(); writing(); answerArrivals()) {
        // Released at the end of each round, before answerArrivals takes the same mutex.
        std::unique_lock lock(arrivals_.mutex);
        if (!arrivals_.arrived.wait_until(lock, deadline, [this] { return !arrivals_.answers.empty(); }))
            break;
    }
    for (const Pending& request : std::exchange(pending_, {}))
        if (carrier_)
            carrier_->abort(request.id);
}

// Called on any thread. The answer waits for the next frame, unless finishWrites takes it first.
void HttpClient::deliver(int id, HttpResponse response) {
    {
        const std::lock_guard lock(arrivals_.mutex);
        arrivals_.answers.emplace_back(id, std::move(response));
    }
    arrivals_.arrived.notify_all();
    mailbox_([this, alive = lifetime()] {
        // The client may be gone by the time the mailbox runs this.
        if (alive.isAlive())
            answerArrivals();
    });
}

void HttpClient::answerArrivals() {
    std::unique_lock lock(arrivals_.mutex);
    auto answers = std::exchange(arrivals_.answers, {});
    // Unlocked before the callbacks run: one may send to a bad address, which locks the mutex
    // again in deliver.
    lock.unlock();
    for (auto& [id, response] : answers)
        answer(id, std::move(response));
}

void HttpClient::answer(int id, HttpResponse response) {
    const auto found = std::ranges::find(pending_, id, &Pending::id);
    if (found == pending_.end())
        return;
    // Taken off the list before the callback, which may itself call send and so change the list.
    const Pending request = std::move(*found);
    pending_.erase(found);
    if (request.owner.isAlive() && request.done)
        request.done(std::move(response));
}

void HttpClient::dropOrphans() {
    std::erase_if(pending_, [this](const Pending& request) {
        const bool orphaned = !request.owner.isAlive() && !request.outlivesOwner;
        if (orphaned)
            carrier_->abort(request.id);
        return orphaned;
    });
}

} // namespace hd
