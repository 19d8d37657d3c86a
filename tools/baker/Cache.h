#pragma once

#include "baker/Files.h"

#include <functional>
#include <optional>

namespace hd::baker {

/// A name for these bytes that no other bytes have.
std::string digest(std::string_view bytes);

/// Finished results on disk, each under the digest of all that went into it. Any number of bakes may share one.
class Cache {
public:
    /// Uses the first of the folders that can be written to.
    explicit Cache(const std::vector<fs::path>& candidates);

    bool holds(const std::string& key) const;
    std::optional<std::string> find(const std::string& key) const;
    void store(const std::string& key, std::string_view bytes) const;
    /// Stores bytes under their own digest, and returns it.
    std::string keep(std::string_view bytes) const;

    /// The stored result, made first if there is none. While one bake makes it, the others wait for it.
    std::string findOrMake(const std::string& key, const std::function<std::string()>& make) const;
    FileLock lock(const std::string& key) const;

    /// Drops the results that have been unused for longest until the rest is of a modest size.
    void prune() const;

private:
    fs::path folder_;
};

} // namespace hd::baker
