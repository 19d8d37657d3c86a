/*
 * Ties a screen to the stage: it builds the content when the screen first joins, follows the
 * stage's resizes from then on, and takes or gives up the back key for it.
 */
#include "platform/ui/ScreenControl.h"

#include "platform/display/Stage.h"

namespace hd {

void ScreenControl::setBackButtonHandler(std::function<void()> handler) {
    Keyboard& keyboard = Stage::instance().keyboard();
    if (!handler) {
        keyboard.release(Key::Back, *this);
        return;
    }
    keyboard.take(Key::Back, *this, [this, handler = std::move(handler)] {
        if (answersBackKey()) {
            handler();
        }
    });
}

Size ScreenControl::measure() {
    return Stage::instance().stageSize();
}

void ScreenControl::addedToStage() {
    Control::addedToStage();
    // The flag is set before initialize() runs, so joining the stage again never builds the
    // content twice.
    if (!std::exchange(initialized_, true)) {
        Stage::instance().addEventListener(Stage::RESIZE, this, &Control::invalidate);
        initialize();
        invalidate();
    }
    if (onStage()) {
        screen_addedToStageHandler();
    }
}

} // namespace hd
