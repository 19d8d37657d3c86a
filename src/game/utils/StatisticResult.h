#pragma once

#include "platform/core/Time.h"

#include <limits>

namespace hd {

/// One player's figures for one game. Times are seconds, in whole milliseconds.
struct StatisticResult {
    int cards = 0;
    int allScore = 0;
    double averageAnswerTime = 0;
    double averageWrongAnswerTime = 0;
    double averageRightAnswerTime = 0;
    double elapsedTime = 0;
    double longestAns = 0;
    /// Infinite for a player who never grabbed.
    double fastestAns = std::numeric_limits<double>::infinity();
    int wrong = 0;
    int right = 0;
    Date startTime;
    Date endTime;
};

} // namespace hd
