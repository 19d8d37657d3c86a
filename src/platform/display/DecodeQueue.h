#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace hd {

/// Lets pictures be decoded (or packed ones read) on the workers only as long as the bytes in hand stay within a
/// budget, so that many large pictures asked for at once do not all lie in memory at once, each beside the decoder's
/// own copy. A picture is let through when nothing else is in hand, however large it is.
class DecodeQueue {
public:
    /// Held from the start of a decoding until its pixels are on the GPU or dropped.
    using Ticket = std::shared_ptr<void>;
    /// Held while more than the budget may be in hand.
    using Allowance = std::shared_ptr<void>;

    explicit DecodeQueue(std::size_t budget);

    /// Calls `start` once `bytes` fit: at once, or when tickets held so far have been dropped.
    void enter(std::size_t bytes, std::function<void(Ticket)> start);

    /// Lets `bytes` more be in hand until the allowance is dropped: for many pictures that are wanted together at a
    /// time when little else lies in memory.
    [[nodiscard]] Allowance allow(std::size_t bytes);

private:
    struct State;

    std::shared_ptr<State> state_;
};

} // namespace hd
