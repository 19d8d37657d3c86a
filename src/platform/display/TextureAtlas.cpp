#include "platform/display/TextureAtlas.h"

#include "platform/core/Files.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace hd {

AtlasDescription AtlasDescription::parse(std::string_view xml) {
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!wellFormed || !root)
        throw std::runtime_error("This is not the description of an atlas.");

    AtlasDescription description;
    for (const pugi::xml_node node : root.children("SubTexture")) {
        const auto number = [&](const char* name, double absent = 0) { return node.attribute(name).as_double(absent); };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth", area.width),
                         number("frameHeight", area.height)};
        description.regions[node.attribute("name").value()] = {area, frame};
    }
    return description;
}

AtlasDescription AtlasDescription::load(const std::filesystem::path& file) {
    const std::optional<std::string> xml = readWholeFile(file);
    if (!xml)
        throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    return parse(*xml);
}

TextureAtlas::TextureAtlas(Texture texture, AtlasDescription description)
    : texture_(std::move(texture)), description_(std::move(description)) {}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = description_.regions.find(name);
    if (found == description_.regions.end())
        return {};
    const auto& [area, frame] = found->second;
    return texture_.trimmedRegion(area, frame.topLeft() * -1, frame.size());
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> textures;
    for (const std::string& name : getNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    const auto& regions = description_.regions;
    for (auto region = regions.lower_bound(prefix); region != regions.end() && region->first.starts_with(prefix);
         ++region)
        names.push_back(region->first);
    return names;
}

} // namespace hd
