/*
 * Turns events of a game in hand into messages and, once the UI is configured, into a hand that
 * shows the swipe. The constructor does the wiring: it subscribes the functions above it to the
 * game run, the game bus and the main UI. Those functions keep no state; they look at the payload,
 * the settings or the active profile when the event comes, then send a message or stay silent.
 */
#include "game/notification/message/PlayMessages.h"

#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameRun.h"
#include "game/data/GameSettings.h"
#include "game/match/TutorialHand.h"
#include "game/notification/OwnName.h"
#include "game/notification/message/TextMessage.h"
#include "game/ui/MainUI.h"
#include "platform/display/Juggler.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/GameTable.h"

namespace hd {

namespace {

/// A player who has finished more games than this knows the rule.
constexpr int BEGINNER_GAMES = 3;
constexpr Seconds HAND_PASS = 2s;

// A profile without a count reads as 0 games and so gets hints. With 3 games it still does; with 4
// it needs the tutorial or Survival.
bool wantsHints() {
    return ProfileUtil::getActiveProfileStatistics()["gamesCnt"].asInt().value_or(0) <= BEGINNER_GAMES ||
           GameViewController::isInteractiveTutorialStarted() || gameSettings().gameMode() == GameMode::Survival;
}

void hintAtWrongGrab(const Answer& answer) {
    if (!answer.correct && isOwnName(answer.player->name) && wantsHints())
        messageInitiated({.id = "wrong_answer", .isInstant = true, .animateAnyway = true});
}

void tellKnockout(const PlayerPtr& player) {
    messageInitiated({"player_disabled_1", {player->name}});
    messageInitiated({"player_disabled_2", {player->name}});
}

// A jackpot of 1 goes unmentioned; 2 is the least that is told.
void tellJackpot(int jackpot) {
    if (jackpot > 1)
        messageInitiated({"cards_stealer", {std::to_string(jackpot)}});
}

void tellTimeLeft(const GameConfiguration& game) {
    if (game.gameMode != GameMode::VsWorld)
        return;
    // Rounds to the nearest second: of 120 s with 30.4 s gone, 89.6 s are left and 90 is shown.
    const auto left = std::chrono::round<std::chrono::seconds>(game.gameTime - game.elapsedTime);
    messageInitiated(
        {.id = "time_left", .parameters = {std::to_string(left.count()), localize("sec.")}, .isInstant = true});
}

void showHowToSwipe() {
    if (gameSettings().isAloneAtDevide)
        return;
    // Sent before the table is looked for, so the text comes even where the hand cannot.
    messageInitiated({.id = "swipe", .isInstant = true});

    const GlobalVars& views = globalVars();
    if (!views.gameTable || !views.gameTable->getFigure(FigureType::BOTTLE))
        return;
    Sprite& root = *views.gpuContainer;
    // The hand takes the index of the hints container, which moves up one place. The tree owns the
    // hand from here on.
    auto& hand = root.addChildAt(std::make_unique<TutorialHand>(), root.childIndex(*views.tutorialHintsContainer));
    hand.startMoving(FigureType::BOTTLE);
    hand.stopMoving();
    juggler().delayCall(hand, HAND_PASS, [&hand] { hand.removeFromParent(); });
}

} // namespace

PlayMessages::PlayMessages(GameRun& gameRun) {
    gameRun.addEventListener(GameEvent::SURVIVAL_LEVEL_UP, this, [] { messageInitiated({"survival_level_up"}); });
    gameRun.addEventListener(GameEvent::ANSWER_GIVEN, this, hintAtWrongGrab);
    gameBus().addEventListener(GameEvent::PLAYER_DISABLED, this, tellKnockout);
    gameBus().addEventListener(GameEvent::CARDS_STOLEN, this, tellJackpot);
    MainUI::instance().addEventListener(UIEvent::CONFIGURED, this, tellTimeLeft);
    MainUI::instance().addEventListener(UIEvent::CONFIGURED, this, showHowToSwipe);
}

} // namespace hd
