/*
 * Turns events from the game, multiplayer, profile and container buses into ordered calls on the
 * match collaborators. A reset clears grabs, rounds, ending and the players' scores; a game start
 * then opens statistics, unlocks the table and deals the first card. Players join and leave
 * through the lineup, and the seat counters in the settings are changed alongside.
 */
#include "game/GameViewController.h"

#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/utils/Ads.h"
#include "game/utils/ProfileUtil.h"
#include "views/GameView.h"
#include "views/game_view/GameTable.h"

namespace hd {

// Members are built in the header's order, which has to keep `layoutController_` ahead of
// `lineup_`, `rounds_` ahead of `grabs_`, and `lineup_` and `hints_` ahead of `tutorial_`, since
// each is handed to the later one's constructor.
GameViewController::GameViewController(GameView& view)
    : view_(view), layoutController_(view), lineup_(view, layoutController_), rounds_(view), grabs_(view, rounds_),
      ending_(view), tutorial_(view, lineup_, hints_), setup_(lineup_) {
    multiplayer().addEventListener(MultiplayerEvent::MULTIPLAYER_CONFIGURED, this, &GameViewController::onGameReset);
    gameBus().addEventListener(GameEvent::GAME_STARTED, this, &GameViewController::onGameStarted);
    gameBus().addEventListener(GameEvent::GAME_RESET, this, &GameViewController::onGameReset);
    MainUI::instance().addEventListener(UIEvent::PROFILE_CHANGED, this, &GameViewController::renameOwnPlayer);
    MainUI::instance().addEventListener(UIEvent::PROFILE_RENAMED, this, &GameViewController::renameOwnPlayer);
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                                      &GameViewController::onReturnToStartScreen);
}

// A taken name or a full table is ignored without a word to the caller; the counter rises only
// past that check.
void GameViewController::addPlayer(const std::string& name, bool online, const std::string& avatarName) {
    if (hasPlayer(name) || std::ssize(view_.players()) >= GameSettings::MAX_PLAYERS)
        return;
    auto player = std::make_shared<PlayerData>(name, online);
    player->avatarName = avatarName;
    ++gameSettings().playersNum;
    lineup_.add(std::move(player));
}

void GameViewController::removePlayer(const std::string& name) {
    if (const auto index = lineup_.indexOf(name)) {
        // The player's kind has to be read before the removal, after which the index no longer
        // points at them.
        --(view_.players()[*index]->isComputer() ? gameSettings().AIsNum : gameSettings().playersNum);
        lineup_.remove(*index);
    }
}

void GameViewController::renameOwnPlayer() {
    const std::string& name = ProfileUtil::getActiveProfileName();
    if (name.empty() || view_.players().empty())
        return;
    // The statistics go first, while the player still bears the old name by which they are looked
    // up.
    statistics_->renamePlayer(view_.players().front()->name, name);
    lineup_.renameFirst(name);
}

void GameViewController::abandonGame() {
    onGameReset();
    statistics_->stop();
    // Must follow onGameReset(), which clears this flag.
    gameIsOver_ = true;
}

void GameViewController::onGameReset() {
    gameIsOver_ = false;
    grabs_.reset();
    rounds_.reset();
    ending_.reset();
    for (const PlayerPtr& player : view_.players()) {
        player->setScore(0);
        player->setBonus(0);
        player->setEnabled(true);
        player->holdFigure.reset();
    }
    GameActions::dispatchGameAction(gameSettings().isSingleplayerGame() ? GameActionsEvents::SHOW_GAME_TIMER
                                                                        : GameActionsEvents::HIDE_GAME_TIMER);
    GameActions::dispatchGameAction(GameActionsEvents::RESET_PLAYERS_DATA);
    view_.gameRun().resetGame();
}

void GameViewController::onGameStarted() {
    // The exchange uses up the request, so keepStatistics() holds for one start only and the one
    // after begins afresh.
    if (!std::exchange(keepStatistics_, false))
        statistics_.emplace(view_.players());
    globalVars().gameTable->setTouchable(true);
    for (const PlayerPtr& player : view_.players())
        player->setEnabled(true);
    SoundController::playSound(SoundController::GAME_START);
    if (tutorial_.isStarted())
        tutorial_.dealFirstCard();
    else
        getNewCard();
    Ads::preloadIT();
}

void GameViewController::onReturnToStartScreen() {
    if (globalVars().isTutorial)
        return;
    onGameReset();
    // The profile's options wait for the cover to be gone. The listener belongs to the settings,
    // not to this controller, and goes after one call.
    InitializationProgress::once(InitializationEvent::REMOVED_BLACK_LOCK, &gameSettings(),
                                 &GameSettings::applyProfileOptions);
}

} // namespace hd
