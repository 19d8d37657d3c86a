#pragma once

#include <string>
#include <string_view>

namespace hd {

/// Turns a player's name into the form that the backend's accounts and scoreboards keep, and back.
class Encoder {
public:
    /// Base64, escaped as a URI component, with "@" for every "%".
    static std::string encode(std::string_view name);
    /// A text that `encode` did not make comes back as it is.
    static std::string decode(std::string_view encoded);
};

} // namespace hd
