#pragma once

#include "server/common/Refusal.h"

#include <functional>
#include <string>

namespace hd::server {

/// What the services need to know of an HTTP request.
struct HttpRequest {
    std::string address;
    std::string method;
    std::string path;
    std::string apiKey;
    std::string secretKey;
    std::string authorization;
    /// What the device was given at an earlier sign-in, if anything.
    std::string devicePass;
    std::string body;
};

struct HttpResponse {
    static constexpr std::string_view JSON = "application/json";
    static constexpr std::string_view FORM = "application/x-www-form-urlencoded";
    static constexpr std::string_view TEXT = "text/plain; charset=utf-8";

    std::string_view contentType;
    std::string body;
    int status = 200;

    static HttpResponse refused(const Refusal& refusal);
};

/// Answers HTTP requests.
class HttpService {
public:
    using Respond = std::function<void(HttpResponse)>;

    virtual std::size_t bodyLimit(std::string_view path) const = 0;
    /// Responds once, now or later.
    virtual void serve(HttpRequest request, Respond respond) = 0;

protected:
    ~HttpService() = default;
};

} // namespace hd::server
