#pragma once

#include "platform/core/Owner.h"

#include <cassert>
#include <concepts>

namespace hd {

/// A reference to an object that somebody else owns; it reads as empty once that object is gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Weak(U* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}
    template <std::derived_from<T> U>
    Weak(U& object) : Weak(&object) {}

    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }
    T* operator->() const {
        assert(lifetime_.isAlive());
        return get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* object) const { return get() == object; }

    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace hd
