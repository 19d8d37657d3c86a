/*
 * Sends real requests to a test server and checks which are answered, which fail and how the
 * failure is reported. A status of 0 means that no HTTP reply was accepted, unlike an error such
 * as 404 that the server itself sent. Direct requests go through fetch(), backend operations
 * through the fixture's ask(), and both run frames until the answer has come.
 */
#include "platform/net/NetFixture.h"

namespace hd {
namespace {

using Kind = BackendException::Kind;

class HttpClientTest : public NetFixture {
protected:
    // If nothing arrives in time, the expectation fails and value() then throws, which ends the
    // test.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        http().send(*this, std::move(request), [&](const HttpResponse& given) { response = given; });
        EXPECT_TRUE(await([&] { return response.has_value(); }));
        return response.value();
    }
};

TEST_F(HttpClientTest, TrustsOnlyItsCertificatesUnderTheirOwnNames) {
    EXPECT_EQ(fetch({access().url}).status, 200);
    // The same server under another name: the certificate must match the name in the address, not
    // just be known.
    EXPECT_EQ(fetch({"https://localhost:" + std::to_string(server.port())}).status, 0);
    client.emplace("");
    EXPECT_EQ(fetch({access().url}).status, 0);
}

TEST_F(HttpClientTest, FailsOtherSchemesLongRepliesAndSilence) {
    for (const std::string& url : {std::string(), "file://" + caFile()})
        EXPECT_EQ(fetch({url}).status, 0) << url;

    EXPECT_EQ(fetch({.url = access().url + "/nowhere"}).status, 404);
    EXPECT_EQ(fetch({.url = access().url + "/nowhere", .maxBytes = 4}).error, "The reply is too long");

    Relay relay(server.port());
    relay.set(Relay::State::Stalled);
    // The relay takes the connection but passes nothing on, so only the request's own time limit
    // ends it.
    EXPECT_EQ(fetch({.url = access(relay.port()).url, .timeLimit = 200ms}).status, 0);
}

TEST_F(HttpClientTest, SortsTheBackendsFailuresByKind) {
    const std::string id = enrol("Ann");
    const auto login = [](const std::string& name, const std::string& password) {
        return BackendRequest{"authenticateUser",
                              Value::map({{"userName", Encoder::encode(name)}, {"password", password}})};
    };
    EXPECT_TRUE(ask(login("Ann", id), access()).ok());
    EXPECT_TRUE(ask(login("Bob", id), access()).notFound());
    EXPECT_EQ(ask(login("Ann", "00000000-0000-0000-0000-000000000000"), access()).exception.kind, Kind::Security);

    ServerAccess inClear = access();
    // Replaces the five letters of "https", which leaves the same address without encryption.
    inClear.url.replace(0, 5, "http");
    for (const auto& unsent :
         {ask(login("", id), access()), ask(login("Ann", id), {}), ask(login("Ann", id), inClear)}) {
        EXPECT_FALSE(unsent.ok());
        EXPECT_EQ(unsent.exception.httpStatus, 0);
    }
}

TEST_F(HttpClientTest, AWriteOutlivesItsOwnerAndTheApplicationButIsNotAnswered) {
    const std::string id = enrol("Ann");
    Value entry = Value::map({{"board", "Survival"}, {"userName", Encoder::encode("Ann")}, {"value", 7}});
    Scope asker;
    BackendClient(access()).send(asker, {"saveUserScore", entry, true, Encoder::encode("Ann"), id},
                                 [](const auto&) { ADD_FAILURE() << "answered an owner that is gone"; });
    asker.cancel();
    frame();
    // Replaces the HTTP client while the write may still be under way. The score read back below
    // shows that it got through all the same.
    client.emplace(caFile());

    EXPECT_EQ(ask({"getUserScore", entry}, access()).response.value()["scoreList"].at(0)["value"], Value(7));
}

} // namespace
} // namespace hd
