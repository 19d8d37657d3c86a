#pragma once

#include <chrono>

namespace hd {

using namespace std::chrono_literals;

/// Game time: whole milliseconds.
using Milliseconds = std::chrono::milliseconds;
/// Animation time: fractions of a second.
using Seconds = std::chrono::duration<double>;
/// A moment on the calendar, to the millisecond.
using Date = std::chrono::sys_time<Milliseconds>;

} // namespace hd
