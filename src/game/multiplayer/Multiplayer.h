#pragma once

#include "game/multiplayer/IMultiplayerGame.h"
#include "game/multiplayer/MultiplayerEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"

#include <functional>
#include <memory>
#include <optional>

namespace hd {

class App42;
class AppWarp;
class ChatLink;
class GameView;
class RoomsLink;

/// A player's entry on the rating board.
struct Rating {
    static constexpr int INITIAL = 1500;

    std::string id;
    int value = INITIAL;
};

/// The hub of online play. It owns the connections to backend, rooms and chat, knows who is signed in, runs the
/// strategy of the online game in hand, and raises most `MultiplayerEvent`s.
class Multiplayer final : public EventDispatcher, public Instance<Multiplayer> {
public:
    /// What the key of a player's record in a room begins with.
    static constexpr std::string_view playerPrefix = "player_";

    explicit Multiplayer(GameView& gameView);
    ~Multiplayer() override;

    static App42& app42() { return *instance().app42_; }
    static AppWarp& appWarp();
    static ChatLink& chat() { return *instance().chat_; }

    // The player.

    /// The plain name of whoever signed in last.
    const std::string& player() const { return player_; }
    const std::optional<Rating>& raiting() const { return raiting_; }
    /// Changes the signed-in player's rating, here and on the backend.
    void setRaitingValue(int value);
    /// The player's place on the rating board when the last online game began.
    static std::optional<int> playerRank() { return instance().playerRank_; }
    /// For the sign-in: the backend has accepted this player.
    void signIn(std::string player, Rating raiting);
    void signOut() { authenticated_ = false; }

    /// True only while the signed-in player is that of the active profile.
    bool isAuthenticated() const;
    /// Whether the rooms service is connected.
    bool isConnected() const;
    /// Signed in, connected and logged in to the chat: rooms can be made and joined.
    bool isOnline() const;
    bool isJoinedRoom() const;
    /// The room last created or joined; empty once it is left.
    const std::string& roomId() const;

    // The game.

    bool isMultiplayerStarted() const { return multiplayerStarted_; }
    bool isGameStarted() const { return gameStarted_; }
    void setGameStarted(bool started) { gameStarted_ = started; }
    /// Nothing when no strategy runs.
    std::optional<CardData> getNextCard();
    void chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime);
    void clickCard();

    /// Ends online play, and then raises MULTIPLAYER_DEACTIVATED: at once, unless a room has to be left first. Calls
    /// that overlap share one event.
    void deactivate();
    /// The same, and calls `then` at that event.
    void deactivate(const Owner& owner, std::function<void()> then);
    bool isDeactivating() const { return deactivating_; }

    // The room's chat.

    /// Joins the chat room of a game room, leaving any other. `done` is told whether that worked, after CHAT_ROOM_JOIN.
    static void createChatROom(const Owner& owner, const std::string& roomId, std::function<void(bool joined)> done);
    static void sendChat(const std::string& text);
    static void sendPrivateChat(const std::string& recipient, const std::string& text);

    /// Holds back what is sent from now on. It goes out later, behind the own lines whose echo never came.
    static void startCollectUnsentChatMessages();
    static void sendUnsentChatMessages();
    /// Logs in and joins again; ends in CHAT_CONNECTION_RECOVERED or, after 30 s, CHAT_CONNECTION_RECOVERY_FAILED.
    void recoverChatConnection();

private:
    void onMultiplayerStarted(const GameConfiguration& configuration);

    GameView& gameView_;
    std::unique_ptr<App42> app42_;
    std::unique_ptr<RoomsLink> rooms_;
    std::unique_ptr<ChatLink> chat_;
    std::unique_ptr<IMultiplayerGame> game_;
    std::string player_;
    std::optional<Rating> raiting_;
    std::optional<int> playerRank_;
    bool authenticated_ = false;
    bool multiplayerStarted_ = false;
    bool gameStarted_ = false;
    bool deactivating_ = false;
};

inline Multiplayer& multiplayer() {
    return Multiplayer::instance();
}

} // namespace hd
