/*
 * Carries out HTTP requests on one thread that drives a libcurl multi handle. Other threads only
 * queue orders under the mutex and wake that thread, which takes the whole queue, runs it, lets
 * curl move data and reports what has ended. The transfers are touched on that thread alone until
 * it is joined, so they need no lock. `thread_` is the engine's last member: it starts once the
 * others exist and is joined before they go.
 */
#include "platform/net/HttpEngine.h"

#include <openssl/ssl.h>

#include <algorithm>

namespace hd {

namespace {

constexpr Milliseconds CONNECT_LIMIT = 8s;
constexpr Milliseconds EXIT_GRACE = 1500ms;
constexpr int LONGEST_WAIT_MS = 250;
constexpr long MAX_REDIRECTS = 5;

CURLM* makeMulti() {
    // The static makes the global setup run once, before the first multi handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

// CURLOPT_CAINFO would replace the system's roots, where this adds to them.
CURLcode trustAlso(CURL*, void* context, void* file) {
    // An error returned from here fails the transfer, so a file that cannot be loaded ends the
    // request instead of leaving it to the system's roots alone.
    const bool loaded = SSL_CTX_load_verify_file(static_cast<SSL_CTX*>(context), static_cast<const char*>(file)) == 1;
    return loaded ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

} // namespace

// One request and its easy handle, which joins the multi handle on construction and leaves it on
// destruction. Curl keeps plain pointers to this object, to the request's body and to `caFile`, so
// a transfer must stay where it is and the engine's string must outlive it.
struct HttpEngine::Transfer {
    Transfer(CURLM* owner, HttpRequest what, const std::string& caFile) : multi(owner), request(std::move(what)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        // A proxy could not reach a server on this computer, and rooms and chat connect directly anyway.
        set(CURLOPT_PROXY, "");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(CONNECT_LIMIT.count()));
        set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The bundle of roots would be parsed whole for every connection; the folder is read only as far as needed.
        if (char* roots = nullptr; curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &roots) == CURLE_OK && roots)
            set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        if (!caFile.empty()) {
            set(CURLOPT_SSL_CTX_FUNCTION, &trustAlso);
            set(CURLOPT_SSL_CTX_DATA, caFile.c_str());
        }
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
            // A header with nothing behind the colon takes out the one curl may add by itself,
            // which would hold the body back until the server agrees to it.
            request.headers.emplace_back("Expect:");
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
            set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }
        // Appending returns the head of the list, so ownership is released first; otherwise
        // `reset` would free the list it is being given.
        for (const std::string& header : request.headers)
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        set(CURLOPT_HTTPHEADER, headers.get());
        curl_multi_add_handle(multi, easy.get());
    }
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    // The curl call is variadic and converts nothing: a number must already be a `long` or a
    // `curl_off_t`, as the option demands, hence the casts above.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Returning fewer bytes than came makes curl stop with CURLE_WRITE_ERROR, which `finish`
        // words as a reply too long. With a limit of 10 and 8 bytes held, 2 more are taken and 3
        // are refused.
        if (self.body.size() + count > self.request.maxBytes)
            return 0;
        self.body.append(bytes, count);
        return count;
    }

    // Only a failed transfer yields status 0 and an error text; a 404 is a completed reply with
    // its body. The body is moved out, so this is called once.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK)
            return {0, {}, result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body), {}};
    }

    CURLM* multi;
    HttpRequest request;
    std::string body;
    Handle<curl_slist, curl_slist_free_all> headers;
    // Declared last and so cleaned up first, while the headers and the body it points to still
    // exist.
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

HttpEngine::HttpEngine(std::string caFile, Report report)
    : caFile_(std::move(caFile)), report_(std::move(report)), multi_(makeMulti()),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

HttpEngine::~HttpEngine() {
    // The stop is requested before the wakeup, or the thread could wake, see no request and wait
    // again. The join follows when `thread_` is destroyed.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
}

void HttpEngine::start(int id, HttpRequest request) {
    post([this, id, request = std::move(request)]() mutable {
        // An id that is still in use has its old transfer replaced, without a report.
        transfers_[id] = std::make_unique<Transfer>(multi_.get(), std::move(request), caFile_);
    });
}

void HttpEngine::abort(int id) {
    post([this, id] { transfers_.erase(id); });
}

void HttpEngine::post(std::function<void()> order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    curl_multi_wakeup(multi_.get());
}

void HttpEngine::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        turn();
        curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
    finishWrites();
}

void HttpEngine::turn() {
    std::unique_lock lock(mutex_);
    // Taking the queue out lets the orders run without the lock, so posting is held up for no
    // longer than the swap.
    const auto orders = std::exchange(orders_, {});
    lock.unlock();
    for (const auto& order : orders)
        order();

    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        const auto ended = std::ranges::find(transfers_, message->easy_handle,
                                             [](const auto& entry) { return entry.second->easy.get(); });
        report_(ended->first, ended->second->finish(message->data.result));
        // Erasing comes last because it removes the easy handle from the multi handle, which
        // invalidates `message`.
        transfers_.erase(ended);
    }
}

void HttpEngine::finishWrites() {
    const auto deadline = std::chrono::steady_clock::now() + EXIT_GRACE;
    while (std::chrono::steady_clock::now() < deadline) {
        // The turn precedes the check so that orders queued just before the end count too. The
        // deadline is looked at between polls of up to 250 ms, so this can take about 1.75 s.
        turn();
        if (std::ranges::none_of(transfers_, [](const auto& entry) { return entry.second->request.outlivesOwner; }))
            return;
        curl_multi_poll(multi_.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
}

} // namespace hd
