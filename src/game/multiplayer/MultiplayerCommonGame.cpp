/*
 * Leads an online room through its games. At first `waiting_` seats the players while `opening_`
 * prepares the start; once the room is read the waiting handler goes, and at STARTED `rounds_`
 * takes the place of the opening. At game over a new opening replaces the rounds, and when the
 * results are left a new waiting handler joins it. Which of these three pointers is set tells the
 * other methods what stage the room is in. Commands travel through `channel_`, which sends by way
 * of the hub's chat.
 */
#include "game/multiplayer/MultiplayerCommonGame.h"

#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/EloRaiting.h"
#include "game/multiplayer/appwarp/AppWarp.h"
#include "game/multiplayer/room/RoomRecord.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/OnlineGameInviteFacebookFriendsPopup.h"
#include "game/utils/Facebook.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"
#include "views/game_view/Players.h"

namespace hd {
namespace {

constexpr Seconds FACE_SCROLL = 1s;

// The host's rules replace this device's own, so that the room plays by one set.
void applyHostSettings(const HostSettings& host) {
    GameSettings& settings = gameSettings();
    settings.maxCardsShown = host.maxCardsShown;
    settings.setBabyMode(host.isBabyModeEnabled);
    settings.backCounterTimerCount = host.countdown;
    settings.errorsAllowed = host.errorsAllowed;
    settings.flipCardManually = false;
}

} // namespace

MultiplayerCommonGame::MultiplayerCommonGame(GameView& gameView, GameConfiguration settings)
    : view_(gameView), settings_(std::move(settings)),
      channel_(multiplayer().player(), settings_, {Multiplayer::sendChat, Multiplayer::sendPrivateChat}),
      connections_(channel_) {
    gameSettings().setGameMode(settings_.gameMode);
    gameSettings().isSettingsChangeAllowed = false;
    gameSettings().flipCardManually = false;
    subscribe();
    // The opening has to exist first, because `beginWaiting` hooks it up to the new waiting
    // handler.
    beginOpening();
    beginWaiting();
    // Put off through the scheduler, so that the popup does not open inside the constructor,
    // before the hub holds this strategy.
    if (Facebook::isSupported())
        scheduler().after(*this, 0ms, [] { MainUI::showPopup<OnlineGameInviteFacebookFriendsPopup>(); });
}

void MultiplayerCommonGame::subscribe() {
    multiplayer().addEventListener(MultiplayerEvent::CHAT_MESSAGE_RECEIVED, &channel_, &RoomChannel::receive);
    multiplayer().addEventListener(MultiplayerEvent::CHAT_PRIVATE_MESSAGE_RECEIVED, &channel_,
                                   &RoomChannel::receiveResent);
    channel_.addEventListener(RoomChannel::CHAT_RECOVERED, this, [](const ChatLine& line) {
        multiplayer().dispatchEvent(MultiplayerEvent::CHAT_MESSAGE_RECOVERED, line);
    });
    channel_.addEventListener(RoomChannel::COMMAND, this, &MultiplayerCommonGame::onCommand);
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_JOINED_ROOM, this,
                                            [this](const RoomUser& arrival) { channel_.addUsers({arrival.user}); });
    Multiplayer::appWarp().addEventListener(AppWarpEvent::USER_LEFT_ROOM, this, &MultiplayerCommonGame::onUserLeftRoom);
    gameBus().addEventListener(GameEvent::GAME_OVER, this, &MultiplayerCommonGame::onGameOver);
    gameBus().addEventListener(GameEvent::GAME_RESET, this, [this] {
        // Only a reset that leaves the results begins a new gathering; any other is ignored.
        // Clearing the flag here keeps a second reset from replacing the handler.
        if (std::exchange(showingResults_, false))
            beginWaiting();
    });
}

void MultiplayerCommonGame::beginWaiting() {
    waiting_ = std::make_unique<WaitingOnlinePlayersHandler>(view_, settings_, channel_);
    waiting_->addEventListener(WaitingOnlinePlayersHandler::SEATED, opening_.get(), &GameOpening::onSeated);
}

void MultiplayerCommonGame::beginOpening() {
    opening_ = std::make_unique<GameOpening>(settings_, channel_);
    opening_->addEventListener(GameOpening::ROOM_READ, this, &MultiplayerCommonGame::onRoomRead);
    opening_->addEventListener(GameOpening::STARTED, this, &MultiplayerCommonGame::start);
}

void MultiplayerCommonGame::onRoomRead(const LiveRoomAnswer& live) {
    // The record must be readable and carry host settings by the time ROOM_READ is raised, as both
    // are taken without a fallback.
    const GameConfiguration record = RoomRecord::fromProperties(live.properties).value();
    // Deck and position come from the room, so that `getNextCard` deals the cards the room has
    // agreed on.
    settings_.cards = record.cards;
    settings_.curCardIndex = record.curCardIndex;
    applyHostSettings(record.hostSettings.value());
    // The seated players' records are kept after the handler is gone, for the start of the rounds
    // and for the rating.
    onlinePlayers_ = waiting_->seatEveryone(live);
    // From here on the empty pointer tells `onUserLeftRoom` that the gathering is over.
    scheduler().destroyLater(std::move(waiting_));
}

void MultiplayerCommonGame::start() {
    // This runs inside the opening's own STARTED event, so the opening must not be destroyed on
    // the spot.
    scheduler().destroyLater(std::move(opening_));
    std::set<std::string> users;
    for (const PlayerRecord& player : onlinePlayers_)
        users.insert(player.name);
    multiplayer().setGameStarted(true);
    rounds_ = std::make_unique<RoomRounds>(view_, channel_, std::move(users));
    rounds_->start();
}

void MultiplayerCommonGame::clickCard() {
    // The tap is only announced to the room here, and only while a game runs and a card is shown.
    if (multiplayer().isGameStarted() && view_.gameRun().cardShown)
        channel_.send({MultiplayerCommand::CARD_CLICKED});
}

void MultiplayerCommonGame::chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime) {
    if (rounds_)
        rounds_->chooseFigure(view_.players().at(playerIndex), figure, swipeTime);
    else
        view_.controller().putFigureBack(figure);
}

std::optional<CardData> MultiplayerCommonGame::getNextCard() {
    // The index wraps: with 5 cards and index 4, card 4 is dealt and the index becomes 0. The deck
    // must not be empty, as its size is the divisor.
    const int next = (settings_.curCardIndex + 1) % static_cast<int>(settings_.cards.size());
    return settings_.cards.at(std::exchange(settings_.curCardIndex, next));
}

void MultiplayerCommonGame::onCommand(const MultiplayerCommand& command) {
    if (command.kind != MultiplayerCommand::PLAYER_CHANGE_AVATAR)
        return;
    // Names without a seat and players of this device are passed over.
    if (Player* seat = globalVars().players->seatOf(command.player); seat && seat->data()->isOnlinePlayer())
        seat->changeAvatarFace(command.text, FACE_SCROLL);
}

// While the players gather, the seats are the waiting handler's business.
void MultiplayerCommonGame::onUserLeftRoom(const RoomUser& departure) {
    const std::string& user = departure.user;
    channel_.removeUser(user);
    if (!waiting_) {
        const bool isHost = user == settings_.creator;
        // The gathering is over but no round has begun: without its host this game cannot open, so
        // the rest is skipped.
        if (isHost && !rounds_ && !showingResults_)
            return RoomConnections::onHostLeft();
        // Those the record counts as the host's players go with it; the host's own seat is removed
        // below, like that of anybody else.
        if (isHost)
            removeHostsPlayers();
        view_.controller().removePlayer(user);
        // Whoever leaves during the game is thereby left out of the rating as well.
        std::erase_if(onlinePlayers_, [&](const PlayerRecord& player) { return player.name == user; });
        // Nobody is left to play against: the game ends unwon and unrated.
        if (!showingResults_ && view_.players().size() < 2)
            return RoomConnections::leaveForLobby(localize("multiplayer.alone_msg"));
    }
    // One of the two is set at any stage: `start` swaps the opening for the rounds, and
    // `onGameOver` swaps them back.
    rounds_ ? rounds_->onUserLeft(user) : opening_->onUserLeft(user);
}

void MultiplayerCommonGame::removeHostsPlayers() {
    for (const std::string& name : RoomRecord::hostsPlayers(settings_))
        view_.controller().removePlayer(name);
    // The room's properties are changed along with the seats, so that whoever reads them later
    // does not find these players.
    Multiplayer::appWarp().updateRoomProperties(*this, multiplayer().roomId(), RoomRecord::withoutHostsPlayers());
}

void MultiplayerCommonGame::onGameOver() {
    // Without rounds there is nothing to finish, which also makes a repeated event harmless to the
    // rating.
    if (!rounds_)
        return;
    scheduler().destroyLater(std::move(rounds_));
    // Games in baby mode do not count for the rating.
    if (!gameSettings().babyMode())
        updateRating();
    multiplayer().setGameStarted(false);
    showingResults_ = true;
    // The opening is made now, while the waiting handler comes only with GAME_RESET, when the
    // results are left.
    beginOpening();
    opening_->reopenRoomLater();
    // The round falls back to 0: after game 0, round 12 the turn is game 1, round 0. Commands
    // bound to a turn of the finished game thus belong to an earlier turn.
    channel_.moveTo({channel_.turn().game + 1});
}

void MultiplayerCommonGame::updateRating() const {
    const std::optional<Rating>& own = multiplayer().raiting();
    if (!own)
        return;
    std::vector<EloRaiting::Player> rated;
    for (const PlayerRecord& record : onlinePlayers_)
        for (const PlayerPtr& player : view_.players())
            if (player->name == record.name)
                rated.push_back({record.name, player->isOnlinePlayer() ? record.raiting : own->value, player->score()});
    // Each opponent's result goes into the sum, but only the own rating is stored.
    if (const auto rating = EloRaiting(std::move(rated)).getPlayerRaiting(channel_.ownName()))
        multiplayer().setRaitingValue(*rating);
}

void MultiplayerCommonGame::deactivate() {
    // Has to be read before `rounds_` is moved away below.
    const bool wasRunning = rounds_ != nullptr;
    retire();
    channel_.retire();
    connections_.retire();
    scheduler().destroyLater(std::move(waiting_));
    scheduler().destroyLater(std::move(opening_));
    scheduler().destroyLater(std::move(rounds_));
    // Lifts the lock that the constructor put on the settings.
    gameSettings().isSettingsChangeAllowed = true;
    // A game is abandoned only if its rounds were under way; during the gathering or the results
    // there is none to abandon.
    if (wasRunning)
        view_.controller().abandonGame();
}

} // namespace hd
