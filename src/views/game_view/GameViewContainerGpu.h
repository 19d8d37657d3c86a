#pragma once

#include "game/data/CardImgs.h"
#include "platform/display/Sprite.h"

namespace hd {

class AnimatedFiguresContainer;
class BonusGame;
class CardsContainer;
class GameViewBackGround;

/// The table scene: its ten layers, from the room at the back to the timer dial in front. They fill themselves in four
/// counted steps, which begin when the scene first reaches the stage.
class GameViewContainerGpu final : public Sprite {
public:
    GameViewContainerGpu();

    /// Hides and stops the scene, and releases its room.
    void stopAll();
    void playAll();

private:
    void buildLayers();
    void onBuilt();
    void nextStep();

    CardImgs cardImgs_;
    Weak<GameViewBackGround> backGround_;
    Weak<CardsContainer> cards_;
    Weak<AnimatedFiguresContainer> flights_;
    Weak<BonusGame> bonus_;
};

} // namespace hd
