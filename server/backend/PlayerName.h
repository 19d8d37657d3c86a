#pragma once

#include <string>
#include <string_view>

namespace hd::server {

/// What stands before a player's name in their chat account and nickname.
inline constexpr std::string_view CHAT_PREFIX = "hauNtdasH_247";

/// The name as it appears in an XMPP address: "Weiß" gives "weiss". Empty when no address can hold it.
std::string foldName(std::string_view name);

/// Refuses a name that would not get through chat, or the commands that chat carries, unchanged.
void checkName(std::string_view name);

/// The plain name behind an encoded one; empty unless the text is exactly that name's encoding.
std::string decodeName(const std::string& encoded);

} // namespace hd::server
