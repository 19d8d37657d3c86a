#pragma once

#include <stdexcept>

namespace hd {

/// Makes the one living object of a class reachable from anywhere, while whoever built it still owns it.
template <typename T>
class Instance {
public:
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& instance() {
        if (!current_)
            throw std::logic_error("A service was used outside its lifetime.");
        return static_cast<T&>(*current_);
    }

protected:
    Instance() {
        if (current_)
            throw std::logic_error("This is singleton. Use instance to access class.");
        current_ = this;
    }
    ~Instance() { current_ = nullptr; }

private:
    static inline Instance* current_ = nullptr;
};

} // namespace hd
