#pragma once

#include <memory>

namespace hd {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Holds a C library's object and gives it back at the end: `Handle<std::FILE, std::fclose>`.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace hd
