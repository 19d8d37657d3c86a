/*
 * Makes names storable through Base64, percent escapes and a character swap, which `decode` undoes
 * in reverse: "a" becomes "YQ==", then "YQ%3D%3D", then "YQ@3D@3D".
 */
#include "game/utils/Encoder.h"

#include "platform/core/Codecs.h"

#include <algorithm>

namespace hd {

std::string Encoder::encode(std::string_view name) {
    std::string encoded = percentEncode(toBase64(name));
    std::ranges::replace(encoded, '%', '@');
    return encoded;
}

std::string Encoder::decode(std::string_view encoded) {
    std::string escaped(encoded);
    std::ranges::replace(escaped, '@', '%');
    const auto base64 = percentDecode(escaped);
    const auto name = base64 ? fromBase64(*base64) : std::nullopt;
    // Falls back to the untouched argument, because the swap changed only a copy.
    return name.value_or(std::string(encoded));
}

} // namespace hd
