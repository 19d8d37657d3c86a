/*
 * Runs one XMPP login or registration at a time, on a stream whose reports are handed over to the
 * game thread. `attempt_` holds the deadline of an attempt, and `connection_` the stream's reports
 * and the time limits of requests. `dropStream` cancels both, so whatever replaces or ends a
 * connection begins there. A non-empty `address_` is what being logged in means.
 */
#include "platform/net/XmppClient.h"

#include "platform/core/Codecs.h"
#include "platform/core/Scheduler.h"
#include "platform/net/XmppStream.h"

namespace hd {

namespace {

constexpr Milliseconds TIME_LIMIT = 10s;

/// Makes a handler of the game thread callable from a stream's thread.
auto handOver(const Owner& owner, auto handler) {
    // The guard is called inside the mailbox, not on the stream's thread, so news already on its
    // way falls silent if the owner is cancelled first.
    return [mailbox = scheduler().mailbox(), guarded = owner.guard(std::move(handler))](auto news) {
        mailbox([guarded = guarded, news = std::move(news)]() mutable { guarded(news); });
    };
}

} // namespace

XmppClient::XmppClient(XmppServer server) : server_(std::move(server)), resource_(makeUuid()) {}

XmppClient::~XmppClient() = default;

void XmppClient::logIn(const XmppAccount& account) {
    open(account, false);
}

void XmppClient::registerAccount(const XmppAccount& account) {
    open(account, true);
}

void XmppClient::disconnect() {
    // An attempt that has not logged in yet is given up without an event.
    if (dropStream())
        dispatchEvent(DISCONNECTION);
}

void XmppClient::send(XmppStanza stanza) {
    if (isLoggedIn())
        stream_->send(std::move(stanza));
}

void XmppClient::request(const Owner& owner, XmppStanza iq, Done done) {
    if (!isLoggedIn())
        return;
    // Nobody else can guess the id, so whatever bears it is the answer.
    const std::string id = iq.attributes["id"] = makeUuid();
    requests_[id] = owner.guard(std::move(done));
    // This is not cancelled by an answer: by then the id has left `requests_`, and the late call
    // finds nothing.
    scheduler().after(connection_, TIME_LIMIT, [this, id] { answer(id, nullptr); });
    send(std::move(iq));
}

void XmppClient::open(const XmppAccount& account, bool registers) {
    dropStream();
    // Comes after `dropStream`, which would cancel it. With no host the same failure is reported
    // at once, but still not during the call.
    scheduler().after(attempt_, server_.host.empty() ? 0ms : TIME_LIMIT,
                      [this] { onEnded(XmppStream::unavailable()); });
    if (server_.host.empty())
        return;

    XmppStream::Reports reports;
    reports.loggedIn = handOver(connection_, [this](const std::string& address) {
        // Otherwise the deadline would end a connection that has already logged in.
        attempt_.cancel();
        address_ = address;
        dispatchEvent(LOGIN);
    });
    reports.received = handOver(connection_, [this](const XmppStanza& stanza) { onStanza(stanza); });
    reports.ended = handOver(connection_, [this](const std::optional<XmppError>& error) { onEnded(error); });
    stream_ = std::make_unique<XmppStream>(XmppStream::Task{server_, account, resource_, registers}, reports);
}

void XmppClient::onStanza(const XmppStanza& stanza) {
    if (stanza.name == "iq" && requests_.contains(stanza.attribute("id")))
        return answer(stanza.attribute("id"), &stanza);
    dispatchEvent(STANZA, stanza);
    if (stanza.isError())
        dispatchEvent(ERROR, XmppError::of(stanza));
}

void XmppClient::onEnded(const std::optional<XmppError>& error) {
    // The stream is dropped before any event, so a listener may open another. An error gives
    // ERROR, followed by DISCONNECTION if logged in; an end without either means that the
    // registration is done.
    const bool wasLoggedIn = dropStream();
    if (error)
        dispatchEvent(ERROR, *error);
    if (wasLoggedIn)
        dispatchEvent(DISCONNECTION);
    else if (!error)
        dispatchEvent(REGISTRATION_SUCCESS);
}

void XmppClient::answer(const std::string& id, const XmppStanza* stanza) {
    // Extracting first makes the handler run once and lets it change `requests_`.
    if (const auto request = requests_.extract(id))
        request.mapped()(stanza);
}

bool XmppClient::dropStream() {
    attempt_.cancel();
    connection_.cancel();
    requests_.clear();
    std::erase_if(closing_, [](const auto& stream) { return stream->finished(); });
    if (stream_) {
        stream_->close();
        // A closing stream is kept instead of destroyed here, and cleared away by a later call
        // once it has finished.
        closing_.push_back(std::move(stream_));
    }
    // Tells whether the connection was logged in, and forgets the address in the same step.
    return !std::exchange(address_, {}).empty();
}

} // namespace hd
