#include "views/start_screen_animation/StartScreenCues.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"

namespace hd {

bool startScreenInView() {
    return !gameSettings().isTableActive() && !MainUI::instance().visible();
}

void onEntryTipsWanted(Owner& owner, const std::function<void()>& show) {
    for (const Event<>& event : {UIEvent::SHOW_HINTS, UIEvent::SHOW_START_SCREEN_HINTS}) {
        MainUI::instance().addEventListener(event, &owner, [show] {
            if (startScreenInView())
                show();
        });
    }
}

void onFirstVisitOver(Owner& owner, const std::function<void()>& action) {
    ButtonActions::addEventListener(ButtonActionEvents::CLICK_HOME_BUTTON, &owner, action);
    ContainerInitializationProgress::addEventListener(
        ContainerInitializationEvent::RETURN_TO_START_SCREEN, &owner, [action, returned = false]() mutable {
            if (!globalVars().isTutorial && !std::exchange(returned, true))
                action();
        });
}

} // namespace hd
