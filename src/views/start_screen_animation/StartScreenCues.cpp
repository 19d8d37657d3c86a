/*
 * Answers from the profile and global state who is at the start screen, and turns events into
 * calls for its parts. `isNewcomer` reads the profile afresh at each call, so its answer can
 * change after a game, and `doorTeaches` builds on it.
 */
#include "views/start_screen_animation/StartScreenCues.h"

#include "event/ButtonActions.h"
#include "event/ContainerInitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/match/InteractiveTutorial.h"
#include "game/notification/achievement/Achievement.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"

namespace hd {
namespace {

/// Unlocked when the tutorial's closing message is closed, which is its end.
constexpr std::string_view TUTORIAL_ACHIEVEMENT = "complete_tutorial";

} // namespace

bool startScreenInView() {
    return !gameSettings().isTableActive() && !MainUI::instance().visible();
}

bool isNewcomer() {
    if (!ProfileUtil::hasActiveProfile())
        return true;
    // A profile that has never begun the tutorial counts as a returning player, even with no games
    // played.
    if (!ProfileUtil::getActiveProfileSettings()[InteractiveTutorial::BEGUN].asBool().value_or(false))
        return false;
    const bool finishedTutorial =
        ProfileUtil::getActiveProfileAchivements()[TUTORIAL_ACHIEVEMENT] == Value(std::string(Achievement::UNLOCKED));
    const bool playedAGame = ProfileUtil::getActiveProfileStatistics()["gamesCnt"].asInt().value_or(0) > 0;
    return !finishedTutorial && !playedAGame;
}

bool doorTeaches() {
    return globalVars().btnHome || (isNewcomer() && !globalVars().playedBefore);
}

void onEntryTipsWanted(Owner& owner, const std::function<void()>& show) {
    for (const Event<>& event : {UIEvent::SHOW_HINTS, UIEvent::SHOW_START_SCREEN_HINTS}) {
        // `show` is captured by copy, because the listener outlives the reference passed in.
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
            // The exchange comes last, so a return that still finds a newcomer does not use up the
            // single call. The press of the home button is counted apart from this.
            if (!globalVars().isTutorial && !doorTeaches() && !std::exchange(returned, true))
                action();
        });
}

} // namespace hd
