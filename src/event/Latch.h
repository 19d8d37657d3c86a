#pragma once

namespace hd {

/// Counts the pieces that a build step still waits for.
class Latch {
public:
    explicit constexpr Latch(int pieces) : waiting_(pieces) {}

    /// True for the last piece only; any that come after it are ignored.
    [[nodiscard]] bool arrive() { return waiting_ > 0 && --waiting_ == 0; }
    bool isOpen() const { return waiting_ == 0; }

private:
    int waiting_;
};

} // namespace hd
