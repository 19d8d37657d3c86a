#pragma once

#include "platform/core/Codecs.h"
#include "platform/core/Value.h"
#include "support/server/TlsSocket.h"

#include <optional>

namespace hd {

/// A player's plain name and online id, and the pass that the server gave this device, if any.
struct Identity {
    std::string name;
    std::string onlineId;
    std::string devicePass;
};

struct WebReply {
    int status = 0;
    std::string body;

    Value json() const { return Value::fromJson(body).value(); }
    UrlVariables variables() const { return decodeUrlVariables(body).value(); }
};

/// Calls the backend and the maker's scripts over one connection, and waits for each reply.
class WebProbe {
public:
    explicit WebProbe(const TestServer& server, const std::string& from = LOOPBACK);

    WebReply call(std::string_view operation, const Value& arguments, const Identity& caller = {});
    WebReply script(std::string_view path, UrlVariables fields = {});
    /// Each of the headers ends with its line break.
    WebReply post(std::string_view path, std::string_view body, std::string_view headers = {});
    WebReply sendRaw(std::string_view request);

    /// Takes the name through the script "UserIdGenerator".
    Identity reserve(const std::string& name);
    /// Takes the name and opens its account.
    Identity signUp(const std::string& name);

    std::string keyHeaders() const;

private:
    const TestServer& server_;
    TlsSocket socket_;
};

/// Signs up many players, from one loopback address after another, since the server makes only so many new players at
/// one address at once. Desks of different numbers use different addresses.
class SignUpDesk {
public:
    SignUpDesk(const TestServer& server, int number) : server_(server), number_(number) {}

    Identity signUp(const std::string& name);

private:
    const TestServer& server_;
    int number_;
    int made_ = 0;
    std::optional<WebProbe> web_;
};

} // namespace hd
