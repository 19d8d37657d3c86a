/*
 * Builds the row of seats and passes on to them what concerns the whole table: the lock, the pause
 * buttons and the points to stand on. The layer registers itself at construction, but the static
 * calls take effect only once firstBuild() has run; it takes the players from GameView, asks for
 * positions and reports its step done. A rebuild replaces the seats while `locked_` and
 * `pauseOffered_` survive it and are applied to the new ones. `localPlayersData_` and
 * `visualObjects_` share one index, the player order.
 */
#include "views/game_view/Players.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/PlayersPositionsCommander.h"
#include "game/utils/ProfileUtil.h"
#include "game/utils/UserSettingsDb.h"
#include "views/GameView.h"
#include "views/game_view/AvatarGraphicsContainer.h"

#include <algorithm>

namespace hd {
namespace {

// The record's own face wins over the one the active profile stores for this index, and a name
// that is no known face is passed over. The last resort is the face listed at the index itself, so
// the index must lie within AVATARS.
std::string faceFor(const PlayerData& player, std::size_t index) {
    const auto stored = ProfileUtil::getActiveProfileSettings()["playersAvatar"].at(index).asString();
    for (const std::string& face : {player.avatarName, stored.value_or("")})
        if (AvatarGraphicsContainer::isFace(face))
            return face;
    return std::string(Assets::AVATARS[index]);
}

/// The next quick game begins against the level last played one against one.
void rememberOpponent(const PlayerList& players) {
    const auto computer = std::ranges::find_if(players, &PlayerData::isComputer);
    if (players.size() == 2 && computer != players.end())
        UserSettingsDb::saveSettingsParametrs(UserSettingsDb::getLevelParapm(*(*computer)->aiLevel()));
}

bool canPauseTogether(const PlayerList& players) {
    // People are counted as players minus computers: three players with one computer leave 2,
    // which is enough, while two players with one computer leave 1, which is not.
    return std::ssize(players) - std::ranges::count_if(players, &PlayerData::isComputer) > 1 &&
           std::ranges::none_of(players, &PlayerData::isOnlinePlayer) &&
           gameSettings().gameMode() != GameMode::Survival;
}

} // namespace

Players::Players() {
    globalVars().players = this;
    InitializationProgress::once(InitializationEvent::START_SECOND_GAME_VIEW_STEP_INITIALIZATION, this,
                                 &Players::firstBuild);

    GameActions::addEventListener(GameActionsEvents::HIDE_AVATAR_SETTINGS, this, [this] { setLocked(true); });
    GameActions::addEventListener(GameActionsEvents::SHOW_PAUSE_BUTTON, this, [this] { showPauseButtons(true); });
    for (const auto& event : {GameActionsEvents::HIDE_PAUSE_BUTTON, GameActionsEvents::BACK_COUNTER_COMPLETE})
        GameActions::addEventListener(event, this, [this] { showPauseButtons(false); });
    gameBus().addEventListener(GameEvent::GAME_RESET, this, &Players::onReset);
    GameActions::addEventListener(GameActionsEvents::RESET_PLAYERS_DATA, this, &Players::onReset);
}

Players* Players::built() {
    Players* layer = globalVars().players.get();
    return layer != nullptr && layer->built_ ? layer : nullptr;
}

void Players::setPlayersData(const PlayerList& players) {
    if (Players* layer = built()) {
        rememberOpponent(players);
        layer->rebuild(players);
    }
}

// The shorter list decides: with three points and two seats the third point is ignored, and with
// two points and three seats the last seat stays where it is.
void Players::setPositions(const std::vector<Point>& points) {
    if (const Players* layer = built())
        for (std::size_t index = 0; index < std::min(points.size(), layer->visualObjects_.size()); ++index)
            layer->visualObjects_[index]->setStartPosition(points[index], layer->withoutAnimation_);
}

Player* Players::seatOf(std::string_view name) const {
    const auto seat = std::ranges::find(visualObjects_, name, [](const auto& each) { return each->data()->name; });
    return seat != visualObjects_.end() ? seat->get() : nullptr;
}

// Compares addresses, so a copy of a record finds no seat even when the names agree.
Player* Players::seatOf(const PlayerData& player) const {
    const auto seat = std::ranges::find(visualObjects_, &player, [](const auto& each) { return each->data().get(); });
    return seat != visualObjects_.end() ? seat->get() : nullptr;
}

void Players::firstBuild() {
    // Set before the positions are asked for, because setPositions() does nothing while this is
    // false.
    built_ = true;
    rebuild(GameView::instance().players());
    GameActions::dispatchGameAction(GameActionsEvents::SET_PLAYERS_POSITIONS);
    InitializationProgress::secondGameViewStepInitialization();
}

void Players::rebuild(const PlayerList& players) {
    // The list is emptied before the seats go, so nothing that runs during their removal can reach
    // them through it.
    for (const auto& seat : std::exchange(visualObjects_, {}))
        seat->removePlayer();

    const auto order = PlayersPositionsCommander::storedOrder();
    localPlayersData_ = players;
    // Players beyond the stored places get no seat: five players and four places make four seats.
    localPlayersData_.resize(std::min(players.size(), order.size()));
    for (std::size_t index = 0; index < localPlayersData_.size(); ++index) {
        const PlayerPtr& player = localPlayersData_[index];
        // Player::setStartPosition() takes the seat's scale from this place, so it has to be set
        // before any point is sent.
        player->positionIndexInDeck = order[index];
        auto& seat = add<Player>(player, faceFor(*player, index));
        seat.setName("seat" + std::to_string(index));
        visualObjects_.emplace_back(seat);
    }

    gameWithPauseButton_ = canPauseTogether(localPlayersData_);
    withoutAnimation_ = true;
    // New seats start unlocked and without a pause button, so both remembered states are applied
    // again. `gameWithPauseButton_` must be up to date by now, since showPauseButtons() reads it.
    setLocked(locked_);
    showPauseButtons(pauseOffered_);
}

void Players::onReset() {
    setLocked(false);
    showPauseButtons(false);
}

void Players::setLocked(bool locked) {
    locked_ = locked;
    for (const auto& seat : visualObjects_)
        seat->setLocked(locked);
}

void Players::showPauseButtons(bool shown) {
    // The offer is remembered even when this game may not show the button, so a rebuild with other
    // players can still honour it.
    pauseOffered_ = shown;
    for (const auto& seat : visualObjects_)
        seat->showPauseButton(shown && gameWithPauseButton_ && !seat->data()->isComputer());
}

} // namespace hd
