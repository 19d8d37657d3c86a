#pragma once

#include "game/data/PlayerData.h"

#include <optional>
#include <string>

namespace hd {

class GameView;
class LayoutController;

/// Who sits at the table. Every change builds the seats anew and puts them in their places.
class Lineup final : public Owner {
public:
    Lineup(GameView& view, LayoutController& layout);

    /// The player of the active profile.
    static PlayerPtr ownPlayer();

    /// Dismisses the players before. At most six are seated.
    void replace(PlayerList players);
    void add(PlayerPtr player);
    void remove(std::size_t index);
    void renameFirst(const std::string& name);

    std::optional<std::size_t> indexOf(const std::string& name) const;

private:
    void seat(PlayerList players);
    void storeAvatar(const PlayerPtr& player) const;

    GameView& view_;
    LayoutController& layout_;
};

} // namespace hd
