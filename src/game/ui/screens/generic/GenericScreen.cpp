/*
 * Adds the lower left buttons and the ways out of a menu to the common frame: Back raises an event
 * for the owner, Home resets the game and hides the menu, and Close slides the menu out. It also
 * runs a particle effect that screens share through a weak reference in MainUI, so that one screen
 * starts it and another can end it.
 */
#include "game/ui/screens/generic/GenericScreen.h"

#include "event/ContainerInitializationProgress.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"

namespace hd {
namespace {

constexpr double VEIL_ALPHA = 0.9;

} // namespace

GenericScreen::GenericScreen()
    : MenuFrame(VEIL_ALPHA), btnBack(addFrameButton("back_button", [this] { onBackClick(); })),
      btnHome(addFrameButton("home", [this] { onHomeClick(); })) {}

void GenericScreen::onBackClick() {
    dispatchEvent(COMPLETE);
}

void GenericScreen::onHomeClick() {
    globalVars().visitedOptions = false;
    Multiplayer::instance().deactivate();
    gameBus().dispatchEvent(GameEvent::GAME_RESET);
    ContainerInitializationProgress::dispatchEvent(ContainerInitializationEvent::RETURN_TO_START_SCREEN);
    MainUI::hideAfterBlackLock();
}

void GenericScreen::onCloseClick() {
    removeParticles();
    // The exchange empties the member, so a second close cannot hand over the same callback again.
    MainUI::slideOut(std::exchange(onCloseAnimationComplete, {}));
}

void GenericScreen::hideFrame() {
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&background, &header, &subtitle, &btnOk, &btnBack,
                                                                     &btnClose, &btnHome}) {
        part->setVisible(false);
    }
    setBackButtonHandler({});
}

void GenericScreen::addParticles() {
    if (Weak<DisplayObject>& shared = MainUI::instance().cosmosParticles; !shared) {
        // Directly above the veil, and so beneath the content and the buttons.
        particles_ =
            addChildAt(Click::click(*this, Click::Preset::Loader, Click::LOADER_DUR), childIndex(maskedBg) + 1);
        shared = particles_.get();
        // The emitter gets its place in draw(), so a layout has to follow.
        invalidateLayout();
    }
}

void GenericScreen::removeParticles() {
    if (const Weak<DisplayObject> shared = MainUI::instance().cosmosParticles) {
        shared->removeFromParent();
    }
}

void GenericScreen::initialize() {
    // Set before the base runs initializeScreen(), or it would overwrite a handler chosen there.
    setBackButtonHandler([this] { onBackClick(); });
    MenuFrame::initialize();
    addChild(btnBack);
    addChild(btnHome);
}

void GenericScreen::draw() {
    btnBack.setPosition(0, size().height - btnBack.height());
    btnHome.setPosition(0, size().height - btnHome.height());
    if (particles_) {
        particles_->setEmitter(Rect::of(size()).center());
    }
    MenuFrame::draw();
}

} // namespace hd
