#pragma once

#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/Texture.h"

#include <vector>

namespace hd {

/// Emits and moves particles on the frame clock, and draws them in one call. It has no bounds and takes no touches.
class ParticleSystem : public DisplayObject {
public:
    /// Raised when the emission is over and the last particle has died.
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr Seconds ENDLESS = Seconds::max();

    ParticleSystem(ParticleConfig config, Texture texture);

    /// Changes apply to the particles emitted from then on.
    ParticleConfig& config() { return config_; }
    /// Where new particles are born, in this system's coordinates.
    Point emitter() const { return emitter_; }
    void setEmitter(Point position) { emitter_ = position; }

    void start(Seconds emissionTime = ENDLESS);
    /// Ends the emission; the living particles finish their lives.
    void stop() { emissionLeft_ = {}; }
    bool isEmitting() const { return emissionLeft_ > Seconds::zero(); }
    int numParticles() const { return static_cast<int>(particles_.size()); }

protected:
    std::optional<Rect> measureContent(const Matrix&) const override { return std::nullopt; }
    void drawContent(RenderBatch& batch) override;

private:
    /// Something that changes evenly over a particle's life.
    struct Ramp {
        double from = 0;
        double to = 0;

        double at(double share) const { return from + (to - from) * share; }
    };

    struct Particle {
        double age = 0;
        double lifespan = 0;
        Point origin;
        Point position;
        Point velocity;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        Ramp radius, angle, size, rotation;
        std::array<Ramp, 4> color;
    };

    void advance(Seconds passed);
    void emit(Seconds emitting, Seconds passed);
    Particle newParticle();
    void move(Particle& particle, double seconds) const;
    double vary(double value, double variance);

    ParticleConfig config_;
    Texture texture_;
    Random random_;
    Point emitter_;
    Seconds emissionLeft_{};
    double owed_ = 0; ///< the fraction of a particle that is due
    std::vector<Particle> particles_;
};

} // namespace hd
