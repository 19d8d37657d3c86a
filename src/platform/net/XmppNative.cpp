#include "platform/net/XmppNative.h"

#include <algorithm>

namespace hd {

namespace {

constexpr int MAX_DEPTH = 16;

XmppStanza fromNative(xmpp_stanza_t* native, int depth) {
    XmppStanza stanza(xmpp_stanza_get_name(native));
    std::vector<const char*> pairs(2 * static_cast<std::size_t>(xmpp_stanza_get_attribute_count(native)));
    xmpp_stanza_get_attributes(native, pairs.data(), static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        stanza.attributes[pairs[i]] = pairs[i + 1];
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(native); child; child = xmpp_stanza_get_next(child)) {
        if (xmpp_stanza_is_text(child))
            stanza.text += xmpp_stanza_get_text_ptr(child);
        else if (depth < MAX_DEPTH)
            stanza.children.push_back(fromNative(child, depth + 1));
    }
    return stanza;
}

/// XML has no way to write most control characters, and a server ends the stream that holds one.
std::string withoutControls(std::string text) {
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\n' && byte != '\t'; });
    return text;
}

} // namespace

XmppStanza fromNative(xmpp_stanza_t* native) {
    return fromNative(native, 0);
}

NativeStanza toNative(xmpp_ctx_t* context, const XmppStanza& stanza) {
    NativeStanza native(xmpp_stanza_new(context));
    xmpp_stanza_set_name(native.get(), stanza.name.c_str());
    for (const auto& [key, value] : stanza.attributes)
        xmpp_stanza_set_attribute(native.get(), key.c_str(), withoutControls(value).c_str());
    for (const XmppStanza& child : stanza.children)
        xmpp_stanza_add_child(native.get(), toNative(context, child).get());
    if (!stanza.text.empty()) {
        const NativeStanza text(xmpp_stanza_new(context));
        xmpp_stanza_set_text(text.get(), withoutControls(stanza.text).c_str());
        xmpp_stanza_add_child(native.get(), text.get());
    }
    return native;
}

XmppError describe(const xmpp_stream_error_t& error) {
    const XmppStanza stanza = error.stanza ? fromNative(error.stanza) : XmppStanza();
    return {stanza.children.empty() ? "service-unavailable" : stanza.children.front().name,
            error.text ? error.text : "Remote Server Error", "cancel", 502};
}

} // namespace hd
