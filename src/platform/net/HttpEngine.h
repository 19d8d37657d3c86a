#pragma once

#include "platform/core/Handle.h"
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>

namespace hd {

/// The thread on which libcurl carries out the requests of an `HttpClient`. It reports on that thread.
class HttpEngine final : public HttpCarrier {
public:
    HttpEngine(std::string caFile, Report report);
    /// Gives the requests that outlive their owners a moment to finish.
    ~HttpEngine() override;

    void start(int id, HttpRequest request) override;
    void abort(int id) override;

private:
    struct Transfer;

    void post(std::function<void()> order);
    void run(const std::stop_token& stop);
    void turn();
    void finishWrites();

    std::string caFile_;
    Report report_;
    Handle<CURLM, curl_multi_cleanup> multi_;
    std::map<int, std::unique_ptr<Transfer>> transfers_;
    std::mutex mutex_;
    std::vector<std::function<void()>> orders_;
    std::jthread thread_;
};

} // namespace hd
