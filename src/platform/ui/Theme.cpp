/*
 * Looks for one whole word in a blank-separated list of style names.
 */
#include "platform/ui/Theme.h"

#include "platform/core/Codecs.h"

namespace hd {

bool carries(StyleNames names, std::string_view name) {
    return std::ranges::count(split(names, ' '), name) > 0;
}

} // namespace hd
