/*
 * Asks for prompts and news after the title, and shows what the replies bring. The intro's end
 * starts `afterIntro`, while each change of the active container asks for the cup notice again.
 * Cup requests share `cupRequests_`, so a new round cancels the one before it.
 */
#include "views/start_screen_animation/StartScreenNotices.h"

#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/multiplayer/world/WorldCup.h"
#include "game/ui/MainUI.h"
#include "game/ui/Prompts.h"
#include "game/ui/screens/AdNewGamePopup.h"
#include "game/ui/screens/WorldCupPopup.h"
#include "game/utils/AppsUtil.h"
#include "game/utils/Challenges.h"
#include "game/utils/ProfileUtil.h"
#include "platform/core/Scheduler.h"

namespace hd {

StartScreenNotices::StartScreenNotices() {
    InitializationProgress::once(InitializationEvent::GAME_NAME_ANIMATION_FINISHED, this,
                                 &StartScreenNotices::afterIntro);
    gameSettings().addEventListener(GameSettings::ACTIVE_CONTAINER_CHANGED, this, &StartScreenNotices::askForCupNotice);
}

void StartScreenNotices::afterIntro() {
    if (!ProfileUtil::hasActiveProfile())
        return;
    // A first launch skips the prompt and this request for the cup notice, but still collects
    // challenge results and asks for the promotion.
    if (!globalVars().firstLaunch) {
        showNextPrompt();
        askForCupNotice();
    }
    Challenges::collectResults();
    askForPromotion();
}

void StartScreenNotices::askForPromotion() {
    AppsUtil::serverRequest(*this, "/not/ad.php", {}, [](const UrlVariables& reply) {
        // The table may have opened while the request was under way, so this is checked when the
        // reply comes.
        if (const auto promotion = Promotion::read(reply); promotion && !gameSettings().isTableActive())
            MainUI::showPopup<AdNewGamePopup>(*promotion);
    });
}

// Once the table has opened, a reply that is still under way is dropped.
void StartScreenNotices::askForCupNotice() {
    cupRequests_.cancel();
    if (gameSettings().isTableActive())
        return;
    WorldCup::requestCalendar(cupRequests_, [this](const CupCalendar& calendar) {
        if (const auto notice = calendar.noticeAt(scheduler().date()); notice && !WorldCupPopup::isDismissed(*notice))
            showCupNotice(*notice);
    });
}

void StartScreenNotices::showCupNotice(const CupNotice& notice) {
    // The notice is copied, since the reply to the second request may come after the caller's
    // reference has ended.
    const auto show = [notice] { globalVars().hintsContainer->add<WorldCupPopup>(notice); };
    // A notice of another type is shown at once. A running cup needs a second reply, and the
    // notice appears only if the number of games is known and below `COUNTED_GAMES`.
    if (notice.type != CupNotice::Type::Running)
        return show();
    WorldCup::requestBestGame(cupRequests_, ProfileUtil::getActiveProfileName(),
                              [show](const WorldCup::BestGame& best) {
                                  if (best.games && *best.games < WorldCup::COUNTED_GAMES)
                                      show();
                              });
}

} // namespace hd
