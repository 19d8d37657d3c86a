#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// An XMPP element with all that it holds. Its namespace is the attribute "xmlns".
struct XmppStanza {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    XmppStanza() = default;
    explicit XmppStanza(std::string elementName, Attributes elementAttributes = {},
                        std::vector<XmppStanza> elementChildren = {});
    static XmppStanza withText(std::string name, std::string text);
    /// The bytes that a text takes in the stream, with the characters of markup escaped.
    static std::size_t sizeInStream(std::string_view text);

    /// Empty when absent.
    std::string attribute(std::string_view key) const;
    /// The first child of that name, and namespace if one is given; else an element without a name.
    const XmppStanza& child(std::string_view childName, std::string_view xmlns = {}) const;
    bool exists() const { return !name.empty(); }
    bool isError() const { return attribute("type") == "error"; }

    std::string name;
    Attributes attributes;
    std::vector<XmppStanza> children;
    std::string text;
};

/// The pieces of an address "user@domain/resource".
struct XmppAddress {
    explicit XmppAddress(std::string_view address);

    std::string user;
    /// Without the resource.
    std::string bare;
    std::string resource;
};

struct XmppError {
    /// What a stanza of type "error" says.
    static XmppError of(const XmppStanza& stanza);

    std::string errorCondition;
    std::string errorMessage;
    std::string errorType;
    int errorCode = 0;
};

} // namespace hd
