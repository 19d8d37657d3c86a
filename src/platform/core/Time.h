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

/// The two times that timers and stopwatches can follow.
enum class TimeLine {
    /// The time since launch, which goes on in the background.
    Real,
    /// The time of play: it follows the real time, but stands still while the application holds it, as a game that
    /// waits for its player does in the background.
    Game,
};

} // namespace hd
