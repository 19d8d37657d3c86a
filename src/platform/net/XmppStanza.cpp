/*
 * Holds XMPP elements as plain values and answers questions about them without failing: a missing
 * attribute reads as an empty string, a missing child as an element without a name. XmppError::of
 * leans on this to read an error of any shape through chained look-ups.
 */
#include "platform/net/XmppStanza.h"

#include "platform/core/Codecs.h"

namespace hd {

XmppStanza::XmppStanza(std::string elementName, Attributes elementAttributes, std::vector<XmppStanza> elementChildren)
    : name(std::move(elementName)), attributes(std::move(elementAttributes)), children(std::move(elementChildren)) {}

XmppStanza XmppStanza::withText(std::string name, std::string text) {
    XmppStanza element(std::move(name));
    element.text = std::move(text);
    return element;
}

// Counts as if quotes were escaped too, which some writers do.
std::size_t XmppStanza::sizeInStream(std::string_view text) {
    // For example, "a<b" counts 1 + 4 + 1 = 6 bytes.
    std::size_t size = 0;
    for (const char c : text)
        size += c == '&'                ? std::string_view("&amp;").size()
                : c == '<' || c == '>'  ? std::string_view("&lt;").size()
                : c == '"' || c == '\'' ? std::string_view("&quot;").size()
                                        : 1;
    return size;
}

std::string XmppStanza::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

const XmppStanza& XmppStanza::child(std::string_view childName, std::string_view xmlns) const {
    // Static, so that the reference returned for a missing child stays valid and look-ups can be
    // chained.
    static const XmppStanza NONE;
    for (const XmppStanza& candidate : children)
        if (candidate.name == childName && (xmlns.empty() || candidate.attribute("xmlns") == xmlns))
            return candidate;
    return NONE;
}

// Splits at the first slash, so a resource may hold more of them: "ann@host/tv/2" gives the bare
// address "ann@host", the resource "tv/2" and the user "ann". Without an "@" the user stays empty.
XmppAddress::XmppAddress(std::string_view address) : bare(address.substr(0, address.find('/'))) {
    if (bare.size() < address.size())
        resource = address.substr(bare.size() + 1);
    if (const std::size_t at = bare.find('@'); at != std::string::npos)
        user = bare.substr(0, at);
}

XmppError XmppError::of(const XmppStanza& stanza) {
    const XmppStanza& error = stanza.child("error");
    // The condition is the name of the first child, whatever it is, and doubles as the message
    // when there is no text.
    const std::string condition = error.children.empty() ? "undefined-condition" : error.children.front().name;
    const std::string& text = error.child("text").text;
    return {condition, text.empty() ? condition : text, error.attribute("type"),
            parseInt(error.attribute("code")).value_or(0)};
}

} // namespace hd
