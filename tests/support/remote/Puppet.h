#pragma once

#include "support/game/GameFixture.h"

#include <deque>

namespace hd {

/// The whole game, played by touches on the orders of a RemoteGame. Its clock is virtual and follows the real one as
/// far as the machine allows, so that a starved process plays slowly instead of missing its turn.
class Puppet final : public GameDriver, public Owner {
public:
    /// Launches with a stored profile, and goes to the multiplayer screen.
    Puppet(const std::string& name, const Value& settings);

    /// Answers each line of the standard input with one of output, and plays on in between, until an empty one.
    void serve();

private:
    Value obey(const Value& order);
    Value state();
    /// The middle of something that has come to rest and would get a touch there.
    std::optional<Point> reach(const std::string& nameOrText);
    void planRound();
    void followPlan();

    double speed_ = 1;
    /// For each round the grabs to make, as RemoteGame::plan sends them.
    Value plan_;
    /// Since the card in hand could first be grabbed, or since the last grab that repeats.
    std::optional<Milliseconds> cardSeenAt_;
    std::deque<Value> grabsDue_;
    std::string winner_;
};

} // namespace hd
