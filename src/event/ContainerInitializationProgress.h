#pragma once

#include "event/ContainerInitializationEvent.h"
#include "event/Latch.h"
#include "event/StaticBus.h"

namespace hd {

/// The container bus: the switches between the start screen and the table.
class ContainerInitializationProgress final : public StaticBus<ContainerInitializationProgress> {
public:
    static void dispatchEvent(const Event<>& event) { dispatcher().dispatchEvent(event); }

    /// The native layer and the GPU layer each report once that they are on the stage.
    static void initContainers() {
        if (instance().containers_.arrive())
            dispatchEvent(ContainerInitializationEvent::START_SCREEN_CONTAINER);
    }

private:
    Latch containers_{2};
};

} // namespace hd
