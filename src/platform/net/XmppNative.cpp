/*
 * Copies elements between libstrophe's stanzas and the plain XmppStanza, and counts the memory
 * that libstrophe holds. Reading recurses from depth 0 and fails as a whole past the limit;
 * writing has no such limit but strips control characters from attribute values and text.
 * NativeMemory hands its own address to its allocator callbacks, so it must outlive the context
 * that uses it.
 */
#include "platform/net/XmppNative.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace hd {

namespace {

/// The walk goes no deeper than `MAX_STANZA_DEPTH`, whatever the stanza holds.
std::optional<XmppStanza> fromNative(xmpp_stanza_t* native, int depth) {
    if (depth > MAX_STANZA_DEPTH)
        return std::nullopt;
    XmppStanza stanza(xmpp_stanza_get_name(native));
    // Names and values alternate in one flat array: three attributes fill six pointers, and the
    // loop takes the pairs at 0, 2 and 4.
    std::vector<const char*> pairs(2 * static_cast<std::size_t>(xmpp_stanza_get_attribute_count(native)));
    xmpp_stanza_get_attributes(native, pairs.data(), static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        stanza.attributes[pairs[i]] = pairs[i + 1];
    // Pieces of text are joined into one string, so their places between the child elements are
    // lost.
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(native); child; child = xmpp_stanza_get_next(child)) {
        if (xmpp_stanza_is_text(child))
            stanza.text += xmpp_stanza_get_text_ptr(child);
        else if (std::optional<XmppStanza> copy = fromNative(child, depth + 1))
            stanza.children.push_back(std::move(*copy));
        else
            return std::nullopt;
    }
    return stanza;
}

/// XML has no way to write most control characters, and a server ends the stream that holds one.
std::string withoutControls(std::string text) {
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\n' && byte != '\t'; });
    return text;
}

} // namespace

std::optional<XmppStanza> fromNative(xmpp_stanza_t* native) {
    return fromNative(native, 0);
}

NativeMemory::NativeMemory()
    : memory_{[](std::size_t size, void* self) {
                  void* block = std::malloc(size);
                  static_cast<NativeMemory*>(self)->held_ += malloc_usable_size(block);
                  return block;
              },
              [](void* block, void* self) {
                  static_cast<NativeMemory*>(self)->held_ -= malloc_usable_size(block);
                  std::free(block);
              },
              [](void* block, std::size_t size, void* self) {
                  std::size_t& held = static_cast<NativeMemory*>(self)->held_;
                  // Read before realloc, which may free the block. A failed call leaves the old
                  // block alive and the count as it was; growing from 24 to 40 usable bytes turns
                  // a count of 100 into 116.
                  const std::size_t before = malloc_usable_size(block);
                  void* moved = std::realloc(block, size);
                  if (moved || size == 0)
                      held = held - before + malloc_usable_size(moved);
                  return moved;
              },
              this} {}

NativeStanza toNative(xmpp_ctx_t* context, const XmppStanza& stanza) {
    NativeStanza native(xmpp_stanza_new(context));
    xmpp_stanza_set_name(native.get(), stanza.name.c_str());
    for (const auto& [key, value] : stanza.attributes)
        xmpp_stanza_set_attribute(native.get(), key.c_str(), withoutControls(value).c_str());
    // The parent takes a reference of its own, so the temporary handle can release the child at
    // once.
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
    // An error without a stanza, or with one nested too deep, reads as an empty element and ends
    // up as "service-unavailable".
    const XmppStanza stanza = error.stanza ? fromNative(error.stanza).value_or(XmppStanza()) : XmppStanza();
    return {stanza.children.empty() ? "service-unavailable" : stanza.children.front().name,
            error.text ? error.text : "Remote Server Error", "cancel", 502};
}

} // namespace hd
