#pragma once

#include "platform/net/RoomsResult.h"

#include <string>

namespace hd {

/// Words a result of the rooms service in the player's language.
class ResultMessage {
public:
    static std::string getMessage(RoomsResult result);
};

} // namespace hd
