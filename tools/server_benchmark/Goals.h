#pragma once

#include <string_view>

namespace hd {

/// The figures that the server must reach. Each is printed beside its limit, with MISSED when it is beyond it, and a
/// run that has missed any ends with a failure.
class Goals {
public:
    /// At most `limit`.
    static void check(std::string_view what, double value, double limit, std::string_view unit);
    /// For a goal that prints its own line.
    static void count(bool isMet) { missed_ += isMet ? 0 : 1; }
    static bool areAllMet() { return missed_ == 0; }

private:
    static inline int missed_ = 0;
};

} // namespace hd
