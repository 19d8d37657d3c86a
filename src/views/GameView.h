#pragma once

#include "game/CardPlaceController.h"
#include "game/data/GameRun.h"
#include "game/data/PlayerData.h"
#include "platform/core/Instance.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <vector>

namespace hd {

class CardRotate3D;
class GameViewController;
class Multiplayer;

/// The host of the game core. It draws nothing: it carries the rules engine, the match controller, the online hub and
/// the players, plays the card's flips, and passes the table's touches on.
class GameView final : public Owner, public Instance<GameView> {
public:
    GameView();
    ~GameView() override;

    GameViewController& controller() { return *controller_; }
    GameRun& gameRun() { return gameRun_; }
    CardPlaceController& cardPlaceController() { return cardPlaceController_; }
    CardRotate3D& cardRotation() { return *cardRotation_; }

    /// The players of the game in hand, in their order. Setting them builds their seats anew.
    const PlayerList& players() const { return players_; }
    void setPlayers(PlayerList players);
    /// Where each of them sits on the stage.
    const std::vector<Point>& playerPositions() const { return playerPositions_; }
    void setPlayerPositions(std::vector<Point> positions);

    /// Stops a flip where it is, and lays the card face down.
    void resetCard();

private:
    void wireCardFlip();
    void cardVisibilityChanged(bool visible);
    void backCounter_hideHandler();

    GameRun gameRun_;
    CardPlaceController cardPlaceController_;
    std::unique_ptr<CardRotate3D> cardRotation_;
    PlayerList players_;
    std::vector<Point> playerPositions_;
    std::unique_ptr<Multiplayer> multiplayer_;
    std::unique_ptr<GameViewController> controller_;
};

} // namespace hd
