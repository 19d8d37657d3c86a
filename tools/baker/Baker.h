#pragma once

#include "baker/Sheet.h"

namespace hd::baker {

/// Brings the baked content up to date with its sources, touching only the files that differ.
class Baker {
public:
    Baker(const fs::path& content, const fs::path& baked, const Cache& cache);

    /// Returns how many files were written or removed. Throws, naming the source, when one is faulty.
    int run();

private:
    void bakePictures();
    void copyFiles();
    void put(const fs::path& path, std::string_view bytes);
    void removeStrays(const fs::path& folder);

    fs::path content_;
    fs::path baked_;
    const Cache& cache_;
    Manifest manifest_;
    std::set<fs::path> current_;
    int changes_ = 0;
};

} // namespace hd::baker
