/*
 * Converts a player's rating and avatar to and from room properties, under a key derived from the
 * name.
 */
#include "game/multiplayer/room/PlayerRecord.h"

#include "views/game_view/AvatarGraphicsContainer.h"

namespace hd {

PlayerRecord PlayerRecord::read(const Value& properties, const std::string& name) {
    const Value& record = properties[keyOf(name)];
    const std::string face = record["avatar"].asString().value_or("");
    // A record without a usable rating gets the initial one, and an unknown face becomes an empty
    // string.
    return {name, record["raiting"].asInt(-HIGHEST_RATING, HIGHEST_RATING).value_or(Rating::INITIAL),
            AvatarGraphicsContainer::isFace(face) ? face : ""};
}

Value PlayerRecord::toProperties() const {
    return Value::map({{keyOf(name), Value::map({{"raiting", raiting}, {"avatar", avatar}, {"name", name}})}});
}

} // namespace hd
