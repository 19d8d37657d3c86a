#pragma once

#include "baker/Bitmap.h"
#include "baker/Cache.h"
#include "baker/Manifest.h"

#include <map>

namespace hd::baker {

struct Picture {
    std::string name;
    std::string origin; ///< The source, as an error message names it.
    std::string svgKey; ///< Under which the cache holds its SVG document.
    bool trim = true;
};

/// All pictures of the art folders, whether drawn by hand or written by a generator.
class Gallery {
public:
    /// Reads the folders and runs those of their generators whose results the cache does not hold.
    Gallery(const fs::path& art, const std::set<std::string>& folders, const Cache& cache);

    /// The selected pictures in name order.
    std::vector<Picture> select(const std::vector<Selection>& selections) const;

    /// Renders, side by side, those of the pictures that have not been rendered before.
    void prepare(std::vector<Picture> pictures) const;
    Bitmap bitmap(const Picture& picture, int set) const;

private:
    std::string rendering(const Picture& picture) const;

    const Cache& cache_;
    std::map<std::string, std::vector<Picture>> folders_;
};

} // namespace hd::baker
