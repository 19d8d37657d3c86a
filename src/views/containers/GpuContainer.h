#pragma once

#include "game/data/OrientationController.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <optional>

namespace hd {

class GameViewContainerGpu;
class MainUI;
class StartScreenContainerGpu;
class TextureAtlas;

/// The root of all that can be touched. It holds the start screen and the table below the hints, the corner menu, the
/// menus and the popups, and changes from one view to the other under the black cover.
class GpuContainer final : public Sprite {
public:
    /// The menu layer is kept off the stage until its atlas has arrived.
    explicit GpuContainer(std::unique_ptr<MainUI> menuLayer);
    ~GpuContainer() override;

private:
    void onArrival();
    void createStartScreen();
    void createGameView();
    void buildMenuLayers(const TextureAtlas& menuAtlas);
    template <typename View>
    View& insertView(std::unique_ptr<View> view);

    void beginSwitch();
    void enterTable();
    void switchToTable();
    void prepareTable();
    void showTable();
    void returnToStartScreen();
    void switchToStartScreen();
    void revealStartScreen();
    void unlockStartScreen();

    void onMenuShown(bool shown);
    void showCornerMenuTip();
    void routeTouch(const Touch& touch);

    std::unique_ptr<MainUI> waitingMenuLayer_;
    std::optional<OrientationController> orientation_;
    Weak<StartScreenContainerGpu> startScreen_;
    Weak<GameViewContainerGpu> table_;
    bool switching_ = false;
    Scope reloading_;
};

} // namespace hd
