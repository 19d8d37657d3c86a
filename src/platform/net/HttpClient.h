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

class HttpEngine;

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

/// Makes HTTP requests on a thread of its own, with time limits and verified TLS. Every request ends in one answer,
/// between two frames and never during the call, unless its owner is gone. The answer is handed over, not copied, so
/// that a long reply can go on to a worker.
class HttpClient final : public Owner, public Instance<HttpClient> {
public:
    using Done = std::function<void(HttpResponse)>;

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
    /// Answers on their way from the engine's thread.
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
    Scheduler::Mailbox mailbox_;
    Arrivals arrivals_;
    std::vector<Pending> pending_;
    int lastId_ = 0;
    std::unique_ptr<HttpEngine> engine_;
};

inline HttpClient& http() {
    return HttpClient::instance();
}

} // namespace hd
