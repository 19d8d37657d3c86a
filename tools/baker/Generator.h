#pragma once

#include "baker/Cache.h"

#include <map>

namespace hd::baker {

/// A Python script that writes SVG documents. It is run again only when a file that it read last time has changed.
class Generator {
public:
    /// Picture name to the key under which the cache holds its document.
    using Documents = std::map<std::string, std::string>;

    Generator(fs::path script, fs::path art, const Cache& cache);

    Documents documents() const;

private:
    std::optional<Documents> recall() const;
    Documents run() const;
    /// The key of the result that these files (one a line, relative to the art folder) give as they are now.
    std::string resultKey(const std::string& inputs) const;

    fs::path script_;
    fs::path art_;
    const Cache& cache_;
    std::string inputsKey_;
};

} // namespace hd::baker
