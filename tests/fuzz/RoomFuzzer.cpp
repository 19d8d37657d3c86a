// What the other devices of a room send: a command line, or the room's properties with the players' records.

#include "fuzz/Fuzzer.h"
#include "game/multiplayer/EloRaiting.h"
#include "game/multiplayer/MultiplayerCommand.h"
#include "game/multiplayer/room/PlayerRecord.h"
#include "game/multiplayer/room/RoomRecord.h"

namespace hd {
namespace {

void tryProperties(const Value& properties) {
    if (const auto room = RoomRecord::fromProperties(properties)) {
        // `at` throws for an index outside the cards, and a negative one turns huge in the cast.
        // So a room that was read must have a current card.
        room->cards.at(static_cast<std::size_t>(room->curCardIndex)).correctFigure();
        const Value written = RoomRecord::toProperties(*room, "");
        // Compares with the first writing, not with `properties`, which may hold more than a room
        // record keeps.
        require(RoomRecord::toProperties(RoomRecord::fromProperties(written).value(), "") == written, "a room is kept");
    }
    // The players are read even when the properties make no room.
    const PlayerRecord ann = PlayerRecord::read(properties, "Ann");
    const PlayerRecord bo = PlayerRecord::read(properties, "Bo");
    EloRaiting({{ann.name, ann.raiting, 1}, {bo.name, bo.raiting, 0}}).getPlayerRaiting(ann.name);
}

} // namespace

void fuzz(std::string_view input) {
    // JSON is tried only on input that is no command.
    if (const auto command = MultiplayerCommand::parse(input))
        require(MultiplayerCommand::parse(command->toLine()) == command, "a command is read as it was written");
    else if (const auto properties = Value::fromJson(input))
        tryProperties(*properties);
}

} // namespace hd
