#pragma once

#include "game/data/GameConfiguration.h"
#include "game/multiplayer/AuthenticationHandler.h"
#include "game/multiplayer/app42/App42Records.h"
#include "platform/core/Timer.h"

namespace hd {

/// The round that the server's script describes; nothing if a part is missing or a card is malformed.
std::optional<GameConfiguration> readRound(const Value& reply);

/// The way to the next vs-world game: it signs the player in, asks for the current round and counts a pause down, until
/// a round is running. It rests while the application is in the background.
class RoundCycle final : public EventDispatcher {
public:
    /// Carries a line for the player.
    static constexpr Event<std::string> STATUS{"status"};
    static constexpr Event<> NAME_REFUSED{"nameRefused"};
    static constexpr Event<> COUNTDOWN_STARTED{"countdownStarted"};
    static constexpr Event<GameConfiguration> ROUND_RUNNING{"roundRunning"};

    RoundCycle();

    void start();
    void stop();

    /// The seconds that the next tick will show.
    int countdown() const { return countdown_; }

private:
    void signIn();
    /// Supersedes the request that is scheduled or under way.
    void askAfter(Seconds delay);
    void onAnswer(const ScriptAnswer& answer);
    void onTick();
    void rest();

    AuthenticationHandler authentication_;
    int countdown_ = 0;
    Timer timer_;
    Scope listening_;
    Scope delay_;
    Scope request_;
};

} // namespace hd
