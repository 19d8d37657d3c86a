/*
 * Gathers the pictures of the art folders and serves them as bitmaps. The constructor turns
 * scripts and SVG files into Picture records whose documents lie in the cache, select() picks and
 * renames some of them, and bitmap() renders one through the cache. Calling prepare() first is
 * optional: it only fills the cache in parallel. The cache is held by reference and must outlive
 * the gallery.
 */
#include "baker/Gallery.h"

#include "baker/Codecs.h"
#include "baker/Generator.h"
#include "baker/Parallel.h"

#include <fmt/format.h>

namespace hd::baker {

namespace {

struct Source {
    fs::path file;
    std::vector<Picture> pictures;
};

std::vector<Picture> picturesOf(const fs::path& file, const fs::path& art, const Cache& cache) {
    if (file.extension() == ".svg")
        return {{file.stem(), file, cache.keep(readFile(file))}};
    std::vector<Picture> pictures;
    for (const auto& [name, key] : Generator(file, art, cache).documents())
        pictures.push_back({name, fmt::format("{} ({}.svg)", file.string(), name), key});
    return pictures;
}

std::string renderingKey(const Picture& picture) {
    // The SVG key is a digest of the document, so an edited drawing gets a new key, while
    // identical documents share one rendering.
    return digest(fmt::format("rendering of {} by {}", picture.svgKey, codecVersions()));
}

} // namespace

Gallery::Gallery(const fs::path& art, const std::set<std::string>& folders, const Cache& cache) : cache_(cache) {
    std::vector<Source> sources;
    // Scripts precede drawings, so if both give a folder the same picture name, the generated one
    // stays first through the stable sort in select().
    for (const char* extension : {".py", ".svg"})
        for (const std::string& folder : folders)
            for (const fs::path& file : listFiles(art / folder, extension))
                if (!file.filename().string().starts_with('_'))
                    sources.push_back({file});

    // Each task writes only to its own source. The shared map is filled afterwards on one thread,
    // in the order of the sources, whichever finishes first.
    forEachInParallel(sources, [&](Source& source) { source.pictures = picturesOf(source.file, art, cache); });
    for (const Source& source : sources)
        std::ranges::copy(source.pictures, std::back_inserter(folders_[source.file.parent_path().filename()]));
}

std::vector<Picture> Gallery::select(const std::vector<Selection>& selections) const {
    std::vector<Picture> selected;
    for (const Selection& selection : selections)
        if (const auto folder = folders_.find(selection.folder); folder != folders_.end())
            for (const Picture& picture : folder->second)
                if (std::regex_match(picture.name, selection.only))
                    selected.push_back(
                        {selection.prefix + picture.name, picture.origin, picture.svgKey, selection.trim});
    std::ranges::stable_sort(selected, {}, &Picture::name);
    return selected;
}

void Gallery::prepare(std::vector<Picture> pictures) const {
    std::set<std::string> seen;
    std::erase_if(pictures, [&](const Picture& picture) {
        // Dropping repeated documents keeps tasks from waiting on each other's lock in
        // findOrMake(). Asking holds() also renews the age of renderings that are already there.
        return !seen.insert(picture.svgKey).second || cache_.holds(renderingKey(picture));
    });
    forEachInParallel(pictures, [this](const Picture& picture) { rendering(picture); });
}

Bitmap Gallery::bitmap(const Picture& picture, int set) const {
    Bitmap full = decodeWebp(rendering(picture));
    // Any set but the full one gets half the size: a picture 101 pixels wide becomes 51.
    return set == FULL_SET ? std::move(full) : full.halved();
}

std::string Gallery::rendering(const Picture& picture) const {
    try {
        return cache_.findOrMake(renderingKey(picture), [&] {
            return encodeWebpHastily(renderSvg(cache_.find(picture.svgKey).value_or("")));
        });
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", picture.origin, failure.what()));
    }
}

} // namespace hd::baker
