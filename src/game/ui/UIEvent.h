#pragma once

#include "platform/core/Event.h"

#include <string>

namespace hd {

struct GameConfiguration;

/// The events of the menu layer. All are raised on `MainUI::instance()`, whoever raises them.
struct UIEvent {
    static constexpr Event<> INITIALIZED{"uiInitialized"};
    /// Raised by every call of `MainUI::show` and `MainUI::hide`, also when nothing changes.
    static constexpr Event<> SHOW{"show"};
    static constexpr Event<> HIDE{"hide"};
    /// A menu has set up a game.
    static constexpr Event<GameConfiguration> CONFIGURED{"configured"};
    static constexpr Event<> PROFILE_CHANGED{"profileChanged"};
    /// The active profile is the same, under a new name.
    static constexpr Event<> PROFILE_RENAMED{"profileRenamed"};
    static constexpr Event<> SHOW_HINTS{"showTips"};
    static constexpr Event<> SHOW_START_SCREEN_HINTS{"showStartScreenHints"};
    static constexpr Event<> GAMEOVER_ANIMATION_FINISHED{"gameoverAnimationFinished"};
    static constexpr Event<> CREDITS_COMPLETE{"creditsComplete"};
    static constexpr Event<> TWITTER_SHARED{"twitterShared"};
    static constexpr Event<> FACEBOOK_SHARED{"facebookShared"};
    static constexpr Event<> START_TUTORIAL{"startTutorial"};
    static constexpr Event<std::string> LOG{"log"};
};

} // namespace hd
