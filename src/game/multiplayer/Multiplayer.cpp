/*
 * Ties the backend, the rooms, the chat and the running strategy together behind one instance.
 * MULTIPLAYER_STARTED on the game bus replaces the strategy, and the game's taps and card requests
 * are then handed to it. Ending play takes the strategy down first, then the chat, then the rooms,
 * whose callback raises the final event. Chat calls pass straight through to `ChatLink`, which
 * reports back by raising events here.
 */
#include "game/multiplayer/Multiplayer.h"

#include "event/GameBus.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/ChatLink.h"
#include "game/multiplayer/MultiplayerCommonGame.h"
#include "game/multiplayer/RoomsLink.h"
#include "game/multiplayer/VsWorldGame.h"
#include "game/multiplayer/app42/App42.h"
#include "game/multiplayer/room/PlayerRecord.h"
#include "game/utils/Encoder.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace hd {

namespace {

std::unique_ptr<IMultiplayerGame> makeGame(GameView& gameView, const GameConfiguration& configuration) {
    if (configuration.gameMode == GameMode::VsWorld)
        return std::make_unique<VsWorldGame>(gameView, configuration);
    return std::make_unique<MultiplayerCommonGame>(gameView, configuration);
}

} // namespace

Multiplayer::Multiplayer(GameView& gameView)
    : gameView_(gameView), app42_(std::make_unique<App42>()), rooms_(std::make_unique<RoomsLink>(*this)),
      chat_(std::make_unique<ChatLink>(*this)) {
    gameBus().addEventListener(MultiplayerEvent::MULTIPLAYER_STARTED, this, &Multiplayer::onMultiplayerStarted);
    // The other devices learn that this one is back only from its return to the chat room.
    addEventListener(MultiplayerEvent::APPWARP_CONNECTION_RECOVERED, this, [this] {
        // A chat joined after the rooms connection was lost has already shown the others that this
        // device is back, so only an older one is dropped.
        if (multiplayerStarted_)
            chat_->dropIfOlderThan(rooms_->lostAt());
    });
}

Multiplayer::~Multiplayer() = default;

AppWarp& Multiplayer::appWarp() {
    return instance().rooms_->appWarp();
}

void Multiplayer::setRaitingValue(int value) {
    if (!raiting_)
        return;
    // The new value counts here at once, without waiting for the backend's answer.
    raiting_->value = value;
    app42_->editScoreValueById(*this, raiting_->id, value);
}

void Multiplayer::signIn(std::string player, Rating raiting) {
    // The rank belongs to the former player. Signing in again under the same name keeps it.
    if (player != player_)
        playerRank_.reset();
    player_ = std::move(player);
    raiting_ = std::move(raiting);
    // Keeps the rating within the bounds of a player record, on the negative side as well.
    raiting_->value = std::clamp(raiting_->value, -PlayerRecord::HIGHEST_RATING, PlayerRecord::HIGHEST_RATING);
    authenticated_ = true;
}

bool Multiplayer::isAuthenticated() const {
    // Switching the active profile is enough to make this false, without a sign-out; switching
    // back makes it true again.
    return authenticated_ && player_ == ProfileUtil::getActiveProfileName();
}

bool Multiplayer::isConnected() const {
    return rooms_->isConnected();
}

bool Multiplayer::isOnline() const {
    return isAuthenticated() && isConnected() && chat_->isLoggedIn();
}

bool Multiplayer::isJoinedRoom() const {
    return rooms_->isJoinedRoom();
}

const std::string& Multiplayer::roomId() const {
    return rooms_->roomId();
}

void Multiplayer::onMultiplayerStarted(const GameConfiguration& configuration) {
    multiplayerStarted_ = true;
    // The former strategy may still be in use during this frame, so it is handed to the scheduler
    // instead of being destroyed by the assignment below.
    scheduler().destroyLater(std::move(game_));
    game_ = makeGame(gameView_, configuration);
    // The common game is not started here: it calls its own `start` when its opening reports
    // STARTED.
    if (configuration.gameMode == GameMode::VsWorld)
        game_->start();

    app42_->getUserRanking(*this, GameSettings::gameName, Encoder::encode(player_), [this](const BoardAnswer& answer) {
        // When the request fails, the rank known before stays.
        if (answer.ok())
            playerRank_ = answer.response->scoreList.front().rank;
    });
}

std::optional<CardData> Multiplayer::getNextCard() {
    return game_ ? game_->getNextCard() : std::nullopt;
}

void Multiplayer::chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime) {
    if (game_)
        game_->chooseFigure(playerIndex, figure, swipeTime);
}

void Multiplayer::clickCard() {
    if (game_)
        game_->clickCard();
}

// The strategy goes first, or it would take the chat's disconnection for one to recover from.
void Multiplayer::deactivate() {
    // Calls made while the rooms are still closing end here and share the event of the first.
    if (std::exchange(deactivating_, true))
        return;
    if (game_) {
        game_->deactivate();
        scheduler().destroyLater(std::move(game_));
    }
    authenticated_ = multiplayerStarted_ = gameStarted_ = false;
    chat_->close();
    rooms_->close([this] {
        // Cleared before the event, so that a listener which calls `deactivate` again is not
        // turned away.
        deactivating_ = false;
        dispatchEvent(MultiplayerEvent::MULTIPLAYER_DEACTIVATED);
    });
}

void Multiplayer::deactivate(const Owner& owner, std::function<void()> then) {
    // Has to be registered first, because the event may be raised before `deactivate` returns. If
    // a deactivation is already under way, `then` waits for that one.
    once(MultiplayerEvent::MULTIPLAYER_DEACTIVATED, &owner, std::move(then));
    deactivate();
}

void Multiplayer::createChatROom(const Owner& owner, const std::string& roomId, std::function<void(bool)> done) {
    chat().joinRoom(owner, roomId, std::move(done));
}

void Multiplayer::sendChat(const std::string& text) {
    chat().sendChat(text);
}

void Multiplayer::sendPrivateChat(const std::string& recipient, const std::string& text) {
    chat().sendPrivateChat(recipient, text);
}

void Multiplayer::startCollectUnsentChatMessages() {
    chat().startCollecting();
}

void Multiplayer::sendUnsentChatMessages() {
    chat().sendUnsent();
}

void Multiplayer::recoverChatConnection() {
    chat_->recover();
}

} // namespace hd
