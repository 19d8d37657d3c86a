/*
 * Loads the configurations once, in the constructor; build() then draws one of a preset's two,
 * scales its lengths to the screen and joins it with a picture from the atlas.
 */
#include "particles/ClickParticles.h"

#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"

#include <array>

namespace hd {

namespace {

// Naming one configuration twice makes the draw certain; only the loader has two different ones.
struct Recipe {
    /// One of the two is drawn for every burst.
    std::array<std::string_view, 2> configs;
    std::string_view region;
};

/// In the order of Click::Preset.
constexpr Recipe RECIPES[] = {
    {{"click", "click"}, "particle_button_click"},
    {{"achievement", "achievement"}, "particle_achievement"},
    {{"game_over", "game_over"}, "particle_button_click"},
    {{"loader", "loader_green"}, "particle_button_click"},
};

/// The values that a configuration gives in units of the design square.
constexpr std::array LENGTHS{
    &ParticleConfig::maxRadius,        &ParticleConfig::minRadius, &ParticleConfig::emitterXVariance,
    &ParticleConfig::emitterYVariance, &ParticleConfig::speed,     &ParticleConfig::startSize,
    &ParticleConfig::endSize};

} // namespace

ClickParticles::ClickParticles() {
    // The names are views of string literals in RECIPES, so they can serve as keys for as long as
    // the map lives.
    for (const Recipe& recipe : RECIPES)
        for (const std::string_view name : recipe.configs)
            if (!configs_.contains(name))
                configs_[name] =
                    ParticleConfig::load(runtime().contentDirectory() / "particles" / (std::string(name) + ".json"));
}

std::unique_ptr<ParticleSystem> ClickParticles::build(Click::Preset preset) const {
    // The preset's value is the index, so a new preset needs its recipe at the same position.
    const Recipe& recipe = RECIPES[static_cast<std::size_t>(preset)];
    // A copy, since scaling the kept configuration would multiply its lengths again with every
    // burst.
    ParticleConfig config = configs_.at(rng().pick(recipe.configs));
    for (const auto length : LENGTHS)
        config.*length *= baseScale();
    return std::make_unique<ParticleSystem>(config, Assets::getReturnTexturFromAtlas(recipe.region));
}

} // namespace hd
