/*
 * Reads the JSON description of a bake into recipes and copies, and derives from them the art
 * folders needed. Required fields are fetched with at(), which throws when they are absent, and
 * optional ones with value() and a default. Manifest::read() puts the file's name before the
 * message of any such failure.
 */
#include "baker/Manifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hd::baker {

namespace {

using Json = nlohmann::json;

// The section that a recipe stands in decides its product. Recipes are read in the order of this
// table, not in that of the file.
constexpr std::pair<const char*, Product> SECTIONS[] = {
    {"atlases", Product::Atlas},
    {"standAlone", Product::StandAlone},
    {"native", Product::Native},
    {"nativePng", Product::NativePng},
};

Recipe readRecipe(const Json& json, Product product) {
    Recipe recipe{.product = product, .sets = json.value("sets", std::vector{SMALL_SET, FULL_SET})};
    if (product == Product::Atlas)
        recipe.name = json.at("name");
    // Without the field the optional stays empty, which means lossless; a quality of 0 is still
    // lossy.
    if (json.contains("quality"))
        recipe.quality = json.at("quality").get<int>();
    recipe.plain = json.value("plain", false);
    for (const Json& part : json.at("pictures"))
        recipe.pictures.push_back({part.at("folder"), std::regex(part.value("only", ".*")), part.value("prefix", ""),
                                   part.value("trim", true)});
    return recipe;
}

} // namespace

Manifest Manifest::read(const fs::path& file) {
    try {
        const Json json = Json::parse(readFile(file));
        Manifest manifest;
        for (const auto& [section, product] : SECTIONS)
            for (const Json& recipe : json.value(section, Json::array()))
                manifest.recipes.push_back(readRecipe(recipe, product));
        for (const Json& copy : json.value("copies", Json::array()))
            manifest.copies.push_back({copy.at("folder"), copy.at("extension")});
        return manifest;
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

std::set<std::string> Manifest::artFolders() const {
    // A set, so a folder that several recipes draw on is listed once.
    std::set<std::string> folders;
    for (const Recipe& recipe : recipes)
        for (const Selection& selection : recipe.pictures)
            folders.insert(selection.folder);
    return folders;
}

} // namespace hd::baker
