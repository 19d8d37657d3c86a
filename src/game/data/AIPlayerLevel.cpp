/*
 * Looks up computer levels in the constant table by number or seat type, and rolls a level's
 * answer time and correctness from its skill for simple or complex cards.
 */
#include "game/data/AIPlayerLevel.h"

#include "game/data/GameSettings.h"
#include "game/utils/TriangularDistribution.h"
#include "platform/ui/ResourceManager.h"

namespace hd {

namespace {

constexpr double DEVIATION_PER_MEAN = 0.3;

const AIPlayerLevel* findLevel(const auto& wanted, auto field) {
    const auto* found = std::ranges::find(AIPlayerLevel::allLevels, wanted, field);
    return found == AIPlayerLevel::allLevels.end() ? nullptr : found;
}

} // namespace

const AIPlayerLevel* AIPlayerLevel::getAiByParam(int level) {
    return findLevel(level, &AIPlayerLevel::level);
}

const AIPlayerLevel* AIPlayerLevel::getAiByParam(std::string_view type) {
    return findLevel(type, &AIPlayerLevel::type);
}

const AIPlayerLevel& AIPlayerLevel::getLevelSettingsByLevel(int level) {
    const AIPlayerLevel* found = getAiByParam(level);
    // Levels count from 1 and the array from 0, hence the subtraction.
    return found ? *found : allLevels[GameSettings::baseAIPlayerLevel - 1];
}

std::string AIPlayerLevel::aiName() const {
    return localize(nameKey);
}

Seconds AIPlayerLevel::getAnswerTime(Random& random, const CardData& card) const {
    // The deviation grows with the mean, so quick levels are also the steadier ones: a mean of 2 s
    // gives 0.6 s, one of 1 s gives 0.3 s.
    const double mean = (card.simple() ? onSimpleCard : onComplexCard).meanThinkTime.count();
    return Seconds(TriangularDistribution(mean, DEVIATION_PER_MEAN * mean).getRandom(random));
}

bool AIPlayerLevel::getCorrectAnswer(Random& random, const CardData& card) const {
    // Rolled apart from the answer time, so a quick answer is no likelier to be wrong.
    return random.chance((card.simple() ? onSimpleCard : onComplexCard).rightProbability);
}

} // namespace hd
