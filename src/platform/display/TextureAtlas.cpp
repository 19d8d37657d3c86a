/*
 * Reads atlas descriptions from XML and cuts the named pictures out of one texture. describe()
 * turns each element into an area and a frame, kept in a map sorted by name; parse() and loadSet()
 * both build on it. TextureAtlas looks names up in that map and leaves the cutting to
 * Texture::trimmedRegion().
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace hd {

namespace {

AtlasDescription describe(const pugi::xml_node& atlas) {
    AtlasDescription description;
    for (const pugi::xml_node node : atlas.children("SubTexture")) {
        const auto number = [&](const char* name, double absent = 0) { return node.attribute(name).as_double(absent); };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        // Without frame attributes the frame is the area's own size at (0, 0), as for an untrimmed
        // picture.
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth", area.width),
                         number("frameHeight", area.height)};
        // When a name occurs twice, the later element wins.
        description.regions[node.attribute("name").value()] = {area, frame};
    }
    return description;
}

} // namespace

AtlasDescription AtlasDescription::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("TextureAtlas"))
        throw std::runtime_error("This is not the description of an atlas.");
    return describe(document.child("TextureAtlas"));
}

std::map<std::string, AtlasDescription, std::less<>> AtlasDescription::loadSet(const std::filesystem::path& file) {
    pugi::xml_document document;
    std::map<std::string, AtlasDescription, std::less<>> set;
    if (document.load_file(file.c_str()))
        for (const pugi::xml_node atlas : document.document_element().children("TextureAtlas"))
            set[atlas.attribute("imagePath").value()] = describe(atlas);
    // A file that cannot be read or parsed leaves the set empty too, and so ends in the same
    // error.
    if (set.empty())
        throw std::runtime_error(file.string());
    return set;
}

TextureAtlas::TextureAtlas(Texture texture, AtlasDescription description)
    : texture_(std::move(texture)), description_(std::move(description)) {}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = description_.regions.find(name);
    if (found == description_.regions.end())
        return {};
    const auto& [area, frame] = found->second;
    // The frame is given as seen from the kept part, so its sign is turned: a frame at (-5, -4)
    // puts the part at offset (5, 4).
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
    // Names with a common prefix lie side by side in the sorted map, so the walk stops at the
    // first that differs. An empty prefix matches every name.
    for (auto region = regions.lower_bound(prefix); region != regions.end() && region->first.starts_with(prefix);
         ++region)
        names.push_back(region->first);
    return names;
}

} // namespace hd
