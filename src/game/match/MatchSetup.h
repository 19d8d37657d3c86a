#pragma once

#include "platform/core/Owner.h"

namespace hd {

struct GameConfiguration;
class Lineup;

/// Chooses the players and the options of a game, for each way into one. Until the first, a quick game is set up.
class MatchSetup final : public Owner {
public:
    explicit MatchSetup(Lineup& lineup);

private:
    void setUpQuickGame();
    void setUpSurvival();
    void setUpVsWorld();
    void onConfigured(const GameConfiguration& configuration);
    void setUpLocalGame(const GameConfiguration& configuration);
    void setUpOnlineGame(const GameConfiguration& configuration);

    Lineup& lineup_;
};

} // namespace hd
