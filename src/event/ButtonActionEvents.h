#pragma once

#include "game/data/FigureType.h"
#include "platform/core/Event.h"
#include "platform/display/Touch.h"

namespace hd {

/// A finger has come down on a table figure.
struct FigureTouch {
    FigureType figure;
    Touch touch;
};

/// The events of the button bus, `ButtonActions`.
struct ButtonActionEvents {
    static constexpr Event<> ENTER_TO_GAME{"ENTER_TO_GAME"};
    static constexpr Event<> CLICK_HOME_BUTTON{"CLICK_HOME_BUTTON"};

    // Touches while the table is shown.
    static constexpr Event<FigureTouch> FIGUR_CLIKED{"FIGUR_CLIKED"};
    static constexpr Event<Touch> GPU_TOUCHED_BEGAN{"GPU_TOUCHED_BEGAN"};
    static constexpr Event<Touch> GPU_TOUCHED_ENDED{"GPU_TOUCHED_ENDED"};

    // The buttons on the table.
    static constexpr Event<> CLICK_GO_BUTTON{"CLICK_GO_BUTTON"};
    static constexpr Event<> CLICK_PAUSE_BUTTON{"CLICK_PAUSE_BUTTON"};
    static constexpr Event<> CLICK_RESUME_BUTTON{"CLICK_RESUME_BUTTON"};
    static constexpr Event<> CLICK_UNDO_BUTTON{"CLICK_UNDO_BUTTON"};
    static constexpr Event<> CLICK_REDO_BUTTON{"CLICK_REDO_BUTTON"};
};

} // namespace hd
