#pragma once

#include "platform/core/Owner.h"

namespace hd {

/// Tells who comes into an online room, who leaves it, and who is ready to play.
class RoomMessages final : public Owner {
public:
    RoomMessages();

private:
    /// The news of departures that have still to be told.
    Scope departures_;
};

} // namespace hd
