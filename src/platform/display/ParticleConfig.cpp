/*
 * Turns JSON text into a ParticleConfig and refuses keys it does not know. Two tables pair keys
 * with members, and parse walks them, erasing each key from the document once it is read. Whatever
 * is left at the end is therefore unknown and an error, so every field has to be taken before that
 * check. load reads a file and hands its text to parse.
 */
#include "platform/display/ParticleConfig.h"

#include "platform/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace hd {
namespace {

using Config = ParticleConfig;

// The member pointers carry the type of the field, so fields of another type need a table of their
// own.
template <typename T>
struct Field {
    std::string_view key;
    T Config::*value;
    T Config::*variance = nullptr; ///< under the same key followed by "Variance"
};

// An entry without a variance accepts no such key: "emissionRateVariance" stays in the document
// and is refused.
constexpr auto NUMBERS = std::to_array<Field<double>>({
    {"emissionRate", &Config::emissionRate},
    {"lifespan", &Config::lifespan, &Config::lifespanVariance},
    {"angle", &Config::angle, &Config::angleVariance},
    {"startSize", &Config::startSize, &Config::startSizeVariance},
    {"endSize", &Config::endSize, &Config::endSizeVariance},
    {"startRotation", &Config::startRotation, &Config::startRotationVariance},
    {"endRotation", &Config::endRotation, &Config::endRotationVariance},
    {"emitterXVariance", &Config::emitterXVariance},
    {"emitterYVariance", &Config::emitterYVariance},
    {"speed", &Config::speed, &Config::speedVariance},
    {"gravityX", &Config::gravityX},
    {"gravityY", &Config::gravityY},
    {"radialAcceleration", &Config::radialAcceleration, &Config::radialAccelerationVariance},
    {"tangentialAcceleration", &Config::tangentialAcceleration, &Config::tangentialAccelerationVariance},
    {"maxRadius", &Config::maxRadius, &Config::maxRadiusVariance},
    {"minRadius", &Config::minRadius, &Config::minRadiusVariance},
    {"rotatePerSecond", &Config::rotatePerSecond, &Config::rotatePerSecondVariance},
});

constexpr auto COLORS = std::to_array<Field<Config::Color>>({
    {"startColor", &Config::startColor, &Config::startColorVariance},
    {"endColor", &Config::endColor, &Config::endColorVariance},
});

/// Takes a key out of the document, so that only the unknown ones are left in the end.
template <typename T>
void take(nlohmann::json& document, const std::string& key, T& value) {
    // An absent key leaves the value as it was, which is how the defaults survive.
    if (const auto found = document.find(key); found != document.end()) {
        found->get_to(value);
        document.erase(found);
    }
}

void takeFields(nlohmann::json& document, const auto& fields, Config& config) {
    for (const auto& field : fields) {
        take(document, std::string(field.key), config.*field.value);
        if (field.variance)
            take(document, std::string(field.key) + "Variance", config.*field.variance);
    }
}

/// Whether a key that has two possible values, `usual` when absent, has the other one.
bool takeChoice(nlohmann::json& document, const std::string& key, std::string_view usual, std::string_view other) {
    std::string choice(usual);
    take(document, key, choice);
    if (choice != usual && choice != other)
        throw std::runtime_error(fmt::format(R"(A particle's "{}" cannot be "{}".)", key, choice));
    return choice == other;
}

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view json) try {
    auto document = nlohmann::json::parse(json);
    // In null or an empty array no key is found and nothing is left over, so without this check
    // both would pass as a configuration of defaults.
    if (!document.is_object())
        throw std::runtime_error("A particle configuration is an object.");
    ParticleConfig config;
    if (takeChoice(document, "emitterType", "gravity", "radial"))
        config.emitterType = EmitterType::Radial;
    if (takeChoice(document, "blend", "normal", "add"))
        config.blend = Blend::Add;
    take(document, "maxParticles", config.maxParticles);
    takeFields(document, NUMBERS, config);
    takeFields(document, COLORS, config);
    if (!document.empty())
        throw std::runtime_error(fmt::format(R"(A particle has no "{}".)", document.begin().key()));
    // ParticleSystem divides maxParticles by this when emissionRate is 0. Only the middle value is
    // checked: with 0.1 and a variance of 0.2 a particle can still draw a negative lifespan, which
    // newParticle raises to 0.01.
    if (config.lifespan <= 0)
        throw std::runtime_error("A particle needs a lifespan.");
    return config;
} catch (const nlohmann::json::exception& error) {
    // Only the library's exceptions are reworded here; the std::runtime_errors thrown above are
    // not of that type and leave unchanged.
    throw std::runtime_error(fmt::format("This is not a particle configuration: {}", error.what()));
}

ParticleConfig ParticleConfig::load(const std::filesystem::path& file) {
    const std::optional<std::string> json = readWholeFile(file);
    if (!json)
        throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    return parse(*json);
}

} // namespace hd
