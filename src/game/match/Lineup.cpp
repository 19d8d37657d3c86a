/*
 * Changes the list of players at the table and keeps the seats in step with it. The public changes
 * build a new list, or edit a name, and end in seat(), which hands the list to the view before the
 * layout places it. A changed avatar is stored in the active profile under the player's index,
 * found by name.
 */
#include "game/match/Lineup.h"

#include "event/GameActions.h"
#include "game/LayoutController.h"
#include "game/data/GameSettings.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"

namespace hd {

Lineup::Lineup(GameView& view, LayoutController& layout) : view_(view), layout_(layout) {
    GameActions::addEventListener(GameActionsEvents::CHANGE_PLAYER_DATA, this, &Lineup::storeAvatar);
}

PlayerPtr Lineup::ownPlayer() {
    return std::make_shared<PlayerData>(ProfileUtil::hasActiveProfile() ? ProfileUtil::getActiveProfileName()
                                                                        : localize("player.0"));
}

void Lineup::replace(PlayerList players) {
    for (const PlayerPtr& player : view_.players())
        player->destroid();
    // The minimum keeps resize from growing a short list, which would add null players.
    players.resize(std::min<std::size_t>(players.size(), GameSettings::MAX_PLAYERS));
    seat(std::move(players));
}

// Unlike replace, this sets no upper limit.
void Lineup::add(PlayerPtr player) {
    PlayerList players = view_.players();
    players.push_back(std::move(player));
    seat(std::move(players));
}

void Lineup::remove(std::size_t index) {
    PlayerList players = view_.players();
    // at() throws on a bad index before anything has changed.
    players.at(index)->destroid();
    players.erase(players.begin() + static_cast<std::ptrdiff_t>(index));
    seat(std::move(players));
}

// Needs at least one player. Seating the same list again rebuilds the seats with the new name.
void Lineup::renameFirst(const std::string& name) {
    view_.players().front()->name = name;
    seat(view_.players());
}

// Of players with the same name, the first is found.
std::optional<std::size_t> Lineup::indexOf(const std::string& name) const {
    for (std::size_t index = 0; index < view_.players().size(); ++index)
        if (view_.players()[index]->name == name)
            return index;
    return std::nullopt;
}

void Lineup::seat(PlayerList players) {
    view_.setPlayers(std::move(players));
    layout_.setPlayerPositions();
}

// The faces of players on other devices, and of the computers, are not this profile's to remember.
void Lineup::storeAvatar(const PlayerPtr& player) const {
    const auto index = indexOf(player->name);
    if (!index || player->isOnlinePlayer() || player->isComputer())
        return;
    Value avatars = ProfileUtil::getActiveProfileSettings().listAt("playersAvatar");
    // Stretches a short or new list to one entry per possible seat, so that the index has a slot
    // to write to.
    avatars.editItems().resize(GameSettings::MAX_PLAYERS);
    avatars.editItems().at(*index) = player->avatarName;
}

} // namespace hd
