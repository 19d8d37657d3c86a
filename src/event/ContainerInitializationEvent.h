#pragma once

#include "platform/core/Event.h"

namespace hd {

/// The events of the container bus, `ContainerInitializationProgress`.
struct ContainerInitializationEvent {
    static constexpr Event<> START_SCREEN_CONTAINER{"START_SCREEN_CONTAINER"};
    static constexpr Event<> RETURN_TO_START_SCREEN{"RETURN_TO_START_SCREEN"};
    /// The table is entered for the first time and has to be built.
    static constexpr Event<> SHOW_GAME_VIEW{"SHOW_GAME_VIEW"};
    /// The cover has faded out over the table.
    static constexpr Event<> SHOW_ORIGINAL_GAME_VIEW{"SHOW_ORIGINAL_GAME_VIEW"};
};

} // namespace hd
