/*
 * Checks a running server at its edges: malformed requests, ciphers, a crash under load, and the
 * conditions under which it starts or refuses to. The fixture's server stays up beside the others,
 * and the tests of starting construct a second TestServer, whose constructor throws when the start
 * is refused. The first server also lends its ports, folder and certificate to those tests, which
 * is how they bring about a conflict.
 */
#include "server/ServerTest.h"
#include "server/host/ChildProcess.h"
#include "support/server/ChatProbe.h"

#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace hd {
namespace {

using HostingTest = ServerTest;
using std::filesystem::perms;

constexpr char FRONT_PAGE[] = "GET / HTTP/1.1\r\nHost: test\r\n\r\n";

TEST_F(HostingTest, BadRequestsGetAClearStatusAndDisturbNobody) {
    // Sends the right keys and a true length, so that a refusal is due to the operation or the
    // body and not to what precedes them.
    const auto post = [&](const char* operation, const std::string& body) {
        return fmt::format("POST /api/{} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", operation, web.keyHeaders(),
                           body.size(), body);
    };
    // The chunked case announces this same body: 493e0 in hexadecimal is 300,000.
    const std::string large(300'000, ' ');
    const std::pair<std::string, const char*> cases[]{
        {"boo\r\n\r\n", "400 bad_request"},
        {"GET /keys.json HTTP/1.1\r\n\r\n", "404 not_found"},
        {"GET /api/getUser HTTP/1.1\r\n\r\n", "405 bad_method"},
        {"POST /api/getUser HTTP/1.1\r\nX-Api-Key: 0\r\n\r\n", "401 bad_key"},
        {"GET / HTTP/1.1\r\nCookie: " + std::string(20'000, 'x') + "\r\n\r\n", "431 too_large"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n493e0\r\n" + large, "413 too_large"},
        {post("getUser", large), "413 too_large"},
        {post("dropUser", "{}"), "400 bad_request"},
        {post("getUser", "[]"), "400 bad_request"},
        {post("getUser", std::string(100'000, '[')), "400 bad_request"},
        {post("getUser", R"({"userName": 7})"), "400 bad_request"},
        {post("getUser", "{\"userName\": \"\xff\"}"), "400 bad_request"},
        {post("runCustomCode", R"({"name": "Other"})"), "404 not_found"},
    };
    // Stays connected without a word while the cases run, so a server that waited for it would
    // answer none of them.
    const TlsSocket silent(server.port());
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(outcome(WebProbe(server).sendRaw(request)), expected) << request.substr(0, 60);

    // Plain HTTP on the TLS port gets no HTTP answer, only a closed connection.
    TlsSocket clear(server.port());
    clear.write(FRONT_PAGE);
    EXPECT_THROW(clear.readThrough("HTTP"), ConnectionClosed);
    EXPECT_EQ(outcome(web.sendRaw(FRONT_PAGE)), "200");
}

TEST_F(HostingTest, TlsOffersAuthenticatedCiphersAlone) {
    // The refused lists hold CBC suites and suites with RSA key exchange, the latter even with
    // GCM. The ECDHE lists name both ECDSA and RSA, so the outcome does not hang on the kind of
    // key in the certificate.
    const struct {
        const char* ciphers;
        bool isAccepted;
    } cases[]{
        {"ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256", true},
        {"ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305", true},
        {"ECDHE-ECDSA-AES128-SHA:ECDHE-RSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA384:ECDHE-RSA-AES256-SHA384", false},
        {"AES128-SHA256:AES256-GCM-SHA384", false},
    };
    for (const auto& [ciphers, isAccepted] : cases) {
        SCOPED_TRACE(ciphers);
        const Handle<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
        // The cipher list governs TLS 1.2 and below only. With TLS 1.3 allowed, its own suites
        // could complete the handshake and the refused lists would seem accepted.
        SSL_CTX_set_max_proto_version(context.get(), TLS1_2_VERSION);
        ASSERT_EQ(SSL_CTX_set_cipher_list(context.get(), ciphers), 1);
        const server::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "open a socket");
        const sockaddr_in endpoint{AF_INET, htons(static_cast<std::uint16_t>(server.port())), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(socket.get(), reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint), 0);
        const Handle<SSL, SSL_free> tls(SSL_new(context.get()));
        SSL_set_fd(tls.get(), socket.get());
        EXPECT_EQ(SSL_connect(tls.get()) == 1, isAccepted);
    }
}

TEST_F(HostingTest, ACrashUnderWritesLosesNothingThatWasAnswered) {
    const Value save = Value::map({{"board", "Survival"}, {"userName", Encoder::encode("Ann")}});
    // Sized before the threads start, so the references they hold stay valid. Each thread writes
    // to its own list, which needs no lock.
    std::vector<std::vector<int>> answered(4);
    std::atomic<int> lastValue = 0;
    std::vector<std::jthread> writers;
    for (std::vector<int>& values : answered) {
        writers.emplace_back([&] {
            WebProbe writer(server);
            try {
                // The shared counter gives each value once, and each writer's values rise, which
                // keeps its list sorted for the check below. A value is noted only after its
                // answer has come.
                for (int value = ++lastValue;; value = ++lastValue) {
                    ASSERT_EQ(writer.call("saveUserScore", save.clone().set("value", value), ann).status, 200);
                    values.push_back(value);
                }
            } catch (const ConnectionClosed&) {
                return;
            }
        });
    }
    EXPECT_TRUE(eventually([&] { return lastValue > 200; }));
    const auto settings = server.settings();
    // The crash must come before the writers are cleared: clearing joins the threads, and they run
    // until their connection closes.
    server.crash();
    writers.clear();
    server.start();

    EXPECT_EQ(server.settings(), settings);
    const Value scores = WebProbe(server).call("getUserScore", save).json()["scoreList"];
    std::set<int> stored;
    for (const Value& score : scores.items())
        stored.insert(*score["value"].asInt());
    // Stored scores may exceed the answered ones, since a write can be saved just before the crash
    // cuts off its answer. Hence inclusion and not equality.
    for (const std::vector<int>& values : answered)
        EXPECT_TRUE(std::ranges::includes(stored, values));
}

TEST_F(HostingTest, EachServerHasItsOwnSecretsAndMovesAwayFromTakenPorts) {
    const std::string taken = std::to_string(server.port());
    // Asks for one taken port twice, so the second server has to find another for the web and for
    // the chat.
    const TestServer second({.arguments = {"--port", taken, "--chat-port", taken}});
    for (const char* name : {"SERVER_URL", "API_KEY", "SECRET_KEY", "MAKER_PASSWORD", "CERTIFICATE"})
        EXPECT_NE(second.setting(fmt::format("HAUNTDASH_{}", name)), server.setting(fmt::format("HAUNTDASH_{}", name)));
    EXPECT_EQ(ChatProbe(second).registerAccount(ann), "ok");
    // The second server does not pass for the first when checked against the first one's settings.
    EXPECT_THROW(TlsSocket(second.port()).secure(server), std::runtime_error);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(second.folder()))
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
}

TEST_F(HostingTest, TheHostsOwnCertificateIsUsedIfItFits) {
    ServerOptions options{
        .arguments = {"--certificate", server.folder() / "certificate.pem", "--key", server.folder() / "key.pem"}};
    const TestServer second(options);
    EXPECT_NO_THROW(TlsSocket(second.port()).secure(server));
    EXPECT_NO_THROW(ChatProbe{second});

    // The same certificate under another host name must stop the start.
    options.arguments.emplace_back("--host=localhost");
    EXPECT_THROW(TestServer{options}, std::runtime_error);
}

TEST_F(HostingTest, ConnectionsThatTheOpenFilesCannotHoldAreRefusedAtTheStart) {
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    if (descriptors.rlim_max > 1'000'000)
        GTEST_SKIP() << "The system sets no useful limit.";
    // The server keeps 512 for itself. A connection holds one descriptor on each port, and one more to pass a chat on.
    const std::string tooMany = std::to_string((descriptors.rlim_max - 512) / 3 + 1);
    EXPECT_THROW(TestServer({.arguments = {"--connections", tooMany}}), std::runtime_error);
    EXPECT_NO_THROW(TestServer({.chat = false, .arguments = {"--connections", tooMany}}));
}

TEST_F(HostingTest, AFolderServesOneServerAtATime) {
    EXPECT_THROW(TestServer({.arguments = {"--dir", server.folder()}}), std::runtime_error);
    EXPECT_EQ(outcome(web.sendRaw(FRONT_PAGE)), "200");
}

TEST_F(HostingTest, PlayTakesSettingsFromAConnectFileAndRunsNothingInIt) {
    const std::string file = server.folder() / "sent.env";
    server.configure("sent.env", *server::readFile(server.folder() / "connect.env") +
                                     "echo ran\nLD_PRELOAD=evil\nHAUNTDASH_MAKER_USER=$(echo ran)\r\n");
    // Bash takes the script as $0, the file as $1 and the expected certificate as $2. A matching
    // cmp prints nothing, and printenv skips unset names, so exactly two lines appear: the URL and
    // the maker's name, still unexpanded and without its carriage return. Had a line of the file
    // been run, "ran" would show up among them.
    server::ChildProcess shell({"/bin/bash", "-c",
                                R"(source "$0" && connect_to "$1" && cmp "$HAUNTDASH_CA_FILE" "$2" &&
                                   printenv HAUNTDASH_SERVER_URL HAUNTDASH_MAKER_USER LD_PRELOAD)",
                                CONNECT_SCRIPT, file, server.setting("HAUNTDASH_CA_FILE")},
                               {"XDG_DATA_HOME=" + server.folder().string()});
    EXPECT_EQ(shell.readLine(), server.setting("HAUNTDASH_SERVER_URL"));
    EXPECT_EQ(shell.readLine(), "$(echo ran)");
    EXPECT_EQ(shell.readLine(), std::nullopt);
}

} // namespace
} // namespace hd
