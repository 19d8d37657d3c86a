/*
 * Opens a room as a chain of requests, each sent from the answer to the one before: create, join
 * the chat, write the record, join. The requests of the chain run under one scope, which start()
 * cancels first, so that answers to an earlier attempt do not mix with the new one. The chain ends
 * in a single event, CREATED or FAILED.
 */
#include "game/multiplayer/room/RoomCreation.h"

#include "game/data/GameSettings.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "game/ui/MainUI.h"
#include "platform/core/Random.h"

namespace hd {
namespace {

constexpr std::string_view CREATE_ERROR = "connection.create_room_error";
constexpr std::string_view JOIN_ERROR = "connection.join_room_error";

std::vector<CardData> generateCards(int count) {
    return CardData::getRandomDeck(rng(), count, gameSettings().simpleCardProbobility());
}

} // namespace

void RoomCreation::start(GameConfiguration seats, std::string password) {
    cancel();
    const GameSettings& options = gameSettings();
    room_ = std::move(seats);
    room_.creator = multiplayer().player();
    room_.hostSettings = {options.backCounterTimerCount, options.babyMode(), options.maxCardsShown,
                          options.errorsAllowed};
    room_.cards = generateCards(options.babyMode() ? CardData::CARDS_OF_A_KIND : GameSettings::MAX_CARDS);
    password_ = std::move(password);

    const auto onCreated = [this](const RoomAnswer& answer) {
        roomId_ = answer.room.roomId;
        // Nothing has been made yet if this first step fails, so it reports directly and does not
        // go through fail(), which deletes the room.
        answer.ok() ? joinChat() : dispatchEvent(FAILED, CREATE_ERROR);
    };
    Multiplayer::appWarp().createRoom(steps_, room_.creator + "'s game", room_.creator, room_.maxPlayers, onCreated);
}

void RoomCreation::joinChat() {
    MainUI::log("Room with id=" + roomId_ + " created");
    Multiplayer::createChatROom(steps_, roomId_, [this](bool joined) { joined ? writeRecord() : fail(CREATE_ERROR); });
}

void RoomCreation::writeRecord() {
    Multiplayer::appWarp().updateRoomProperties(
        steps_, roomId_, RoomRecord::toProperties(room_, password_), {},
        [this](const LiveRoomAnswer& answer) { answer.ok() ? joinRoom() : fail(CREATE_ERROR); });
}

void RoomCreation::joinRoom() {
    Multiplayer::appWarp().joinRoom(steps_, roomId_, {}, [this](const RoomAnswer& answer) {
        // The listeners get the same set-up that was written to the room, with the creator,
        // options and deck that start() filled in.
        answer.ok() ? dispatchEvent(CREATED, room_) : fail(JOIN_ERROR);
    });
}

void RoomCreation::fail(std::string_view messageKey) {
    // Bound to this object and not to the scope of the steps, so that cancel() or a new start()
    // does not call off the removal.
    Multiplayer::appWarp().deleteRoom(*this, roomId_);
    dispatchEvent(FAILED, messageKey);
}

} // namespace hd
