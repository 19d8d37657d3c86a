/*
 * Names the signals that lead from the black cover through the start screen to the finished table.
 * Only the failure of a content file carries data. `InitializationProgress` sends many of them,
 * some only when a latch has counted enough reports.
 */
#pragma once

#include "platform/core/Event.h"

#include <string>

namespace hd {

/// The events of the start-up bus, `InitializationProgress`.
struct InitializationEvent {
    // The black cover and its spinner.
    static constexpr Event<> SHOW_BLACK_LOCK{"SHOW_BLACK_LOCK"};
    static constexpr Event<> SHOWED_BLACK_LOCK{"SHOWED_BLACK_LOCK"};
    // `removeBlackLock()` sends `REMOVE_LOADER_LOCK` right after this, so the spinner goes with
    // the cover.
    static constexpr Event<> REMOVE_BLACK_LOCK{"REMOVE_BLACK_LOCK"};
    // Rotation is switched on after this has been dispatched.
    static constexpr Event<> REMOVED_BLACK_LOCK{"REMOVED_BLACK_LOCK"};
    static constexpr Event<> SHOW_LOADER_LOCK{"SHOW_LOADER_LOCK"};
    static constexpr Event<> REMOVE_LOADER_LOCK{"REMOVE_LOADER_LOCK"};
    /// A content file cannot be read, so the game cannot go on. Carries its path.
    static constexpr Event<std::string> CONTENT_FAILED{"CONTENT_FAILED"};

    // Building the menus and the start screen.
    static constexpr Event<> INIT_MENU{"INIT_MENU"};
    static constexpr Event<> START_SKY_INITIALIZATION{"START_SKY_INITIALIZATION"};
    static constexpr Event<> LOAD_CASTLE{"LOAD_CASTLE"};
    // Waits for the reports counted by `startScreenContent_`.
    static constexpr Event<> START_SCREEN_CONTENT_INITIALIZATION{"START_SCREEN_CONTENT_INITIALIZATION"};
    static constexpr Event<> START_GAME_NAME_INITIALIZATION{"START_GAME_NAME_INITIALIZATION"};
    static constexpr Event<> GAME_NAME_ANIMATION_STARTED{"GAME_NAME_ANIMATION_STARTED"};
    static constexpr Event<> GAME_NAME_ANIMATION_FINISHED{"GAME_NAME_ANIMATION_FINISHED"};
    static constexpr Event<> START_MOVE_UP{"START_MOVE_UP"};
    static constexpr Event<> LOADED_GHOST_STORMLIGHT_CASTLE{"LOADED_GHOST_STORMLIGHT_CASTLE"};
    // Sent before the check that may lift the cover, so listeners get their turn first.
    static constexpr Event<> SECOND_START_SCREEN_STEP_INITIALIZATION{"SECOND_START_SCREEN_STEP_INITIALIZATION"};

    // Building the table.
    static constexpr Event<> START_FIRST_GAME_VIEW_STEP_INITIALIZATION{"START_FIRST_GAME_VIEW_STEP_INITIALIZATION"};
    // The cover is removed right after this event. The third and fourth steps leave it alone.
    static constexpr Event<> START_SECOND_GAME_VIEW_STEP_INITIALIZATION{"START_SECOND_GAME_VIEW_STEP_INITIALIZATION"};
    static constexpr Event<> START_THIRD_GAME_VIEW_STEP_INITIALIZATION{"START_THIRD_GAME_VIEW_STEP_INITIALIZATION"};
    static constexpr Event<> START_FOURTH_GAME_VIEW_STEP_INITIALIZATION{"START_FOURTH_GAME_VIEW_STEP_INITIALIZATION"};
    // Ends the chain of table steps, once the fourth step's latch has opened.
    static constexpr Event<> GAME_VIEW_INICIALIZED{"GAME_VIEW_INICIALIZED"};
    static constexpr Event<> GAME_VIEW_BG_SKIN_LOADED{"GAME_VIEW_BG_SKIN_LOADED"};
    static constexpr Event<> BACK_GROUND_SKIN_LOADED{"BACK_GROUND_SKIN_LOADED"};
    static constexpr Event<> GAME_TIMER_VIEW_INITIALIZED{"GAME_TIMER_VIEW_INITIALIZED"};
};

} // namespace hd
