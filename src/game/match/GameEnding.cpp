/*
 * Takes a game from its last grab to its stored result and the results screen. In Survival
 * `GAME_OVER` first brings an offer, which leads either to `continueSurvival` or to `gameOver`;
 * the other modes go straight to `gameOver`. Every end passes through `closeGame` and so `settle`,
 * where `settled_` lets the scores be fixed and stored once per game. What is still to appear on
 * the screen hangs on `pending_`, so that `reset` can call it off.
 */
#include "game/match/GameEnding.h"

#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameResult.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/match/ProfileStatistics.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/app42/App42.h"
#include "game/ui/MainUI.h"
#include "game/ui/Prompts.h"
#include "game/ui/screens/SaveMeScreen.h"
#include "game/utils/Ads.h"
#include "game/utils/DB.h"
#include "game/utils/Encoder.h"
#include "game/utils/FScoreboard.h"
#include "game/utils/ProfileUtil.h"
#include "gamecenter/GameCenterController.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/Runtime.h"
#include "views/GameView.h"
#include "views/game_view/BonusGame.h"
#include "views/game_view/ButtonGo.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {

namespace {

constexpr Seconds RESULTS_DELAY = 0.5s;
constexpr Seconds RESULTS_SLIDE = 2s;
// Counted from the game's end, like the results delay: the screen has normally settled after 0.5 +
// 2 = 2.5 s, so the prompt comes about 2.5 s later.
constexpr Seconds PROMPT_DELAY = 5s;

FinishedPlayer snapshotOf(const PlayerData& player) {
    // The values are matched to the fields of `FinishedPlayer` by position, so a change of order
    // there must be made here too.
    return {player.id(),    player.name,      player.avatarName,       player.score(),
            player.bonus(), player.enabled(), player.isOnlinePlayer(), player.aiLevel()};
}

void addToLocalBoard(const GameOverPlayerData& player) {
    const StatisticResult& result = player.statisticResult;
    FScoreboard board(toString(gameSettings().gameMode()), FScoreboard::TOP_TEN);
    // A board with room left takes any score, even zero; a full one only a score that qualifies.
    if (board.total() < FScoreboard::TOP_TEN || board.canSubmitScore(result.allScore))
        board.addScore({result.allScore, result.elapsedTime, result.right, player.data.name});
}

void submitToLeaderboard(int score) {
    if (!gameSettings().isSingleplayerGame() || !GameCenterController::isSupported())
        return;
    const bool isSolo = gameSettings().gameMode() == GameMode::Survival;
    GameCenterController::gameCenter()->submitScore(isSolo ? LeaderboardType::SOLO : LeaderboardType::VSWORLD, score);
}

} // namespace

GameEnding::GameEnding(GameView& view) : view_(view) {
    gameBus().addEventListener(GameEvent::GAME_OVER, this, &GameEnding::onGameOver);
    gameBus().addEventListener(GameEvent::SAVE_ME, this, &GameEnding::continueSurvival);
    // This comes before the application's own listener, which saves.
    runtime().addEventListener(Runtime::EXITING, this, &GameEnding::abandonOffer);
}

void GameEnding::reset() {
    // This has to come before `settled_` is cleared: closing the abandoned game sets the flag, and
    // the next game would then never be stored.
    abandonOffer();
    settled_ = false;
    pending_.cancel();
    // A cancelled slide never reaches its final step, so the position of the menus and the
    // touchable settings are restored here.
    if (std::exchange(resultsEntering_, false)) {
        MainUI::instance().setX(0);
        globalVars().settingsContainer->setTouchable(true);
    }
}

void GameEnding::onGameOver() {
    globalVars().bonusGame->timerComplete();
    if (gameSettings().gameMode() != GameMode::Survival)
        return gameOver();
    offer_ = globalVars().popupContainer->add<SaveMeScreen>(view_.players().front()->avatarName);
    offer_->once(SaveMeScreen::CLOSE, this, &GameEnding::gameOver);
}

void GameEnding::continueSurvival() {
    // With the offer forgotten first, a `reset` in the course of `GAME_RESET` finds nothing to
    // abandon and does not settle a game that is about to go on.
    offer_.reset();
    const PlayerPtr player = view_.players().front();
    // Score and bonus are read before `GAME_RESET` and put back after it, so that the continued
    // game starts from them.
    const int score = player->score();
    const int bonus = player->bonus();
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    player->setBonus(bonus);
    player->setScore(score);
    globalVars().buttonGo->setVisible(false);
    // The grabs before the continue, the wrong one among them, belong to the game that is stored at its end.
    view_.controller().keepStatistics();
    view_.controller().statistics().goOn();
    view_.gameRun().startNewGame();
}

void GameEnding::abandonOffer() {
    // The offer is taken out of `offer_` before it is withdrawn, so a second call does nothing.
    // Only `closeGame` follows: the game is stored, but no results, prompt or advertisement
    // appear.
    if (const Weak<SaveMeScreen> offer = std::exchange(offer_, {})) {
        offer->withdraw();
        closeGame();
    }
}

void GameEnding::gameOver() {
    offer_.reset();
    closeGame();
    if (gameSettings().gameMode() != GameMode::VsWorld)
        bringInResults();
    schedulePrompt();
    Ads::showInterstitial();
}

void GameEnding::closeGame() {
    SettingsContainer::close();
    // From here on `GrabInput` accepts no grab, and Back leaves the table without asking.
    GameRun::setRunning(false);
    GameRun::roundTimer().resetClock();
    globalVars().showAd = true;
    SoundController::playSound(SoundController::GAME_END);
    // Does nothing if the game was already settled when its outcome was decided.
    settle();
}

void GameEnding::settle() {
    // The flag is set before the work begins, so a listener that leads back here during the events
    // below cannot store the game twice.
    if (std::exchange(settled_, true))
        return;
    GameViewController& controller = view_.controller();
    globalVars().bonusGame->timerComplete();
    controller.statistics().stop();
    // Sent before the results are fixed, so that a score changed by a listener still counts in the
    // winner, the boards and the statistics.
    controller.dispatchEvent(GameViewController::SETTLING_SCORES);

    const GameResult result = fixResult();
    store(result);
    const FinishedPlayer& own = result.players.front().data;
    if (gameSettings().isSingleplayerGame() && own.allScore() > 0)
        sendBestScore(own.name, own.allScore());
    submitToLeaderboard(own.allScore());
    // The upload queue takes the game on this event, and the achievements that it brings are in the profile: all of it
    // is stored in one step.
    GameActions::dispatchGameAction(GameActionsEvents::GAME_RESULT_UPDATED, result);
    ProfileUtil::store();
}

GameResult GameEnding::fixResult() const {
    const GameStatistics& statistics = view_.controller().statistics();
    // A dead heat goes by the order of the players, and each device of a room has its own player first.
    PlayerList contenders = view_.players();
    // Sorting by name gives all devices the same order. If A and B tie, A's device lists A first
    // and B's lists B first; sorted, both name A the winner. Only `contenders` is sorted:
    // `result.players` keeps the table's order, as `settle` takes its first entry for the own
    // player.
    if (gameSettings().gameMode() == GameMode::HotseatOnline)
        std::ranges::sort(contenders, {}, &PlayerData::name);
    GameResult result{.winner = snapshotOf(getWinner(contenders, statistics))};
    for (const PlayerPtr& player : view_.players())
        result.players.push_back({snapshotOf(*player), statistics.getGameResult(player->name)});
    return result;
}

void GameEnding::store(const GameResult& result) const {
    // A game in baby mode enters neither the statistics nor the local board, but the event below
    // is sent all the same.
    const bool counts = !gameSettings().babyMode();
    if (const std::string& own = ProfileUtil::getActiveProfileName(); counts) {
        addGameToStatistics(ProfileUtil::getActiveProfileStatistics(), gameSettings().gameMode(),
                            view_.controller().statistics(), own, result.winner.name == own);
    }
    view_.gameRun().dispatchEvent(GameEvent::GAME_OVER_BEFORE_SCOREBOARD_SAVED);
    for (const GameOverPlayerData& player : result.players)
        if (counts && !player.data.aiLevel)
            addToLocalBoard(player);
}

// Only a better score is saved, so the last one on the backend is the best.
void GameEnding::sendBestScore(const std::string& name, int score) const {
    const std::string_view board = toString(gameSettings().gameMode());
    const std::string user = Encoder::encode(name);
    Multiplayer::app42().getLastScoreByUser(*this, user, board, [=, this](const BoardAnswer& last) {
        // A user without a score gets a first one. Any other failed answer sends nothing, as the
        // new score might be lower than the stored one. With 120 stored, 150 is sent but another
        // 120 is not.
        if (last.notFound() || (last.ok() && last.response->scoreList.front().value < score))
            Multiplayer::app42().saveUserScore(*this, board, user, score);
    });
}

void GameEnding::bringInResults() {
    MainUI& menus = MainUI::instance();
    resultsEntering_ = true;
    menus.setVisible(false);
    globalVars().settingsContainer->setTouchable(false);
    // Not before the game is on the disk, which it is long before, unless the disk is slow.
    juggler().delayCall(pending_, RESULTS_DELAY, [this, &menus] {
        DB::whenStored(pending_, [this, &menus] {
            MainUI::show(MainUI::GAME_OVER);
            // The menus start one stage width to the right, just out of sight, and slide back to
            // 0.
            menus.setX(GameSettings::stageWidth());
            juggler()
                .tween(menus, RESULTS_SLIDE)
                .ownedBy(pending_)
                .to(Prop::x, 0)
                .ease(Ease::InOutBounce)
                .then([&, this] {
                    // Cleared before the event goes out, so that a `reset` from one of its
                    // listeners does not take the slide for unfinished.
                    resultsEntering_ = false;
                    menus.dispatchEvent(UIEvent::GAMEOVER_ANIMATION_FINISHED);
                    globalVars().settingsContainer->setTouchable(true);
                });
        });
    });
}

void GameEnding::schedulePrompt() {
    // Only an even count of games brings a prompt. A profile without the count reads as 0, which
    // is even.
    if (ProfileUtil::getActiveProfileStatistics()["gamesCnt"].asInt().value_or(0) % 2 == 0)
        juggler().delayCall(pending_, PROMPT_DELAY, showNextPrompt);
}

} // namespace hd
