#pragma once

#include "game/data/GameMode.h"
#include "platform/core/Value.h"

namespace hd {

struct GameResult;
struct LocationSample;

/// Makes the three kinds of record that `StatisticsSender` uploads, all but their "DeviceID".
class StatisticsRecords {
public:
    /// The player's fields are null when the active profile's player took no part.
    static Value game(const GameResult& result, const LocationSample& location);
    /// Keys, passwords and online ids are struck out of the message.
    static Value error(std::string_view message);
    static Value device();

    static constexpr int modeNumber(GameMode mode) {
        return mode == GameMode::Survival ? 1 : mode == GameMode::VsWorld ? 2 : 3;
    }
};

} // namespace hd
