/*
 * Emits, moves and draws particles as a ParticleConfig describes. start registers advance for
 * every frame, which ages the living particles, drops the expired ones and then emits new ones
 * while emission lasts. Once emission is over and the last particle has gone, advance unregisters
 * itself and dispatches COMPLETE. Particles keep their start and end values, and drawContent works
 * out the current look from the share of the lifespan that has passed.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/core/Scheduler.h"

#include <limits>
#include <numbers>

namespace hd {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

Point direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

Rgb channel(double share) {
    // Clamped first, since a variance can push a colour outside 0 to 1, and a result above 0xFF
    // would spill into the neighbouring channel.
    return static_cast<Rgb>(std::lround(std::clamp(share, 0.0, 1.0) * 0xFF));
}

} // namespace

// With a source of its own, the number of particles has no bearing on the rest of a seeded game.
ParticleSystem::ParticleSystem(ParticleConfig config, Texture texture)
    : config_(config), texture_(std::move(texture)),
      random_(static_cast<std::uint64_t>(rng().below(std::numeric_limits<int>::max()))) {}

void ParticleSystem::start(Seconds emissionTime) {
    emissionLeft_ = emissionTime;
    scheduler().addEventListener(ENTER_FRAME, this, &ParticleSystem::advance);
}

void ParticleSystem::advance(Seconds passed) {
    // The old particles move before new ones are added, because emit already moves each new one by
    // its own age.
    for (Particle& particle : particles_)
        move(particle, passed.count());
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting()) {
        emit(std::min(passed, emissionLeft_), passed);
        emissionLeft_ -= passed;
    } else if (particles_.empty()) {
        // Unregistering comes before the event, so that a listener that calls start again does not
        // lose its new registration.
        scheduler().removeEventListener(ENTER_FRAME, this, &ParticleSystem::advance);
        dispatchEvent(COMPLETE);
    }
}

void ParticleSystem::emit(Seconds emitting, Seconds passed) {
    const double rate = config_.emissionRate > 0 ? config_.emissionRate : config_.maxParticles / config_.lifespan;
    // The fraction left in owed_ carries over to the next frame. At 80 a second, a frame of 0.025
    // s owes 2 particles, born 0.0125 s and 0 s before its end.
    for (owed_ += rate * emitting.count(); owed_ >= 1; owed_ -= 1) {
        // At the limit the loop still counts owed_ down, so these births are dropped and do not
        // burst out later.
        if (numParticles() >= config_.maxParticles)
            continue;
        // Each is as old as if it had been born between the frames, or they would come in rings.
        Particle particle = newParticle();
        // The first term counts when emission ends within the frame: with 0.01 s left of a frame
        // of 0.03 s, every particle is 0.02 s older.
        move(particle, (passed - emitting).count() + (owed_ - 1) / rate);
        if (particle.age < particle.lifespan)
            particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const ParticleConfig& c = config_;
    Particle particle;
    // The floor keeps age / lifespan finite. It is set first because the end angle below depends
    // on it.
    particle.lifespan = std::max(vary(c.lifespan, c.lifespanVariance), 0.01);
    particle.origin = emitter_;
    particle.position = {vary(emitter_.x, c.emitterXVariance), vary(emitter_.y, c.emitterYVariance)};

    const double angle = vary(c.angle, c.angleVariance) * DEGREE;
    particle.velocity = direction(angle) * vary(c.speed, c.speedVariance);
    particle.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
    particle.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    particle.radius = {vary(c.maxRadius, c.maxRadiusVariance), vary(c.minRadius, c.minRadiusVariance)};
    particle.angle = {angle, angle + vary(c.rotatePerSecond, c.rotatePerSecondVariance) * DEGREE * particle.lifespan};

    particle.size = {vary(c.startSize, c.startSizeVariance), vary(c.endSize, c.endSizeVariance)};
    particle.rotation = {vary(c.startRotation, c.startRotationVariance) * DEGREE,
                         vary(c.endRotation, c.endRotationVariance) * DEGREE};
    for (std::size_t i = 0; i < particle.color.size(); ++i)
        particle.color[i] = {vary(c.startColor[i], c.startColorVariance[i]),
                             vary(c.endColor[i], c.endColorVariance[i])};
    return particle;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (config_.emitterType == ParticleConfig::EmitterType::Radial) {
        const double share = particle.age / particle.lifespan;
        particle.position = particle.origin + direction(particle.angle.at(share)) * particle.radius.at(share);
        return;
    }
    const Point away = particle.position - particle.origin;
    // At the origin itself the length is 0; the floor then gives a zero vector instead of a
    // division by zero.
    const Point radial = away / std::max(away.length(), 0.01);
    const Point acceleration = Point{config_.gravityX, config_.gravityY} + radial * particle.radialAcceleration +
                               Point{-radial.y, radial.x} * particle.tangentialAcceleration;
    // Velocity changes first and the position uses the new one: from rest, a gravityY of 300 over
    // 0.1 s gives a speed of 30 and a step of 3.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

double ParticleSystem::vary(double value, double variance) {
    // Every call takes a number from random_, even for a variance of 0, so reordering the calls in
    // newParticle changes what a seed produces.
    return value + variance * (2 * random_.next() - 1);
}

void ParticleSystem::drawContent(RenderBatch& batch) {
    if (!texture_)
        return;
    const double aspect = texture_.height() / texture_.width();
    const Matrix base = batch.transform();
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.lifespan;
        // The axis is both rotation and scale, and size is the drawn width: at 48, a texture of 64
        // by 32 covers 48 by 24. A negative size would turn the picture half round, hence the
        // floor.
        const Point axis = direction(particle.rotation.at(share)) * std::max(particle.size.at(share), 0.0);
        batch.setTransform(
            Matrix{axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y}.then(base));
        const auto& [red, green, blue, alpha] = particle.color;
        const Rgb color = channel(red.at(share)) << 16 | channel(green.at(share)) << 8 | channel(blue.at(share));
        batch.draw(texture_, {-0.5, -aspect / 2, 1, aspect},
                   {color, std::clamp(alpha.at(share), 0.0, 1.0), config_.blend});
    }
}

} // namespace hd
