#pragma once

#include "support/game/GameFixture.h"

#include <deque>

namespace hd {

/// The whole game, played by touches on the orders of a RemoteGame. Its clock is virtual and follows the real one as
/// far as the machine allows, so that a starved process plays slowly instead of missing its turn.
class Puppet final : public GameDriver, public Owner {
public:
    /// Launches with a stored profile, and goes to the multiplayer screen. With a data folder of its own, which
    /// outlives the process, it launches with what is stored there instead, as a newcomer if that is no profile, and
    /// stays at the castle.
    Puppet(const std::string& name, const Value& settings, const std::filesystem::path& dataDirectory = {});

    /// Answers each line of the standard input with one of output, and plays on in between, until an empty one.
    void serve();

private:
    Value obey(const Value& order);
    Value state();
    /// The middle of something that has come to rest and would get a touch there.
    std::optional<Point> reach(const std::string& nameOrText);
    void planRound();
    void followPlan();
    /// As a player who switches the music on or off and leaves the game each time: every time a save that writes.
    void churn();

    double speed_ = 1;
    /// For each round the grabs to make, as RemoteGame::plan sends them.
    Value plan_;
    /// Since the card in hand could first be grabbed, or since the last grab that repeats.
    std::optional<Milliseconds> cardSeenAt_;
    std::deque<Value> grabsDue_;
    std::string winner_;
    bool churning_ = false;
};

} // namespace hd
