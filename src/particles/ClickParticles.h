#pragma once

#include "particles/Click.h"
#include "platform/core/Instance.h"

#include <map>
#include <memory>
#include <string_view>

namespace hd {

/// Builds the particle system of a preset, at the scale of this screen.
class ClickParticles final : public Instance<ClickParticles> {
public:
    ClickParticles();

    std::unique_ptr<ParticleSystem> build(Click::Preset preset) const;

private:
    std::map<std::string_view, ParticleConfig> configs_;
};

} // namespace hd
