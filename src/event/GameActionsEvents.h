#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace hd {

class PlayerData;
struct GameResult;

/// Why everything is laid out again.
enum class LayoutCause { Resize, ChangeSkin };

struct AiLevelChange {
    std::string name;
    int level = 1;
};

struct BonusPoints {
    std::string playerName;
    int bonus = 0;
};

/// The events of the action bus, `GameActions`.
struct GameActionsEvents {
    // Layout.
    static constexpr Event<LayoutCause> UPDATE_GAME_CONTENT_POSITIONS{"UPDATE_GAME_CONTENT_POSITIONS"};
    static constexpr Event<> SET_PLAYERS_POSITIONS{"SET_PLAYERS_POSITIONS"};
    static constexpr Event<> UPDATE_CALLOUT_POSITIONS{"UPDATE_CALLOUT_POSITIONS"};
    static constexpr Event<> UPDATE_FIGURE_POSITIONS{"UPDATE_FIGURE_POSITIONS"};
    static constexpr Event<> FIGURE_POSITIONS_SET{"FIGURE_POSITIONS_SET"};
    static constexpr Event<> UPDATE_BG_SKIN{"UPDATE_BG_SKIN"};

    // Between rounds.
    static constexpr Event<> SHOW_BACK_COUNTER{"SHOW_BACK_COUNTER"};
    static constexpr Event<> BACK_COUNTER_COMPLETE{"BACK_COUNTER_COMPLETE"};
    static constexpr Event<> SHOW_PAUSE_BUTTON{"SHOW_PAUSE_BUTTON"};
    static constexpr Event<> HIDE_PAUSE_BUTTON{"HIDE_PAUSE_BUTTON"};
    static constexpr Event<> LOCK_FIGURES{"LOCK_FIGURES"};
    /// True when only a round is undone or redone, false for a whole game.
    static constexpr Event<bool> RESET_GAME{"RESET_GAME"};
    static constexpr Event<> SHOW_GAME_TIMER{"SHOW_GAME_TIMER"};
    static constexpr Event<> HIDE_GAME_TIMER{"HIDE_GAME_TIMER"};

    // Players and their results.
    static constexpr Event<> HIDE_AVATAR_SETTINGS{"HIDE_AVATAR_SETTINGS"};
    static constexpr Event<> RESET_PLAYERS_DATA{"RESET_PLAYERS_DATA"};
    /// This player's face has just been changed.
    static constexpr Event<std::shared_ptr<PlayerData>> CHANGE_PLAYER_DATA{"CHANGE_PLAYER_DATA"};
    static constexpr Event<AiLevelChange> UPDATE_PLAYERS_DATA{"UPDATE_PLAYERS_DATA"};
    static constexpr Event<> UPDATE_AI_LEVEL{"UPDATE_AI_LEVEL"};
    static constexpr Event<BonusPoints> TAKE_BONUS_POINTS{"TAKE_BONUS_POINTS"};
    static constexpr Event<GameResult> GAME_RESULT_UPDATED{"GAME_RESULT_UPDATED"};
};

} // namespace hd
