/*
 * Puts the game's two boards at a platform's service: init() listens for sign-ins only when the
 * service could be created, and showLeaderboard() without a board asks the overridable
 * defaultBoardId() for one.
 */
#include "gamecenter/IGameCenter.h"

#include "gamecenter/GameCenterController.h"

namespace hd {

void IGameCenter::init() {
    supported_ = service_.create();
    if (supported_)
        subscribe(service_);
}

void IGameCenter::showLeaderboard(std::optional<LeaderboardType> board) {
    service_.showLeaderboard(board ? idOf(*board) : defaultBoardId());
}

void IGameCenter::subscribe(LeaderboardExtension& service) {
    service.addEventListener(LeaderboardExtension::SIGNED_IN, this, GameCenterController::onPlayerSignIn);
}

std::string IGameCenter::idOf(LeaderboardType board) const {
    return board == LeaderboardType::SOLO ? "HD_Solo" : "HD_vs_World";
}

} // namespace hd
