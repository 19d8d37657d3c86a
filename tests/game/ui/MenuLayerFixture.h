/*
 * Gives the menu tests a small application with just the services, layers and menu atlas that the
 * menus need. The fixture launches it on a test device and waits for the menus, which appear only
 * when the atlas has been delivered. A test may call launch() again for another screen or
 * language; nothing it kept from the former application may be used after that.
 */
#pragma once

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/GameActions.h"
#include "event/GameBus.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/SoundController.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "particles/ClickParticles.h"
#include "platform/display/Quad.h"
#include "platform/ui/ResourceManager.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace hd {

/// An application of nothing but the menu layer over a plain ground, and the services that it stands on.
class BareMenus : public Owner {
public:
    explicit BareMenus(const std::string& locale) : resources_(runtime().contentDirectory() / "strings", locale) {
        const double side = GameSettings::getBiggerSide();
        // The atlas type is set before the scale factor is worked out from it. A side of 1280
        // takes the 2048 set, and both scales are 0.625; a side of 1024 takes the 1024 set, with
        // scales of 0.5 and 1.
        InitializationAtlases::setAtlasesType(side > 1024 ? 2048 : 1024);
        settings_.scaleByOriginalSize = side / 2048;
        settings_.atlasScaleFactor = side / InitializationAtlases::atlasesType();
        SoundController::enableSound();

        auto& root = runtime().stage().add<Sprite>();
        globals_.gpuContainer = root;
        root.add<Quad>(side, side, 0x5A4A78).setName("ground");
        globals_.tutorialHintsContainer = root.add<Sprite>();
        globals_.hintsContainer = root.add<Sprite>();
        globals_.popupContainer = root.add<Sprite>();
        // The callback may run after the constructor has returned. It holds a reference to the
        // root itself, which the stage owns, and not to a local object.
        Assets::getTextureAtlas(*this, Assets::MENU_ATLAS, [&root](const TextureAtlas& atlas) {
            auto menus = std::make_unique<MainUI>();
            menus->setMenuAtlas(atlas);
            // Puts the menus just below the popups, the last layer added, and above the hints.
            // With four layers the index is 3.
            root.addChildAt(std::move(menus), root.numChildren() - 1);
        });
    }

private:
    // Members are built in this order and destroyed in reverse, so the texts are there before the
    // other services and outlive them.
    ResourceManager resources_;
    InitializationProgress startUp_;
    ContainerInitializationProgress containers_;
    ButtonActions buttons_;
    GameActions actions_;
    GameBus bus_;
    GlobalVars globals_;
    GameSettings settings_;
    Assets assets_;
    InitializationAtlases atlases_;
    SoundController sounds_;
    ClickParticles particles_;
};

class MenuLayerFixture : public testing::Test {
protected:
    // Starts with the default screen and language, so a test that needs no others can begin at
    // once.
    MenuLayerFixture() { launch(); }

    void launch(Size screen = {1280, 720}, const std::string& locale = "en_US") {
        device.options().screen = screen;
        device.restart();
        device.launch<BareMenus>(locale);
        // A failure here leaves launch() but not the test, which then goes on without menus.
        ASSERT_TRUE(device.advanceUntil(MainUI::isInitialized));
    }

    /// Turns the device, and tells the menus as the game does.
    void turn() {
        // The sides change places, so 1280 by 720 becomes 720 by 1280. The frames in between let
        // the stage take its new size before the menus are told to lay themselves out.
        device.resize({device.stage().stageHeight(), device.stage().stageWidth()});
        device.advanceFrames();
        GameActions::dispatchGameAction(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, LayoutCause::Resize);
        device.advanceFrames();
    }

    TestDevice device;
};

} // namespace hd
