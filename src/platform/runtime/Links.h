#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hd {

/// Whether an address is http, https or mailto, and free of control characters.
bool isOpenableUrl(std::string_view url);

/// Hands an address to the desktop's opener, with no shell in between. An address may carry a secret, so nothing that
/// the opener says reaches the game's terminal or log. `done` learns, on a thread of its own, whether the opener
/// succeeded; it is told at once when there is no opener. An opener that waits for the program that it started is
/// waited for as long as that program runs.
void openOnDesktop(const std::string& url, std::function<void(bool opened)> done);

} // namespace hd
