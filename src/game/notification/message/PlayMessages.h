#pragma once

#include "platform/core/Owner.h"

namespace hd {

class GameRun;

/// The remarks on a game in hand: the hints at its start and after a wrong grab, a new level, a knockout, a jackpot.
class PlayMessages final : public Owner {
public:
    explicit PlayMessages(GameRun& gameRun);
};

} // namespace hd
