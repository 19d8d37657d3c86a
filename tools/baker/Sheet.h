#pragma once

#include "baker/Gallery.h"

namespace hd::baker {

/// Where a picture lies in its atlas.
struct Region {
    std::string name;
    Box place;
    Box frame; ///< The untrimmed picture, relative to the place.
};

struct BakedSheet {
    std::string file;
    std::vector<Region> regions;
};

/// One picture file of the baked content: an atlas, or a picture by itself.
struct Sheet {
    Product product;
    std::string name;
    int set;
    std::optional<int> quality;
    bool plain;
    std::vector<Picture> pictures;

    /// Within the baked content.
    fs::path path() const;
    /// Stands for all that goes into the sheet.
    std::string key() const;
    BakedSheet bake(const Gallery& gallery, const Cache& cache) const;
};

/// The sheets that the manifest asks for, without those that have no pictures. Throws when names clash.
std::vector<Sheet> planSheets(const Manifest& manifest, const Gallery& gallery);

} // namespace hd::baker
