#pragma once

#include "platform/core/Handle.h"
#include "platform/net/XmppStanza.h"

#include <strophe.h>

namespace hd {

/// Our stanzas to and from libstrophe's, which carry what travels on the stream.
using NativeStanza = Handle<xmpp_stanza_t, xmpp_stanza_release>;

/// A copy of the element, down to a depth beyond which nothing that we read lies.
XmppStanza fromNative(xmpp_stanza_t* native);
/// Leaves out the characters that XML cannot carry.
NativeStanza toNative(xmpp_ctx_t* context, const XmppStanza& stanza);
/// What the server said as it ended the stream.
XmppError describe(const xmpp_stream_error_t& error);

} // namespace hd
