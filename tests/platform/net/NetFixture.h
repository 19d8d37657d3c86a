/*
 * Gives network tests a server, a scheduler and an HTTP client, and turns asynchronous answers
 * into return values. Answers arrive through callbacks while frames run, so ask() sends a request
 * and lets await() run frames until its callback has filled the result.
 */
#pragma once

#include "game/utils/Encoder.h"
#include "platform/core/Scheduler.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"
#include "support/server/Relay.h"
#include "support/server/TestServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace hd {

/// The clients without a game, against the real server. The scheduler's clock stands still unless a test moves it.
class NetFixture : public testing::Test, public Owner {
protected:
    explicit NetFixture(bool chat = false) : server({.chat = chat}) {}

    void frame(Milliseconds passed = 1ms) {
        clock.advanceTo(clock.now() + passed);
        clock.enterFrame(passed);
        clock.endFrame();
    }

    // Waits up to 20 s of real time, but each round moves the scheduler by only 1 ms after a sleep
    // of 5 ms, so time limits kept by the scheduler pass more slowly than real ones.
    [[nodiscard]] bool await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            frame();
        }
        return condition();
    }

    std::string caFile() const { return server.setting("HAUNTDASH_CA_FILE"); }

    ServerAccess access(int port = 0) const {
        // Port 0 stands for the server's own port; a test passes a relay's port to go through it.
        return {"https://127.0.0.1:" + std::to_string(port != 0 ? port : server.port()), caFile(),
                server.setting("HAUNTDASH_API_KEY"), server.setting("HAUNTDASH_SECRET_KEY")};
    }

    BackendAnswer<Value> ask(const BackendRequest& request, const ServerAccess& at) {
        std::optional<BackendAnswer<Value>> answer;
        // The client is a temporary and is gone before the answer arrives.
        BackendClient(at).send(*this, request, [&](const auto& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered during the call";
        EXPECT_TRUE(await([&] { return answer.has_value(); }));
        return answer.value();
    }

    /// Opens an account, and returns its online id.
    std::string enrol(const std::string& name) {
        const Value user = Value::map({{"userName", Encoder::encode(name)}});
        const auto issued = ask({"runCustomCode", Value::map({{"name", "UserIdGenerator"}, {"body", user}})}, access());
        const std::string id = issued.response.value()["userId"].asString().value();
        // The issued id doubles as the account's password.
        EXPECT_TRUE(ask({"createUser", user.clone().set("password", id)}, access()).ok());
        return id;
    }

    // Declared before the client, whose construction already asks the server for its certificate
    // file.
    TestServer server;
    Scheduler clock;
    std::optional<HttpClient> client{std::in_place, caFile()};
};

} // namespace hd
