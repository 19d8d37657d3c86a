/*
 * Turns baked texture files back into single named pictures. readBakedSet() loads the atlas
 * description of a set and decodes each .ktx file of that set, then stores it whole or cut into
 * its regions, depending on whether the description knows its name.
 */
#include "baker/BakedSet.h"

#include "baker/Codecs.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace hd::baker {

namespace {

Bitmap cutOut(const Bitmap& atlas, pugi::xml_node region) {
    const auto number = [&](const char* name, int absent = 0) { return region.attribute(name).as_int(absent); };
    const Box place{number("x"), number("y"), number("width"), number("height")};
    // A region without frame attributes was not trimmed, so its own size is the full size.
    Bitmap whole(number("frameWidth", place.width), number("frameHeight", place.height));
    // The frame offsets count from the region's corner, hence the minus: a frameX of -3 puts the
    // region 3 pixels in from the left.
    whole.paste(atlas.cropped(place), -number("frameX"), -number("frameY"), 0);
    return whole;
}

} // namespace

std::map<std::string, Album> readBakedSet(const fs::path& baked, int set) {
    pugi::xml_document description;
    const fs::path descriptionFile = baked / fmt::format("images/Atlases{}.xml", set);
    if (const auto result = description.load_file(descriptionFile.c_str()); !result)
        throw std::runtime_error(fmt::format("{}: {}", descriptionFile.string(), result.description()));

    std::map<std::string, Album> albums;
    for (const fs::path& file : listFiles(baked / fmt::format("images/content/{}", set), ".ktx")) {
        const std::string name = file.stem();
        const Bitmap picture = readBakedPicture(file);
        const pugi::xml_node atlas = description.document_element().find_child_by_attribute("imagePath", name.c_str());
        if (!atlas)
            albums["standAlone"][name] = picture;
        // For a stand-alone file the node is empty and has no children, so this loop does nothing.
        for (const pugi::xml_node region : atlas.children("SubTexture"))
            albums[name][region.attribute("name").value()] = cutOut(picture, region);
    }
    return albums;
}

Bitmap readBakedPicture(const fs::path& file) {
    if (file.extension() == ".ktx")
        return decodePacked(readFile(file));
    // Files of other types are read as WebP and get their colours multiplied by alpha here, while
    // a .ktx picture is returned as decoded.
    Bitmap picture = decodeWebp(readFile(file));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            Pixel& pixel = picture.at(x, y);
            for (std::uint8_t* channel : {&pixel.blue, &pixel.green, &pixel.red})
                *channel = std::uint8_t((*channel * pixel.alpha + 127) / 255);
        }
    return picture;
}

} // namespace hd::baker
