/*
 * Stacks the table's layers and drives three of them frame by frame. The layers are added back to
 * front when the scene first reaches the stage, and the frame listener is attached once
 * GAME_VIEW_INICIALIZED has been raised. From then on nextStep() is called on each frame but works
 * only while the scene is visible, which stopAll() and playAll() switch.
 */
#include "views/game_view/GameViewContainerGpu.h"

#include "event/InitializationProgress.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "platform/core/Scheduler.h"
#include "views/game_view/AnimatedFiguresContainer.h"
#include "views/game_view/BackCounter.h"
#include "views/game_view/BonusGame.h"
#include "views/game_view/ButtonGo.h"
#include "views/game_view/CardsContainer.h"
#include "views/game_view/CardsMotion.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/GameTimerView.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/game_view/Players.h"

namespace hd {

GameViewContainerGpu::GameViewContainerGpu() {
    setName("gameViewContainer");
    InitializationProgress::once(InitializationEvent::GAME_VIEW_INICIALIZED, this, &GameViewContainerGpu::onBuilt);
    once(ADDED_TO_STAGE, this, &GameViewContainerGpu::buildLayers);
}

void GameViewContainerGpu::buildLayers() {
    backGround_ = add<GameViewBackGround>();
    add<GameTable>();
    add<CardsMotion>();
    cards_ = add<CardsContainer>();
    add<Players>();
    flights_ = add<AnimatedFiguresContainer>();
    add<BackCounter>();
    add<ButtonGo>();
    bonus_ = add<BonusGame>();
    add<GameTimerView>();
    // Comes after the layers, because the background and the seats subscribe to their build steps
    // in their constructors and must be listening before the initialization starts.
    InitializationAtlases::startInitGameView();
}

void GameViewContainerGpu::onBuilt() {
    cards_->setVisible(true);
    scheduler().addEventListener(ENTER_FRAME, this, &GameViewContainerGpu::nextStep);
}

void GameViewContainerGpu::stopAll() {
    setVisible(false);
    backGround_->removeSkin();
}

void GameViewContainerGpu::playAll() {
    SoundController::setGamePhase(SoundController::Phase::Game);
    setVisible(true);
}

void GameViewContainerGpu::nextStep() {
    // Without this test the background's nextStep() would recreate the room on the frame after
    // stopAll() removed it.
    if (!visible())
        return;
    flights_->nextStep();
    backGround_->nextStep();
    bonus_->nextStep();
}

} // namespace hd
