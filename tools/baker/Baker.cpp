/*
 * Brings the baked folder in line with the content folder. Copied files and drawn pictures both
 * end in put(), which notes each expected file in current_ and writes it only if its bytes differ.
 * removeStrays() deletes whatever current_ lacks, so it has to come after the put() calls for its
 * folder. changes_ counts writes and removals together.
 */
#include "baker/Baker.h"

#include "baker/Parallel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace hd::baker {

namespace {

struct Job {
    Sheet sheet;
    BakedSheet baked;
};

void describeRegion(pugi::xml_node node, const Region& region) {
    const auto& [name, place, frame] = region;
    node.append_attribute("name") = name.c_str();
    node.append_attribute("x") = place.x;
    node.append_attribute("y") = place.y;
    node.append_attribute("width") = place.width;
    node.append_attribute("height") = place.height;
    // Equal sizes mean that nothing was trimmed. The frame is then left out, and cutOut() falls
    // back to the region's own size.
    if (frame.width == place.width && frame.height == place.height)
        return;
    node.append_attribute("frameX") = frame.x;
    node.append_attribute("frameY") = frame.y;
    node.append_attribute("frameWidth") = frame.width;
    node.append_attribute("frameHeight") = frame.height;
}

std::string describeAtlases(const std::vector<Job>& jobs, int set) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Atlases");
    for (const auto& [sheet, baked] : jobs) {
        // readBakedSet() takes a picture that is missing from this description for a stand-alone
        // one, so sheets of other kinds must stay out.
        if (sheet.product != Product::Atlas || sheet.set != set)
            continue;
        pugi::xml_node atlas = root.append_child("TextureAtlas");
        atlas.append_attribute("imagePath") = sheet.name.c_str();
        for (const Region& region : baked.regions)
            describeRegion(atlas.append_child("SubTexture"), region);
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

// content_ is declared before manifest_, so it is already set when the manifest is read from it. A
// content folder that does not exist makes canonical() throw.
Baker::Baker(const fs::path& content, const fs::path& baked, const Cache& cache)
    : content_(fs::canonical(content)), baked_(baked), cache_(cache),
      manifest_(Manifest::read(content_ / "manifest.json")) {}

int Baker::run() {
    fs::create_directories(baked_);
    // The lock file lies inside the baked folder, which must therefore exist first. The lock is
    // held until run() returns.
    const FileLock onlyBaker(baked_ / ".lock");
    copyFiles();
    bakePictures();
    if (changes_ > 0)
        cache_.prune();
    return changes_;
}

void Baker::bakePictures() {
    const Gallery gallery(content_ / "art", manifest_.artFolders(), cache_);
    std::vector<Job> jobs;
    std::vector<Picture> needed;
    for (const Sheet& sheet : planSheets(manifest_, gallery)) {
        // The pictures that are files by themselves are the slowest to draw, so they start first.
        if (!cache_.holds(sheet.key()))
            needed.insert(sheet.product == Product::Atlas ? needed.end() : needed.begin(), sheet.pictures.begin(),
                          sheet.pictures.end());
        jobs.push_back({sheet});
    }
    gallery.prepare(std::move(needed));
    // Each job writes only its own baked member and the vector no longer grows, so the threads
    // need no lock for the results.
    forEachInParallel(jobs, [&](Job& job) { job.baked = job.sheet.bake(gallery, cache_); });

    // Files are put in place on this thread alone, after the parallel part, because put() changes
    // current_ and changes_ without a lock.
    for (const Job& job : jobs)
        put(job.sheet.path(), job.baked.file);
    for (const int set : TEXTURE_SETS) {
        fs::create_directories(baked_ / fmt::format("images/content/{}", set));
        put(fmt::format("images/Atlases{}.xml", set), describeAtlases(jobs, set));
    }
    removeStrays("images");
}

void Baker::copyFiles() {
    for (const auto& [folder, extension] : manifest_.copies) {
        for (const fs::path& file : listFiles(content_ / folder, extension)) {
            const std::string bytes = readFile(file);
            // The check comes before put(), so a broken source does not replace the copy baked
            // earlier.
            if (extension == ".json" && !nlohmann::json::accept(bytes))
                throw std::runtime_error(file.string() + ": not valid JSON");
            put(folder / file.filename(), bytes);
        }
        removeStrays(folder);
    }
}

void Baker::put(const fs::path& path, std::string_view bytes) {
    const fs::path file = baked_ / path;
    // Noted before the early return, so that removeStrays() spares unchanged files too.
    current_.insert(file);
    if (fs::exists(file) && readFile(file) == bytes)
        return;
    writeFile(file, bytes);
    ++changes_;
}

void Baker::removeStrays(const fs::path& folder) {
    // The iterator below throws on a missing folder, and a folder with nothing to bake may not
    // exist yet.
    fs::create_directories(baked_ / folder);
    // Entries are matched by the text of their paths, not by file identity. That works because
    // put() also builds its paths from baked_.
    for (const auto& entry : fs::recursive_directory_iterator(baked_ / folder))
        if (entry.is_regular_file() && !current_.contains(entry.path()))
            changes_ += fs::remove(entry.path());
}

} // namespace hd::baker
