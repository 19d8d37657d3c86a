/*
 * Raises SHOW_HINTS when a touch begins and hides the hints when it is over.
 */
#include "views/game_view/ButtonTip.h"

#include "game/data/Assets.h"
#include "game/data/SoundController.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"

namespace hd {

ButtonTip::ButtonTip(double side) : ImageButton({}, side) {
    setName(std::string(Assets::BUTTON_TIPS));
    Assets::getTexturFromAtlas(*this, Assets::BUTTON_TIPS, [this](Texture picture) { setTexture(std::move(picture)); });
    addEventListener(TOUCH, this, &ButtonTip::onTouch);
}

void ButtonTip::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        SoundController::playButtonSound();
        Click::click(*this);
        MainUI::instance().dispatchEvent(UIEvent::SHOW_HINTS);
    } else if (touch.phase != TouchPhase::Moved) {
        // Moved is left out, so a finger that slides while holding keeps the hints open. Whatever
        // other phase follows Began closes them.
        MainUI::hideHints();
    }
}

} // namespace hd
