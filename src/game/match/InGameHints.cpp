/*
 * Puts localized tips at the first player's seat, at a computer's seat or at the Go button, when
 * the menus ask for them or once they hide. Requests that have to wait are flags in MainUI: a hide
 * with the table active uses them up, and a round of seat tips clears its own flag. The Go button,
 * a reset and the return to the start screen all lead to closeStickyHints.
 */
#include "game/match/InGameHints.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"
#include "views/game_view/ButtonGo.h"
#include "views/game_view/Player.h"
#include "views/game_view/Players.h"

namespace hd {

InGameHints::InGameHints() {
    MainUI::instance().addEventListener(UIEvent::SHOW_HINTS, this, [this] { showHints(); });
    MainUI::instance().addEventListener(UIEvent::HIDE, this, &InGameHints::showPendingHints);
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_GO_BUTTON, this, &InGameHints::closeStickyHints);
    gameBus().addEventListener(GameEvent::GAME_RESET, this, &InGameHints::closeStickyHints);
    ContainerInitializationProgress::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                                      &InGameHints::closeStickyHints);
}

void InGameHints::showHints(bool sticky) {
    const GlobalVars& views = globalVars();
    if (!gameSettings().isTableActive() || MainUI::instance().visible() || !views.cardPlace ||
        gameSettings().gameMode() == GameMode::VsWorld)
        return;
    // This branch returns without clearing showInGameHints, so seat tips asked for during the
    // tutorial stay pending.
    if (GameViewController::isInteractiveTutorialStarted()) {
        if (views.buttonGo->visible())
            show("tip.buttonGo", *views.buttonGo, sticky);
        return;
    }
    const PlayerList& players = GameView::instance().players();
    show("tip.player1", *views.players->seatOf(*players.front()), sticky);
    // Of several computers the first in the list gets the tip, and none is given if its seat is
    // hidden.
    if (const auto computer = std::ranges::find_if(players, &PlayerData::isComputer); computer != players.end())
        if (Player* seat = views.players->seatOf(**computer); seat->visible())
            show("tip.ai", *seat, sticky);
    MainUI::instance().showInGameHints = false;
}

void InGameHints::show(std::string_view key, DisplayObject& target, bool sticky) {
    MainUI::showHint(localize(key), target, Callout::Direction::Any, MainUI::HINT_WIDTH, !sticky);
}

void InGameHints::closeStickyHints() {
    gameBus().dispatchEvent(GameEvent::REPOS_GOHINT);
}

void InGameHints::showPendingHints() {
    MainUI& menus = MainUI::instance();
    if (!gameSettings().isTableActive())
        return;
    // Both flags are read and cleared whatever their values. With both set the tutorial wins: no
    // tips appear, and none stay pending for the next hide.
    const bool tutorialDue = std::exchange(menus.showTutorial, false);
    if (std::exchange(menus.showInGameHints, false) && !tutorialDue)
        showHints();
}

} // namespace hd
