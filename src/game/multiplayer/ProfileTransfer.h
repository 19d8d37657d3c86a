#pragma once

#include "platform/core/Value.h"

#include <string>

namespace hd {

/// Carries a profile to another device inside the player's "users" document.
class ProfileTransfer {
public:
    /// The document that replaces `stored`: its player, with the active profile's contents.
    static Value exportActiveProfile(const Value& stored);
    /// Makes the document's player the active profile, merges the contents into it and saves. False, and nothing
    /// changes, when the document holds no name that a profile could have, or is nested too deeply to be stored.
    static bool import(const Value& document, const std::string& onlineId);
};

} // namespace hd
