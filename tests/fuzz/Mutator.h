#pragma once

#include "platform/core/Random.h"
#include "platform/core/Value.h"

namespace hd {

/// Changes an input that is JSON value by value, so that it still gets past the parser, and any other byte by byte.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// The result has at most `room` bytes.
    std::string mutate(std::string input, std::size_t room);

private:
    void change(Value container, const std::vector<Value>& all);
    Value replacement(const Value& old, const std::vector<Value>& all);

    template <typename Items>
    auto anyOf(Items& items) {
        return std::next(std::begin(items), random_.below(static_cast<int>(std::size(items))));
    }

    Random random_;
};

} // namespace hd
