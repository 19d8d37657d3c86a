#pragma once

#include <cairo.h>
#include <glib.h>

#include <memory>
#include <stdexcept>

namespace hd::baker {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library and gives it back through `release`.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Handle<cairo_t, cairo_destroy>;

/// Receives the error of a GLib call and turns it into an exception.
class GlibError {
public:
    GlibError() = default;
    GlibError(const GlibError&) = delete;
    GlibError& operator=(const GlibError&) = delete;
    ~GlibError() { g_clear_error(&error_); }

    GError** out() { return &error_; }
    [[noreturn]] void raise() const { throw std::runtime_error(error_ ? error_->message : "unknown error"); }

private:
    GError* error_ = nullptr;
};

} // namespace hd::baker
