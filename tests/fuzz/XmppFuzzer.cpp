// What the chat server sends on a stream that is logged in and has joined a room: the elements below the stream's
// root, read by libstrophe's parser and then by our own reader, and handed to the chat's account and room as the
// connection hands them on.

#include "fuzz/Fuzzer.h"
#include "game/data/BuildSettings.h"
#include "game/multiplayer/chat/ChatManager.h"
#include "game/multiplayer/chat/ChatRoom.h"
#include "platform/core/Scheduler.h"
#include "platform/net/XmppNative.h"

#include <fmt/format.h>

#include <algorithm>

namespace hd {
namespace {

constexpr const char* STREAMS = "http://etherx.jabber.org/streams";

/// libstrophe reads a text as the stream's first element. Ours holds the elements as the stream's root holds them,
/// with the same prefix, so that each element is read as it would be on its own.
NativeStanza parseElements(xmpp_ctx_t* context, std::string_view elements) {
    const std::string text = fmt::format("<elements xmlns:stream='{}'>{}</elements>", STREAMS, elements);
    return NativeStanza(xmpp_stanza_new_from_string(context, text.c_str()));
}

/// What no input can reach. Without a chat host nothing goes out: what the chat would send is dropped.
struct Backing {
    Backing() { xmpp_initialize(); }

    ActiveBuildSettings settings{BuildSettings{}};
    Handle<xmpp_ctx_t, xmpp_ctx_free> context{xmpp_ctx_new(nullptr, nullptr)};
};

/// What the server reads of a text that we wrote: XML has no way to write most control characters, and libstrophe
/// writes line breaks and tabs in an attribute as they are, which a reader takes for spaces.
std::string asRead(std::string text, bool isAttribute) {
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\n' && byte != '\t'; });
    if (isAttribute)
        std::ranges::replace_if(
            text, [](char byte) { return byte == '\n' || byte == '\t'; }, ' ');
    return text;
}

/// The game answers with what the server sent: an id, an address, a text. The server must read them as they were.
void checkAnswer(xmpp_ctx_t* context, const XmppStanza& stanza) {
    const XmppStanza answer("iq", {{"id", stanza.attribute("id")}, {"to", stanza.attribute("from")}},
                            {XmppStanza::withText("body", stanza.child("body").text)});
    char* text = nullptr;
    std::size_t size = 0;
    require(xmpp_stanza_to_text(toNative(context, answer).get(), &text, &size) == XMPP_EOK, "an answer is written");
    const NativeStanza again = parseElements(context, {text, size});
    xmpp_free(context, text);
    require(again && xmpp_stanza_get_children(again.get()), "the server can read an answer");
    const XmppStanza read = fromNative(xmpp_stanza_get_children(again.get())).value();
    for (const char* key : {"id", "to"})
        require(read.attribute(key) == asRead(answer.attribute(key), true), "an answer keeps its attributes");
    require(read.child("body").text == asRead(answer.child("body").text, false), "an answer keeps its text");
}

/// As libstrophe hands on the end of a stream.
void streamError(xmpp_ctx_t* context, xmpp_stanza_t* native) {
    xmpp_stanza_t* const given = xmpp_stanza_get_child_by_name(native, "text");
    char* const text = given ? xmpp_stanza_get_text(given) : nullptr;
    const XmppError error = describe({XMPP_SE_UNDEFINED_CONDITION, text, native});
    xmpp_free(context, text);
    require(!error.errorCondition.empty() && !error.errorMessage.empty(), "a stream's end is explained");
}

} // namespace

void fuzz(std::string_view input) {
    static Backing backing;
    xmpp_ctx_t* const context = backing.context.get();
    Scheduler clock;
    ChatManager chat;
    ChatRoom room(chat);
    chat.connect({"Ann", "secret"});
    chat.connection().dispatchEvent(XmppClient::LOGIN);
    room.create("lobby");

    const NativeStanza root = parseElements(context, input);
    if (!root)
        return;
    for (xmpp_stanza_t* native = xmpp_stanza_get_children(root.get()); native; native = xmpp_stanza_get_next(native)) {
        if (xmpp_stanza_is_text(native))
            continue;
        const std::optional<XmppStanza> copy = fromNative(native);
        if (!copy)
            continue;
        const XmppStanza& stanza = *copy;
        checkAnswer(context, stanza);
        if (stanza.name == "error" && stanza.attribute("xmlns") == STREAMS)
            return streamError(context, native);
        chat.connection().dispatchEvent(XmppClient::STANZA, stanza);
        if (stanza.isError())
            XmppError::of(stanza);
        XmppAddress(stanza.attribute("from"));
    }
}

} // namespace hd
