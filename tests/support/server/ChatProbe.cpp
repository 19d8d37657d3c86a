/*
 * Writes XMPP stanzas as plain text and searches the replies for a few markers instead of parsing
 * XML. The constructor goes through TLS, then an account is registered or logged in, and a room
 * must be joined before anything is said in it. Most operations end with a ping, whose answer
 * shows that the server has dealt with what went before. What arrives until then gathers in
 * `heard_`, from which the chat lines are taken later.
 */
#include "support/server/ChatProbe.h"

#include <fmt/format.h>

namespace hd {

namespace {

constexpr std::string_view PREFIX = "hauNtdasH_247";

std::string between(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == text.npos)
        return {};
    text.remove_prefix(start + opening.size());
    // Without the closing mark, `find` gives npos and the whole rest is returned. `takeLines`
    // relies on that.
    return std::string(text.substr(0, text.find(closing)));
}

std::string outcomeOf(std::string_view xml) {
    // From `<error type='cancel'><conflict xmlns='...'/></error>` the first step keeps
    // `type='cancel'><conflict xmlns='...'/>`, and the second takes what lies between `<` and the
    // next space: `conflict`.
    const std::string error = between(xml, "<error ", "</error>");
    return error.empty() ? "ok" : between(error, "<", " ");
}

} // namespace

ChatProbe::ChatProbe(const TestServer& server, const std::string& from)
    : socket_(server.chatPort(), from), host_(server.setting("HAUNTDASH_CHAT_HOST")) {
    openStream();
    socket_.write("<starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>");
    socket_.readThrough("/>");
    socket_.secure(server);
    // XMPP starts over after TLS has been negotiated, so a new stream header is due, and the
    // features offered now are those for login.
    openStream();
}

std::string ChatProbe::registerAccount(const Identity& player) {
    socket_.write(fmt::format("<iq type='set' id='r'><query xmlns='jabber:iq:register'>"
                              "<username>{}{}</username><password>{}</password></query></iq>",
                              PREFIX, player.name, player.onlineId));
    // A bare success is a single tag that closes itself. Only if the first tag stays open is there
    // more to read, up to `</iq>`; waiting for that after a success would hang.
    return socket_.readThrough(">").ends_with("/>") ? "ok" : outcomeOf(socket_.readThrough("</iq>"));
}

std::string ChatProbe::logIn(const Identity& player) {
    const std::string password =
        player.devicePass.empty() ? player.onlineId : player.onlineId + " " + player.devicePass;
    // SASL PLAIN wants an optional identity to act as, a zero byte, the account, another zero byte
    // and the password. The first is left out, so the text begins with a zero byte.
    const std::string proof = fmt::format("{0}{1}{2}{0}{3}", '\0', PREFIX, player.name, password);
    socket_.write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" + toBase64(proof) + "</auth>");
    if (!socket_.readThrough(">").starts_with("<success"))
        return between(socket_.readThrough("</failure>"), "<", "/>");
    openStream();
    socket_.write("<iq type='set' id='b'><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></iq>");
    return outcomeOf(socket_.readThrough("</iq>"));
}

std::string ChatProbe::query(std::string_view child) {
    return outcomeOf(exchange(fmt::format("<iq type='get' id='q'>{}</iq>", child)));
}

std::string ChatProbe::join(const std::string& roomId, const std::string& name) {
    room_ = roomId + "@conference." + host_;
    occupant_ = fmt::format("{}/{}{}", room_, PREFIX, name);
    const std::string reply =
        exchange("<presence to='" + occupant_ + "'><x xmlns='http://jabber.org/protocol/muc'/></presence>");
    // Status 110 marks the presence that a room sends to an occupant about themselves, and so
    // proves the entry. With neither that nor an error, the room has not reacted.
    return reply.find("code='110'") == reply.npos && outcomeOf(reply) == "ok" ? "unanswered" : outcomeOf(reply);
}

void ChatProbe::leave() {
    exchange("<presence type='unavailable' to='" + occupant_ + "'/>");
}

void ChatProbe::say(std::string_view body) {
    exchange(fmt::format("<message type='groupchat' to='{}'><body>{}</body></message>", room_, body));
}

void ChatProbe::sayAndHearEcho(std::string_view body) {
    socket_.write(fmt::format("<message type='groupchat' to='{}'><body>{}</body></message>", room_, body));
    // These reads bypass `heard_`, so lines of others that arrive before the echo are dropped as
    // well.
    while (between(socket_.readThrough("</message>"), "<body>", "</body>") != body) {
    }
}

void ChatProbe::whisper(const std::string& name, std::string_view body) {
    exchange(fmt::format("<message type='chat' to='{}/{}{}'><body>{}</body></message>", room_, PREFIX, name, body));
}

std::vector<ChatProbe::Line> ChatProbe::takeLines() {
    // An empty stanza leaves just the ping, which brings in all lines sent before its answer.
    exchange("");
    const std::string xml = std::exchange(heard_, {});
    std::vector<Line> lines;
    for (std::size_t at = xml.find("<message "); at != xml.npos; at = xml.find("<message ", at + 1)) {
        const std::string message = between(std::string_view(xml).substr(at), "<message", "</message>");
        // The inner search has already cut the address off at its quote, so the outer one runs to
        // the end: `room@host/` with the prefix and `ann` gives `ann`. An address without the
        // prefix gives an empty sender.
        if (const std::string body = between(message, "<body>", "</body>"); !body.empty())
            lines.push_back({between(between(message, "from='", "'"), PREFIX, "'"), body});
    }
    return lines;
}

void ChatProbe::openStream() {
    socket_.write("<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' to='" + host_ +
                  "' version='1.0'>");
    socket_.readThrough("</stream:features>");
}

std::string ChatProbe::exchange(std::string_view stanza) {
    socket_.write(fmt::format("{}<iq type='get' id='done'><ping xmlns='urn:xmpp:ping'/></iq>", stanza));
    // Reading stops inside the ping's answer. The rest of that tag opens the next reply, where the
    // searches pass over it.
    std::string reply = socket_.readThrough("id='done'");
    heard_ += reply;
    return reply;
}

} // namespace hd
