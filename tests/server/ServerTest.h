#pragma once

#include "game/utils/Encoder.h"
#include "support/server/WebProbe.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace hd {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.toJson();
}

inline Value json(std::string_view text) {
    return Value::fromJson(text).value();
}

/// "200", or the status and code of a failure: "404 not_found".
inline std::string outcome(const WebReply& reply) {
    return reply.status == 200 ? "200" : fmt::format("{} {}", reply.status, reply.json()["code"].asString().value());
}

/// Whether the condition comes true within half a minute.
inline bool eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 600; ++attempt, std::this_thread::sleep_for(50ms)) {
        if (condition())
            return true;
    }
    return false;
}

/// Whether any file of the server holds the text.
inline bool isOnDisk(const TestServer& server, std::string_view text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.folder())) {
        if (entry.is_regular_file() && server::readFile(entry.path()).value_or("").find(text) != std::string::npos)
            return true;
    }
    return false;
}

/// A server of its own for each test, with two players.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(const ServerOptions& options = {.chat = false}) : server(options) {}

    TestServer server;
    WebProbe web{server};
    const Identity ann = web.signUp("Ann");
    const Identity bob = web.signUp("Bob");
};

} // namespace hd
