#pragma once

#include "event/GameActionsEvents.h"
#include "event/Latch.h"
#include "event/StaticBus.h"

namespace hd {

/// The action bus: layout, the pause between rounds, the players' data and the results.
class GameActions final : public StaticBus<GameActions> {
public:
    static void dispatchGameAction(const Event<>& event) { dispatcher().dispatchEvent(event); }
    template <typename Payload>
    static void dispatchGameAction(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        dispatcher().dispatchEvent(event, payload);
    }

    /// The table and its five figures each report once after every layout.
    static void figurePositionsupdate() {
        if (!instance().figurePositions_.arrive())
            return;
        instance().figurePositions_ = TABLE_AND_FIGURES;
        dispatchGameAction(GameActionsEvents::FIGURE_POSITIONS_SET);
    }

private:
    static constexpr Latch TABLE_AND_FIGURES{6};
    Latch figurePositions_ = TABLE_AND_FIGURES;
};

} // namespace hd
