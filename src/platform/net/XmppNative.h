#pragma once

#include "platform/core/Handle.h"
#include "platform/net/XmppStanza.h"

#include <strophe.h>

#include <optional>

namespace hd {

/// Our stanzas to and from libstrophe's, which carry what travels on the stream.
using NativeStanza = Handle<xmpp_stanza_t, xmpp_stanza_release>;

/// How deep the elements that we read lie in a stanza, with some room to spare.
inline constexpr int MAX_STANZA_DEPTH = 16;

/// A copy of the element, or nothing when it holds elements deeper than `MAX_STANZA_DEPTH`: such a stanza is refused
/// whole rather than read in part.
std::optional<XmppStanza> fromNative(xmpp_stanza_t* native);
/// Leaves out the characters that XML cannot carry.
NativeStanza toNative(xmpp_ctx_t* context, const XmppStanza& stanza);

/// Counts what libstrophe holds for one context. Its parser builds each stanza whole before handing it on, and frees it
/// by recursion, so a stream must see a stanza that grows without end before it is too deep to free.
class NativeMemory {
public:
    NativeMemory();
    NativeMemory(const NativeMemory&) = delete;
    NativeMemory& operator=(const NativeMemory&) = delete;

    const xmpp_mem_t* forContext() const { return &memory_; }
    /// In bytes, as the allocator hands them out.
    std::size_t held() const { return held_; }

private:
    xmpp_mem_t memory_;
    std::size_t held_ = 0;
};

/// What the server said as it ended the stream.
XmppError describe(const xmpp_stream_error_t& error);

} // namespace hd
