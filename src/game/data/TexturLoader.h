#pragma once

#include "platform/core/Owner.h"
#include "platform/display/Texture.h"

#include <functional>
#include <string>
#include <string_view>

namespace hd {

/// Turns one file of the texture set, an atlas or a single picture, into a texture of the right scale.
class TexturLoader {
public:
    /// Tries a few times; a file that still cannot be read is reported on the start-up bus, and `done` is not called.
    static void load(const Owner& owner, const std::string& name, std::function<void(Texture)> done);
    /// Whether only the table shows the file's pictures. Their pixels are then read when the table is first built
    /// rather than at start-up, and are kept only while the table is shown.
    static bool isTableOnly(std::string_view name);
};

} // namespace hd
