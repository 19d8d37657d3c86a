#pragma once

#include "game/data/PlayerData.h"
#include "platform/display/Sprite.h"
#include "views/game_view/Player.h"

#include <string_view>
#include <vector>

namespace hd {

/// The layer of the seats: one for each player of the game in hand, in player order.
///
/// It takes the host view's players at the table's second build step, and then asks for their places.
class Players final : public Sprite {
public:
    Players();

    // Before the first build these two do nothing.
    /// Builds every seat anew, and gives each record its place and its face.
    static void setPlayersData(const PlayerList& players);
    /// Sends each seat to its point, in player order.
    static void setPositions(const std::vector<Point>& points);

    const PlayerList& localPlayersData() const { return localPlayersData_; }
    const std::vector<Weak<Player>>& visualObjects() const { return visualObjects_; }
    /// Null when nobody of that name is seated.
    Player* seatOf(std::string_view name) const;
    Player* seatOf(const PlayerData& player) const;

    /// Several people share this device, and nobody plays from elsewhere.
    bool gameWithPauseButton() const { return gameWithPauseButton_; }
    /// Whether seats jump to their points, as they do from a rebuild until one of them is moved by hand.
    void setWithoutAnimation(bool jump) { withoutAnimation_ = jump; }

private:
    static Players* built();
    void firstBuild();
    void rebuild(const PlayerList& players);
    void onReset();
    void setLocked(bool locked);
    void showPauseButtons(bool shown);

    PlayerList localPlayersData_;
    std::vector<Weak<Player>> visualObjects_;
    bool built_ = false;
    bool locked_ = false;
    bool pauseOffered_ = false;
    bool gameWithPauseButton_ = false;
    bool withoutAnimation_ = true;
};

} // namespace hd
