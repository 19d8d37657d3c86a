#pragma once

#include "game/utils/ProfileUtil.h"

namespace hd {

/// Whether a player of this name is the one whom achievements and messages are about.
inline bool isOwnName(std::string_view name) {
    return name == ProfileUtil::getActiveProfileName();
}

} // namespace hd
