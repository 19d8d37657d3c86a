#pragma once

#include "game/data/CardData.h"
#include "platform/core/Owner.h"
#include "platform/core/Time.h"

#include <optional>

namespace hd {

/// The strategy of one kind of online game. The hub makes it from the `GameView` and the `GameConfiguration`, and
/// drops it after `deactivate`: it is retired at once and destroyed at the end of the frame.
class IMultiplayerGame : public Owner {
public:
    virtual void clickCard() = 0;
    /// A grab by a player of this device; `swipeTime` is zero for a tap and for a computer player.
    virtual void chooseFigure(int playerIndex, FigureType figure, Milliseconds swipeTime) = 0;
    virtual std::optional<CardData> getNextCard() = 0;
    /// Ends the strategy for good.
    virtual void deactivate() = 0;
    virtual void start() = 0;
};

} // namespace hd
