#pragma once

#include "event/ContainerInitializationProgress.h"
#include "platform/display/Sprite.h"

namespace hd {

/// Stands for the native layer in the container latch.
class ViewContainers final : public Sprite {
public:
    ViewContainers() { once(ADDED_TO_STAGE, this, ContainerInitializationProgress::initContainers); }
};

} // namespace hd
