#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hd {

struct HttpRequest {
    /// An http or https address; any other fails without traffic.
    std::string url;
    /// Makes the request a POST, which follows no redirect: what it carries is meant for one server only.
    std::optional<std::string> body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// A longer reply is a failure.
    std::size_t maxBytes = 16 << 20;
    Milliseconds timeLimit = 15s;
    /// For a write: it goes on without its owner, and gets a moment to finish when the application exits.
    bool outlivesOwner = false;
};

struct HttpResponse {
    /// 0 when no whole reply came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool ok() const { return status == 200; }
};

/// What takes a client's requests to their servers and brings their answers back: the network, unless a program that
/// has none puts something else in its place. Every request that it starts ends in one report, unless it is aborted
/// first.
class HttpCarrier {
public:
    /// May be called on any thread, also during `start`.
    using Report = std::function<void(int id, HttpResponse)>;

    virtual ~HttpCarrier() = default;

    virtual void start(int id, HttpRequest request) = 0;
    virtual void abort(int id) = 0;
};

/// Makes HTTP requests on a thread of its own, with time limits and verified TLS. Every request ends in one answer,
/// between two frames and never during the call, unless its owner is gone. The answer is handed over, not copied, so
/// that a long reply can go on to a worker.
class HttpClient final : public Owner, public Instance<HttpClient> {
public:
    using Done = std::function<void(HttpResponse)>;
    /// Gives a client what carries its requests, when it has the first.
    using CarrierMaker = std::function<std::unique_ptr<HttpCarrier>(const std::string& caFile, HttpCarrier::Report)>;

    /// Has the clients made from now on carry their requests by what `make` gives, in place of the network; for a
    /// program that has no network. An empty one gives the network back.
    static void carryBy(CarrierMaker make);

    /// `caFile` holds certificates to trust besides the system's; it may be empty.
    explicit HttpClient(std::string caFile);
    ~HttpClient() override;

    void send(const Owner& owner, HttpRequest request, Done done);
    /// For the application's exit, after which no frame comes: waits a moment at most for the requests that outlive
    /// their owners, and gives them their answers now. Those that take longer are given up.
    void finishWrites();

private:
    struct Pending {
        int id;
        Lifetime owner;
        bool outlivesOwner;
        Done done;
    };
    /// Answers on their way from the carrier, which may report on any thread.
    struct Arrivals {
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<std::pair<int, HttpResponse>> answers;
    };

    void deliver(int id, HttpResponse response);
    void answerArrivals();
    void answer(int id, HttpResponse response);
    void dropOrphans();

    std::string caFile_;
    CarrierMaker makeCarrier_;
    Scheduler::Mailbox mailbox_;
    Arrivals arrivals_;
    std::vector<Pending> pending_;
    int lastId_ = 0;
    std::unique_ptr<HttpCarrier> carrier_;
};

inline HttpClient& http() {
    return HttpClient::instance();
}

} // namespace hd
