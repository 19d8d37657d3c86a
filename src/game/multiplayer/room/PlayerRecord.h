#pragma once

#include "game/multiplayer/Multiplayer.h"
#include "platform/core/Value.h"

namespace hd {

/// What a device tells the others about its player, in a property of the room.
struct PlayerRecord {
    /// Either side of zero. It leaves room for whatever a game adds.
    static constexpr int HIGHEST_RATING = 1'000'000;

    static std::string keyOf(const std::string& name) { return std::string(Multiplayer::playerPrefix) + name; }
    /// A value that is missing or bad gives the default.
    static PlayerRecord read(const Value& properties, const std::string& name);
    Value toProperties() const;

    std::string name;
    int raiting = Rating::INITIAL;
    std::string avatar{};
};

} // namespace hd
