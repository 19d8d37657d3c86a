#pragma once

#include "platform/display/RenderBatch.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace hd {

/// How a particle system emits and moves its particles. It is read from a JSON object whose keys are the names of the
/// fields; any may be left out:
///
///     { "emitterType": "gravity", "maxParticles": 40, "blend": "add",
///       "lifespan": 0.6, "lifespanVariance": 0.2, "speed": 400, "angleVariance": 180, "gravityY": 300,
///       "startSize": 48, "endSize": 8, "startColor": [1, 0.8, 0.4, 1], "endColor": [1, 0.5, 0.2, 0] }
///
/// Each particle draws its own numbers, uniformly within value ± variance. Times are seconds, lengths are points,
/// angles are degrees clockwise from the right, and colours are [red, green, blue, alpha] from 0 to 1.
struct ParticleConfig {
    /// "gravity": particles fly off and are accelerated. "radial": they circle from maxRadius to minRadius.
    enum class EmitterType { Gravity, Radial };
    using Color = std::array<double, 4>;

    /// Both throw std::runtime_error for what is no configuration, an unknown key included.
    static ParticleConfig parse(std::string_view json);
    static ParticleConfig load(const std::filesystem::path& file);

    EmitterType emitterType = EmitterType::Gravity;
    Blend blend = Blend::Normal; ///< "normal" or "add"
    int maxParticles = 100;
    double emissionRate = 0; ///< particles a second; 0 stands for maxParticles / lifespan

    double lifespan = 1, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    double startSize = 32, startSizeVariance = 0;
    double endSize = 32, endSizeVariance = 0;
    double startRotation = 0, startRotationVariance = 0;
    double endRotation = 0, endRotationVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance{};
    Color endColor{1, 1, 1, 1}, endColorVariance{};

    // Gravity emitters.
    double emitterXVariance = 0, emitterYVariance = 0;
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial emitters.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

} // namespace hd
