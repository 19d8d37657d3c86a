#pragma once

#include "game/data/CardData.h"
#include "platform/core/Time.h"

#include <array>
#include <string>
#include <string_view>

namespace hd {

/// One of the four computer players: how it plays, and how the menus show it.
struct AIPlayerLevel {
    struct Skill {
        /// How often it means to grab the right figure.
        double rightProbability;
        Seconds meanThinkTime;
    };

    int level;
    Skill onSimpleCard;
    Skill onComplexCard;
    /// The kind of seat, as the profile's "players" list stores it.
    std::string_view type;
    std::string_view avatarName;
    std::string_view nameKey;

    static constexpr int LIGHT = 1, MIDDLE = 2, ADVANCED = 3, INSANE = 4;
    static const std::array<AIPlayerLevel, 4> allLevels;

    /// A number that is no level gives the default one.
    static const AIPlayerLevel& getLevelSettingsByLevel(int level);
    /// Null when there is no such level or type.
    static const AIPlayerLevel* getAiByParam(int level);
    static const AIPlayerLevel* getAiByParam(std::string_view type);

    /// In the present language.
    std::string aiName() const;
    Seconds getAnswerTime(Random& random, const CardData& card) const;
    bool getCorrectAnswer(Random& random, const CardData& card) const;
};

inline constexpr std::array<AIPlayerLevel, 4> AIPlayerLevel::allLevels{{
    {LIGHT, {0.5, 6s}, {0.5, 9s}, "ai1", "avatar_picture4", "player.naive"},
    {MIDDLE, {0.7, 2s}, {0.6, 3s}, "ai2", "avatar_picture5", "player.funny"},
    {ADVANCED, {0.9, 1s}, {0.85, 1.2s}, "ai3", "avatar_picture2", "player.grumpy"},
    {INSANE, {1, 0.7s}, {0.99, 0.85s}, "ai4", "avatar_picture3", "player.crazy"},
}};

} // namespace hd
