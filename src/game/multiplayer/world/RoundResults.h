#pragma once

#include "game/multiplayer/MultiplayerEvent.h"
#include "game/multiplayer/app42/App42Records.h"
#include "platform/core/EventDispatcher.h"

namespace hd {

struct VsWorldData;

/// Follows a finished vs-world game up: it fetches the round's ranking, pays the rating bonus and asks whether the game
/// counts for the world cup. What it learns goes into `VsWorldData`, so that another can go on where it stopped.
class RoundResults final : public EventDispatcher {
public:
    /// The rank, the list and the bonus are in the record.
    static constexpr Event<> RANKED{"ranked"};
    /// A request for them has failed; `resume` tries again.
    static constexpr Event<> BROKEN_OFF{"brokenOff"};
    /// The game counts for the running event; carries the player's best score in it.
    static constexpr Event<double> CUP_SCORE{"cupScore"};

    explicit RoundResults(VsWorldData& data) : data_(data) {}

    void begin(const VsWorldStatistics& game);
    /// Asks at once for whatever the record still lacks.
    void resume();
    void stop() { pending_.cancel(); }

private:
    void checkWorldCup();
    void onRatings(const BoardAnswer& answer);
    void onOwnRank(const BoardAnswer& answer);
    void onRoundBoard(const BoardAnswer& answer);

    VsWorldData& data_;
    Scope pending_;
};

} // namespace hd
