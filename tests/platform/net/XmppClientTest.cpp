#include "platform/net/XmppClient.h"

#include "platform/net/NetFixture.h"
#include "support/server/ChatStandIn.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

class XmppClientTest : public NetFixture {
protected:
    XmppClientTest() : NetFixture(true) {}

    // Destroys the client of an earlier call, so references to that one are dead from here on. The
    // listeners are in place before the caller can start anything.
    XmppClient& open(XmppServer at) {
        XmppClient& chat = xmpp.emplace(std::move(at));
        for (const Event<>& event : {XmppClient::LOGIN, XmppClient::REGISTRATION_SUCCESS, XmppClient::DISCONNECTION})
            chat.addEventListener(event, this, [this, event] { news = event.name; });
        chat.addEventListener(XmppClient::ERROR, this, [this](const XmppError& error) { news = error.errorCondition; });
        return chat;
    }

    // A wait that fails is noted without ending the test, and the result is then an empty string.
    std::string next() {
        EXPECT_TRUE(await([this] { return !news.empty(); }));
        return std::exchange(news, {});
    }

    XmppAccount ann{"hauNtdasH_247Änn", "127.0.0.1", enrol("Änn")};
    std::optional<XmppClient> xmpp;
    std::string news;
};

TEST_F(XmppClientTest, RegistersLogsInAndCarriesLongTexts) {
    Relay relay(server.chatPort());
    XmppClient& chat = open({"127.0.0.1", relay.port(), caFile()});
    chat.logIn(ann);
    EXPECT_EQ(next(), "not-authorized");
    chat.registerAccount(ann);
    EXPECT_EQ(next(), "registrationSuccess");
    chat.registerAccount(ann);
    EXPECT_EQ(next(), "conflict");
    chat.logIn(ann);
    ASSERT_EQ(next(), "login");

    // Many reads long, yet within the 64 KiB to which the server holds a stanza.
    std::string text;
    // Ends at the first size of 50,000 or more, so the text overshoots by about one piece of some
    // thousand characters.
    while (XmppStanza::sizeInStream(text) < 50'000)
        text += std::string(1000, 'x') + "<a> & \"ü\";\n";
    std::string received;
    chat.addEventListener(XmppClient::STANZA, this,
                          [&](const XmppStanza& stanza) { received = stanza.child("body").text; });
    // Addressed to the sender itself, so that it comes back. XML 1.0 has no place for the
    // character 0x01, and the text is expected to arrive without it.
    chat.send(XmppStanza("message", {{"to", chat.address()}}, {XmppStanza::withText("body", "\x01" + text)}));
    ASSERT_TRUE(await([&] { return !received.empty(); }));
    EXPECT_TRUE(received == text);

    relay.set(Relay::State::Cut);
    EXPECT_EQ(next(), "disconnection");
}

TEST_F(XmppClientTest, TellsNoPasswordToAServerThatItCannotVerifyOrReach) {
    Relay silent(server.chatPort());
    silent.set(Relay::State::Stalled);
    for (const auto attempt : {&XmppClient::registerAccount, &XmppClient::logIn}) {
        for (const XmppServer& at : {XmppServer{"127.0.0.1", server.chatPort(), ""}, XmppServer{}}) {
            (open(at).*attempt)(ann);
            EXPECT_EQ(next(), "service-unavailable");
        }
        (open({"127.0.0.1", silent.port(), caFile()}).*attempt)(ann);
        // A stalled line brings no refusal, so the client has to give up by the passing of time.
        frame(10s);
        EXPECT_EQ(next(), "service-unavailable");
    }

    // Had one of the attempts above registered the account, this would end in "conflict", as a
    // second registration does in the first test.
    open({"127.0.0.1", server.chatPort(), caFile()}).registerAccount(ann);
    EXPECT_EQ(next(), "registrationSuccess");
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

/// Sends as much as the client takes before it hangs up.
void offer(TlsSocket& client, std::string_view bytes) {
    try {
        client.write(bytes);
    } catch (const ConnectionClosed&) {
        return;
    }
}

TEST_F(XmppClientTest, DropsDeepStanzasAndGivesUpAStreamWhoseStanzaGrowsWithoutEnd) {
    ChatStandIn standIn(server);
    XmppClient& chat = open({"127.0.0.1", standIn.port(), caFile()});
    standIn.admit();
    chat.logIn(ann);
    ASSERT_EQ(next(), "login");
    // The answer to the login's bind may still be on its way.
    std::vector<std::string> bodies;
    chat.addEventListener(XmppClient::STANZA, this, [&](const XmppStanza& stanza) {
        if (stanza.name == "message")
            bodies.push_back(stanza.child("body").text);
    });
    std::string error;
    // The disconnection overwrites the error in news, so the error is kept here as well.
    chat.addEventListener(XmppClient::ERROR, this, [&](const XmppError& given) { error = given.errorCondition; });

    // The deep message comes first, so finding just "shallow" shows that it was dropped and that
    // the stream went on after it.
    standIn.client().write("<message><body>deep</body>" + repeated("<a>", 5000) + repeated("</a>", 5000) +
                           "</message>" + "<message><body>shallow</body><x><x><x><x/></x></x></x></message>");
    ASSERT_TRUE(await([&] { return !bodies.empty(); }));
    EXPECT_THAT(bodies, testing::ElementsAre("shallow"));
    chat.send(XmppStanza("message", {}, {XmppStanza::withText("body", "still here")}));
    EXPECT_THAT(standIn.client().readThrough("</message>"), testing::HasSubstr("still here"));

    // Read to its end, it would be too deep for libstrophe to free.
    offer(standIn.client(), "<message>" + repeated("<a>", 500'000));
    EXPECT_EQ(next(), "disconnection");
    EXPECT_EQ(error, "service-unavailable");

    // The same client object must be able to log in afresh after it gave up a stream.
    standIn.admit();
    chat.logIn(ann);
    EXPECT_EQ(next(), "login");
}

} // namespace
} // namespace hd
