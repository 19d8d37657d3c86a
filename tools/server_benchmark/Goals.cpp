#include "Goals.h"

#include <fmt/format.h>

#include <cstdio>

namespace hd {

void Goals::check(std::string_view what, double value, double limit, std::string_view unit) {
    const bool isMet = value <= limit;
    count(isMet);
    fmt::print("  {:<64}{:>9.1f} {:<4} limit {:<7g} {}\n", what, value, unit, limit, isMet ? "ok" : "MISSED");
    std::fflush(stdout);
}

} // namespace hd
