/*
 * Plans the files that the manifest's recipes ask for and bakes each into its bytes, with a region
 * for each picture when it is an atlas. planSheets makes the list and refuses clashing names; path
 * and key then follow from a sheet's own fields. bake hands compose to the cache as the way to
 * make an entry, so whatever changes the output must change the key too.
 */
#include "baker/Sheet.h"

#include "baker/Codecs.h"
#include "baker/Packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hd::baker {

// These field names are the keys of the cached region line, and reading a line that lacks one
// throws. A change of the fields therefore needs a new REVISION.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Region, name, place, frame)

namespace {

/// Raise this when the same sources should give other files than before, so that cached ones are not taken.
constexpr int REVISION = 5;
constexpr int LONGEST_SIDE = 4096;
/// Pixels by which each region's edge is repeated, so that filtering never reaches a neighbour.
constexpr int EXTRUSION = 2;

// These products are made once for each set and lie in that set's folder; the native ones are made
// once.
bool isInSets(Product product) {
    return product == Product::Atlas || product == Product::StandAlone;
}

BakedSheet composeAtlas(const Sheet& sheet, const Gallery& gallery) {
    // Equal pictures, such as the resting frames of an animation, share one cut-out.
    std::map<std::pair<std::string, bool>, std::size_t> indices;
    // The three vectors grow together, so one index serves them all, and pack keeps the same order
    // in its places.
    std::vector<Bitmap> cutOuts;
    std::vector<Box> sizes, frames;
    for (const Picture& picture : sheet.pictures) {
        // The index is the place that the next cut-out will take: pictures A, B, A get 0 and 1,
        // and the third is skipped. Trimming is part of the key because it changes the cut-out.
        if (!indices.try_emplace({picture.svgKey, picture.trim}, cutOuts.size()).second)
            continue;
        const Bitmap whole = gallery.bitmap(picture, sheet.set);
        const Box kept = picture.trim ? whole.visibleBox() : whole.bounds();
        cutOuts.push_back(whole.cropped(kept).straightened());
        sizes.push_back(kept);
        // Seen from the cut-out's corner: a 100x80 picture whose visible part starts at (12, 5)
        // gets the frame (-12, -5, 100, 80).
        frames.push_back({-kept.x, -kept.y, whole.width(), whole.height()});
    }

    // Both neighbours repeat their edges into the gap between them, so it must hold the extrusion
    // twice, 4 pixels.
    const Packing packing = pack(sizes, 2 * EXTRUSION, LONGEST_SIDE);
    Bitmap atlas(packing.width, packing.height);
    for (std::size_t index = 0; index < cutOuts.size(); ++index)
        atlas.paste(cutOuts[index], packing.places[index].x, packing.places[index].y, EXTRUSION);

    BakedSheet baked{encodePacked(atlas.premultiplied(), sheet.plain)};
    // Every picture gets a region under its own name, also those that share a cut-out.
    for (const Picture& picture : sheet.pictures) {
        const std::size_t index = indices.at({picture.svgKey, picture.trim});
        baked.regions.push_back({picture.name, packing.places[index], frames[index]});
    }
    return baked;
}

// Anything but an atlas is drawn from its first picture alone and has no regions. The list must
// not be empty, which planSheets ensures.
BakedSheet compose(const Sheet& sheet, const Gallery& gallery) {
    if (sheet.product == Product::Atlas)
        return composeAtlas(sheet, gallery);
    const Bitmap picture = gallery.bitmap(sheet.pictures.front(), sheet.set);
    if (isInSets(sheet.product))
        return {encodePacked(picture, sheet.plain)};
    return {sheet.product == Product::NativePng ? encodePng(picture)
                                                : encodeWebp(picture.straightened(), sheet.quality)};
}

/// The game finds a texture by its name alone, and takes a name that is part of an atlas's name for that atlas.
void checkNames(const std::vector<Sheet>& sheets) {
    std::map<std::pair<fs::path, std::string>, std::string> origins;
    for (const Sheet& sheet : sheets)
        for (const Picture& picture : sheet.pictures) {
            const auto refuse = [&](const std::string& reason) {
                throw std::runtime_error(fmt::format("{}: the name \"{}\" {}", picture.origin, picture.name, reason));
            };
            if (picture.name.find('.') != std::string::npos)
                refuse("holds a dot");
            // Pictures of one set share a scope, whether in an atlas or alone. A native picture's
            // scope is its own file, so one name may serve both a PNG and a WebP.
            const fs::path scope = isInSets(sheet.product) ? sheet.path().parent_path() : sheet.path();
            if (const auto [first, isNew] = origins.try_emplace({scope, picture.name}, picture.origin); !isNew)
                refuse("is taken by " + first->second);
            // A picture "door" standing alone would clash with an atlas "doorway". Pictures inside
            // atlases are exempt from this test.
            for (const Sheet& other : sheets)
                if (sheet.product == Product::StandAlone && other.product == Product::Atlas &&
                    other.name.find(picture.name) != std::string::npos)
                    refuse("is part of the name of the atlas " + other.name);
        }
}

} // namespace

fs::path Sheet::path() const {
    if (isInSets(product))
        return fmt::format("images/content/{}/{}.ktx", set, name);
    return fmt::format("images/native/{}.{}", name, product == Product::NativePng ? "png" : "webp");
}

// The constants of this file stand in the key only through REVISION. An atlas's own name is left
// out, as its baked bytes and regions do not depend on it.
std::string Sheet::key() const {
    std::string state =
        fmt::format("{} {} {} {} {} {}", REVISION, codecVersions(), int(product), set, quality.value_or(-1), plain);
    for (const Picture& picture : pictures)
        state += fmt::format("\n{} {} {}", picture.name, picture.svgKey, picture.trim);
    return digest(state);
}

BakedSheet Sheet::bake(const Gallery& gallery, const Cache& cache) const {
    try {
        // A cached sheet is one line that describes its regions, followed by its file.
        const std::string entry = cache.findOrMake(key(), [&] {
            const BakedSheet baked = compose(*this, gallery);
            // An undented dump escapes line breaks within names, so the first one in the entry
            // always ends the regions, whatever bytes the file holds. Without regions the line is
            // "[]".
            return nlohmann::json(baked.regions).dump() + '\n' + baked.file;
        });
        const std::size_t lineEnd = entry.find('\n');
        return {entry.substr(lineEnd + 1), nlohmann::json::parse(entry.substr(0, lineEnd))};
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", path().string(), failure.what()));
    }
}

std::vector<Sheet> planSheets(const Manifest& manifest, const Gallery& gallery) {
    std::vector<Sheet> sheets;
    for (const Recipe& recipe : manifest.recipes) {
        const std::vector<Picture> pictures = gallery.select(recipe.pictures);
        for (const int set : isInSets(recipe.product) ? recipe.sets : std::vector{FULL_SET}) {
            // Three pictures in two sets give six sheets when they stand alone, but two as an
            // atlas. Native products pass over the recipe's sets and give three.
            if (recipe.product != Product::Atlas)
                for (const Picture& picture : pictures)
                    sheets.push_back({recipe.product, picture.name, set, recipe.quality, recipe.plain, {picture}});
            else if (!pictures.empty())
                sheets.push_back({recipe.product, recipe.name, set, recipe.quality, recipe.plain, pictures});
        }
    }
    // The check needs the finished list, since a picture may clash with an atlas planned after it.
    checkNames(sheets);
    return sheets;
}

} // namespace hd::baker
