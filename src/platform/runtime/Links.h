#pragma once

#include <string>
#include <string_view>

namespace hd {

/// Whether an address is http, https or mailto, and free of control characters.
bool isOpenableUrl(std::string_view url);

/// Hands an address to the desktop's opener, with no shell in between; false when there is no opener.
bool openOnDesktop(const std::string& url);

} // namespace hd
