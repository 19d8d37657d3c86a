/*
 * Changes between the start screen and the game table behind the black cover. A request drops what
 * is left of an earlier switch and asks for the cover; once that is opaque, the old view stops,
 * its atlases are let go and those of the new one are read. A latch counts the loads, the last of
 * which starts the uncovering, and touches return when the cover is gone. The first entry differs,
 * as the table has yet to be built. The class also stacks the menu, hint and pop-up layers and
 * forwards touches on the table.
 */
#include "views/containers/GpuContainer.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/InitializationAtlases.h"
#include "game/data/TexturLoader.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/PopupItemsContainer.h"
#include "platform/ui/ResourceManager.h"
#include "views/game_view/GameViewBackGround.h"
#include "views/game_view/GameViewContainerGpu.h"
#include "views/game_view/SettingsContainer.h"
#include "views/start_screen_animation/StartScreenContainerGpu.h"

#include <array>
#include <string>
#include <vector>

namespace hd {

namespace {

using Progress = InitializationProgress;

/// With the small texture set, the atlases of these pictures are not kept while the table is shown.
constexpr std::array SKY_AND_CASTLE{Assets::CASTLE_LAYER1, Assets::BACK_CLOUDS_2, Assets::BACK_CLOUDS_1,
                                    Assets::FRONT_CLOUDS};
/// A picture of each atlas that only the start screen shows. With either set, their pixels are not kept while the
/// table is shown: the files are read again on the way back.
constexpr std::array START_SCREEN_ONLY{Assets::CASTLE_LAYER1, Assets::BACK_CLOUDS_2, Assets::BACK_CLOUDS_1,
                                       Assets::FRONT_CLOUDS,  Assets::DOOR_BUTTON,   Assets::NAME_HAUNT};

bool savesMemory() {
    return InitializationAtlases::atlasesType() == InitializationAtlases::SMALL_ATLASES;
}

/// The atlases whose pixels are kept only while the table is shown: they are freed before the start screen's are read
/// again, so that the two never lie in memory together.
std::vector<std::string> tableOnlyAtlases() {
    std::vector<std::string> atlases = Assets::atlasNames();
    std::erase_if(atlases, [](const std::string& atlas) { return !TexturLoader::isTableOnly(atlas); });
    return atlases;
}

} // namespace

GpuContainer::GpuContainer(std::unique_ptr<MainUI> menuLayer) : waitingMenuLayer_(std::move(menuLayer)) {
    GlobalVars& globals = globalVars();
    globals.gpuContainer = this;
    // These three sprites mark places in the stack for what is inserted later. From the bottom it
    // becomes: the views, tutorial hints, settings, hints, menu layer, pop-ups.
    globals.tutorialHintsContainer = add<Sprite>();
    globals.hintsContainer = add<Sprite>();
    globals.popupContainer = add<Sprite>();

    once(ADDED_TO_STAGE, this, &GpuContainer::onArrival);
    addEventListener(TOUCH, this, &GpuContainer::routeTouch);
    using Containers = ContainerInitializationProgress;
    Containers::once(ContainerInitializationEvent::START_SCREEN_CONTAINER, this, &GpuContainer::createStartScreen);
    Containers::once(ContainerInitializationEvent::SHOW_GAME_VIEW, this, &GpuContainer::createGameView);
    Containers::addEventListener(ContainerInitializationEvent::RETURN_TO_START_SCREEN, this,
                                 &GpuContainer::returnToStartScreen);
    ButtonActions::addEventListener(ButtonActionEvents::ENTER_TO_GAME, this, &GpuContainer::enterTable);
    // The first entry does not pass through prepareTable, so showTable is armed here instead. It
    // waits for this step because an earlier REMOVED_BLACK_LOCK may belong to another fade.
    Progress::once(InitializationEvent::START_SECOND_GAME_VIEW_STEP_INITIALIZATION, this,
                   [this] { Progress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, &GpuContainer::showTable); });
    Progress::once(InitializationEvent::INIT_MENU, this, [this] {
        Assets::getTextureAtlas(*this, Assets::MENU_ATLAS, [this](const auto& atlas) { buildMenuLayers(atlas); });
    });
    MainUI& menus = MainUI::instance();
    menus.addEventListener(UIEvent::SHOW_HINTS, this, &GpuContainer::showCornerMenuTip);
    menus.addEventListener(UIEvent::SHOW, this, [this] { onMenuShown(true); });
    menus.addEventListener(UIEvent::HIDE, this, [this] { onMenuShown(false); });
}

GpuContainer::~GpuContainer() = default;

void GpuContainer::onArrival() {
    orientation_.emplace();
    ContainerInitializationProgress::initContainers();
}

template <typename View>
View& GpuContainer::insertView(std::unique_ptr<View> view) {
    // Inserting at the index of the tutorial hints pushes them up by one, so each view lies below
    // them and above the views inserted before it.
    return addChildAt(std::move(view), childIndex(*globalVars().tutorialHintsContainer));
}

void GpuContainer::createStartScreen() {
    startScreen_ = insertView(std::make_unique<StartScreenContainerGpu>());
}

void GpuContainer::createGameView() {
    table_ = insertView(std::make_unique<GameViewContainerGpu>());
    // Stays deaf to touches until showTable, when the cover has gone.
    table_->setTouchable(false);
}

void GpuContainer::buildMenuLayers(const TextureAtlas& menuAtlas) {
    MainUI::instance().setMenuAtlas(menuAtlas);
    addChildAt(std::make_unique<SettingsContainer>(), childIndex(*globalVars().hintsContainer));
    // The move leaves waitingMenuLayer_ empty, so this can run only once; INIT_MENU is subscribed
    // to with once.
    addChildAt(std::move(waitingMenuLayer_), childIndex(*globalVars().popupContainer));
    MainUI::hide();
}

// The latest request decides which view comes.
void GpuContainer::beginSwitch() {
    switching_ = true;
    // Loads still pending from an earlier switch would otherwise count down their latch and
    // uncover the wrong view.
    reloading_.cancel();
    // Steps armed by the earlier switch go too. If the player turns back while the cover is still
    // closing, switchToTable no longer runs, only switchToStartScreen. Callers must therefore arm
    // their own step after this call, not before.
    for (const auto& step : {InitializationEvent::SHOWED_BLACK_LOCK, InitializationEvent::BACK_GROUND_SKIN_LOADED,
                             InitializationEvent::REMOVED_BLACK_LOCK})
        Progress::removeEventListener(step, this);
}

void GpuContainer::enterTable() {
    beginSwitch();
    startScreen_->setTouchable(false);
    Progress::once(InitializationEvent::SHOWED_BLACK_LOCK, this, &GpuContainer::switchToTable);
    Progress::showBlackLock();
}

void GpuContainer::switchToTable() {
    startScreen_->stopAll();
    globalVars().toStartScreen = false;
    if (savesMemory())
        std::ranges::for_each(SKY_AND_CASTLE, Assets::removeAtlaseFromCache);
    std::ranges::for_each(START_SCREEN_ONLY, Assets::unloadFromCache);
    if (globalVars().skipAnimation)
        globalVars().settingsContainer->setVisible(true);

    // On the first entry there is nothing to reload or restart: the event makes createGameView
    // build the table, and the listener armed in the constructor finishes the switch.
    if (!table_) {
        Progress::showLoaderLock();
        return ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::SHOW_GAME_VIEW);
    }
    const std::vector<std::string> atlases = tableOnlyAtlases();
    // One arrival for each atlas and one for the background skin: three atlases make a count of
    // four. It is shared because the callbacks can outlive this call.
    const auto missing = std::make_shared<Latch>(static_cast<int>(atlases.size()) + 1);
    const auto arrive = [this, missing] {
        if (missing->arrive())
            prepareTable();
    };
    for (const std::string& atlas : atlases)
        Assets::reloadToCache(reloading_, atlas, arrive);
    // With no skin on its way its share is counted at once, so the latch also completes when there
    // are no atlases to read.
    if (GameViewBackGround::loadingSkin())
        Progress::once(InitializationEvent::BACK_GROUND_SKIN_LOADED, this, arrive);
    else
        arrive();
    // If everything arrived during the calls above, prepareTable has already begun the uncovering,
    // and a spinner started now would come too late.
    if (!missing->isOpen())
        Progress::showLoaderLock();
}

void GpuContainer::prepareTable() {
    // The table is set going while still covered, so it is already running when the fade reveals
    // it; touches wait for showTable.
    table_->playAll();
    Progress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, &GpuContainer::showTable);
    Progress::removeBlackLock();
}

void GpuContainer::showTable() {
    switching_ = false;
    table_->setTouchable(true);
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::SHOW_ORIGINAL_GAME_VIEW);
}

void GpuContainer::returnToStartScreen() {
    if (globalVars().isTutorial)
        return;
    beginSwitch();
    // There may be no table yet, as it is built only on the first entry.
    if (table_)
        table_->setTouchable(false);
    Progress::once(InitializationEvent::SHOWED_BLACK_LOCK, this, &GpuContainer::switchToStartScreen);
    Progress::showBlackLock();
    Progress::showLoaderLock();
}

void GpuContainer::switchToStartScreen() {
    if (table_)
        table_->stopAll();
    // The results may have come in behind the question whether to quit.
    MainUI::hide();
    std::ranges::for_each(tableOnlyAtlases(), Assets::unloadFromCache);
    // Six pictures make a count of six. Each file arrives once, after getAsset and then
    // reloadToCache have both called back, and the sixth arrival reveals the start screen. Both
    // steps run under reloading_, so beginSwitch can cancel them at either point.
    const auto missing = std::make_shared<Latch>(static_cast<int>(START_SCREEN_ONLY.size()));
    for (const Assets::Name picture : START_SCREEN_ONLY) {
        const Assets::Name file = Assets::getAtlassNameByTextur(picture);
        InitializationAtlases::getAsset(reloading_, file, [this, missing, file] {
            Assets::reloadToCache(reloading_, file, [this, missing] {
                if (missing->arrive())
                    revealStartScreen();
            });
        });
    }
}

void GpuContainer::revealStartScreen() {
    Progress::once(InitializationEvent::REMOVED_BLACK_LOCK, this, &GpuContainer::unlockStartScreen);
    Progress::removeBlackLock();
    startScreen_->playAll();
}

void GpuContainer::unlockStartScreen() {
    switching_ = false;
    // onMenuShown ignores menus that open or close during a switch, so their state is read here
    // instead of assumed.
    startScreen_->setTouchable(!MainUI::instance().visible());
}

void GpuContainer::onMenuShown(bool shown) {
    // During a switch the touches belong to the switch steps, and while the table is active the
    // start screen must not be woken by a closing menu.
    if (startScreen_ && !switching_ && !gameSettings().isTableActive())
        startScreen_->setTouchable(!shown);
}

void GpuContainer::showCornerMenuTip() {
    const Weak<SettingsContainer>& cornerMenu = globalVars().settingsContainer;
    // The tip points at the corner menu's toggle, so that must exist, and the tip is left out
    // while the menu is open or another one covers it.
    if (cornerMenu && cornerMenu->container() && !SettingsContainer::isOpen() && !MainUI::instance().visible())
        MainUI::showHint(localize("tip.settings"), cornerMenu->container()->openOrCloseToggle());
}

// A finger that is taken away counts as lifted, so that no figure stays held by it.
void GpuContainer::routeTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved)
        return;
    const bool began = touch.phase == TouchPhase::Began;
    // Only the table gets these actions. Hints are put away at the end of a touch on either view.
    if (gameSettings().isTableActive()) {
        ButtonActions::dispatchButtonAction(
            began ? ButtonActionEvents::GPU_TOUCHED_BEGAN : ButtonActionEvents::GPU_TOUCHED_ENDED, touch);
    }
    if (!began)
        MainUI::hideHints();
}

} // namespace hd
