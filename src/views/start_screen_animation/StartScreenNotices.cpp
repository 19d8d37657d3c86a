#include "views/start_screen_animation/StartScreenNotices.h"

#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/Prompts.h"
#include "game/ui/screens/AdNewGamePopup.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

StartScreenNotices::StartScreenNotices() {
    InitializationProgress::once(InitializationEvent::GAME_NAME_ANIMATION_FINISHED, this,
                                 &StartScreenNotices::afterIntro);
}

void StartScreenNotices::afterIntro() {
    if (!ProfileUtil::hasActiveProfile())
        return;
    if (!globalVars().firstLaunch)
        showNextPrompt();
    askForPromotion();
}

void StartScreenNotices::askForPromotion() {
    AppsUtil::serverRequest(*this, "/not/ad.php", {}, [](const UrlVariables& reply) {
        if (const auto promotion = Promotion::read(reply); promotion && !gameSettings().isTableActive())
            MainUI::showPopup<AdNewGamePopup>(*promotion);
    });
}

} // namespace hd
