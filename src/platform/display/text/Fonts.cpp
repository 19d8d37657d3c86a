/*
 * Opens nothing itself, but lists the font files of a folder and picks the face for each
 * character: the family's own face first, then the first face in path order that has the glyph.
 */
#include "platform/display/text/Fonts.h"

#include <fmt/format.h>

#include <set>

namespace hd {

Fonts::Fonts(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; the set sorts the paths, so that the same face
    // stands in on every machine.
    std::set<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened gives no entries instead of an exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".ttf" || entry.path().extension() == ".ttc") {
            files.insert(entry.path());
        }
    }
    for (const auto& file : files) {
        // Families and callers keep pointers to these faces, which a list leaves in place as it
        // grows.
        faces_.emplace_back(file);
    }
}

void Fonts::registerFamily(std::string_view name, std::string_view regularFile, std::string_view boldFile) {
    Fonts& fonts = instance();
    fonts.families_[std::string{name}] = {&fonts.faceOf(regularFile), &fonts.faceOf(boldFile)};
}

FontFace* Fonts::faceFor(char32_t character, const TextFormat& format) {
    Fonts& fonts = instance();
    if (const auto family = fonts.families_.find(format.font); family != fonts.families_.end()) {
        FontFace* own = format.bold ? family->second.bold : family->second.regular;
        if (own->advance(character)) {
            return own;
        }
    }
    const auto other = std::ranges::find_if(fonts.faces_, [&](FontFace& face) { return !!face.advance(character); });
    return other != fonts.faces_.end() ? &*other : nullptr;
}

FontFace& Fonts::faceOf(std::string_view file) {
    // Only the file name is compared, extension included, not the folder.
    const auto face = std::ranges::find_if(faces_, [&](const FontFace& one) { return one.file().filename() == file; });
    if (face == faces_.end()) {
        throw std::runtime_error(fmt::format("The font {} is missing.", file));
    }
    return *face;
}

} // namespace hd
