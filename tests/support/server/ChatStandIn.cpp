/*
 * Plays the server's half of an XMPP login with fixed answers on a free loopback port, and then
 * hands the open stream to the test. `admit` starts a thread that leaves either a client or the
 * text of a failure, and `client` joins that thread before it looks at them. The test therefore
 * calls `admit`, lets its client connect, and then asks for it.
 */
#include "support/server/ChatStandIn.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>

namespace hd {

namespace {

constexpr std::string_view STREAM_HEADER = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                                           "xmlns:stream='http://etherx.jabber.org/streams' id='stand-in' "
                                           "version='1.0' from='127.0.0.1'>";

/// Reads the client's stream header, and answers with one of its own and these features.
void restartStream(TlsSocket& client, std::string_view features) {
    // An XML declaration may precede the header, and it has a `>` of its own. Reading up to the
    // tag's name first keeps the second read from stopping there.
    client.readThrough("<stream:stream");
    client.readThrough(">");
    client.write(fmt::format("{}<stream:features>{}</stream:features>", STREAM_HEADER, features));
}

std::string between(const std::string& text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == text.npos)
        return {};
    const std::size_t end = text.find(closing, start + opening.size());
    return text.substr(start + opening.size(), end - start - opening.size());
}

} // namespace

ChatStandIn::ChatStandIn(const TestServer& server)
    : server_(server), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "open a socket") {
    // The port is left at 0, so the system picks a free one, which `getsockname` then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        listen(listener_.get(), 4) != 0 ||
        getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The stand-in for the chat cannot listen.");
    port_ = ntohs(address.sin_port);
}

ChatStandIn::~ChatStandIn() {
    // On Linux this makes a blocked `accept4` return with an error. Without it the join below
    // could wait for a client that never comes.
    shutdown(listener_.get(), SHUT_RDWR);
    if (client_)
        client_->cut();
    if (admission_.joinable())
        admission_.join();
}

void ChatStandIn::admit() {
    // The earlier thread may still be using `client_`, so it has to end before the reset.
    // Assigning to a thread that is still joinable would also terminate the program.
    if (admission_.joinable())
        admission_.join();
    client_.reset();
    failure_.clear();
    admission_ = std::thread([this] {
        try {
            TlsSocket& client =
                client_.emplace(server::Descriptor(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC), "accept"));
            logIn(client);
        } catch (const std::exception& failure) {
            // An exception that left the thread would end the whole process, so its text is kept
            // for `client` to throw.
            failure_ = failure.what();
        }
    });
}

TlsSocket& ChatStandIn::client() {
    if (admission_.joinable())
        admission_.join();
    // The client is stored before its login begins, so its presence alone does not mean success;
    // the failure's text has to be empty too.
    if (!failure_.empty() || !client_)
        throw std::runtime_error("No client has logged in at the stand-in for the chat: " + failure_);
    return *client_;
}

// The stream begins three times: in the clear, after TLS and after the login, each time with the
// features for the next step. The credentials are read only to get past them, which is why any
// account gets in.
void ChatStandIn::logIn(TlsSocket& client) const {
    restartStream(client, "<starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'><required/></starttls>");
    client.readThrough("/>");
    client.write("<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>");
    client.secureAsServer(server_);
    restartStream(client, "<mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><mechanism>PLAIN</mechanism>"
                          "</mechanisms>");
    client.readThrough("</auth>");
    client.write("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>");
    restartStream(client, "<bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>");
    const std::string bind = client.readThrough("</iq>");
    client.write(fmt::format("<iq type='result' id='{}'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'>"
                             "<jid>someone@127.0.0.1/{}</jid></bind></iq>",
                             between(bind, "id=\"", "\""), between(bind, "<resource>", "</resource>")));
}

} // namespace hd
