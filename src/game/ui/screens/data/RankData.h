#pragma once

#include <string>

namespace hd {

/// One row of a ranking, as it is shown.
struct RankData {
    std::string rank;
    std::string name;
    std::string score;
    bool isSelectable = true;
};

} // namespace hd
