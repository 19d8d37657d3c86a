/*
 * Alternates calm spells with mishaps on a thread of its own, drawing each choice from one seeded
 * generator. The thread keeps plain pointers, so the relays must outlive the storm. Destroying it
 * requests a stop and joins, after which both relays are up, though with the last delays drawn.
 */
#include "support/remote/Storm.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <condition_variable>
#include <mutex>
#include <span>

namespace hd {
namespace {

using enum Relay::State;

struct Mishap {
    /// Each lasts up to this long. What is sent during a stall is lost if a cut follows.
    Seconds stall;
    Seconds cut;
};

// The entry of 1 s and 0.1 s stands twice to give it double weight in an even pick.
constexpr Mishap MISHAPS[] = {{0s, 0s}, {1s, 0s}, {2s, 0s}, {7s, 0s}, {0s, 0.1s}, {1s, 0.1s}, {1s, 0.1s}, {2s, 3s}};
constexpr Milliseconds DELAYS[] = {0ms, 10ms, 40ms, 80ms, 160ms};
constexpr Seconds LONGEST_CALM = 9s;

void rage(const std::stop_token& stop, std::span<Relay* const> relays, Random random) {
    std::mutex mutex;
    std::condition_variable_any sleeper;
    const auto hold = [&](std::span<Relay* const> chosen, Relay::State state, Seconds longest) {
        for (Relay* relay : chosen)
            relay->set(state);
        std::unique_lock lock(mutex);
        // The condition is never true, so only the time or a stop request ends the wait.
        sleeper.wait_for(lock, stop, random.next() * longest, [] { return false; });
    };
    while (!stop.stop_requested()) {
        for (Relay* relay : relays)
            relay->setDelay(random.pick(DELAYS));
        hold(relays, Up, LONGEST_CALM);

        const auto struck = random.chance(0.4) ? relays : relays.subspan(random.below(2), 1);
        const auto& [stall, cut] = random.pick(MISHAPS);
        hold(struck, Stalled, stall);
        if (cut > 0s)
            hold(struck, Cut, cut);
    }
    // A stop may come during a stall or a cut, so the network is restored here. The wait then
    // returns at once.
    hold(relays, Up, 0s);
}

} // namespace

Storm::Storm(std::array<Relay*, 2> relays, std::uint64_t seed)
    : thread_([=](const std::stop_token& stop) { rage(stop, relays, Random(seed)); }) {}

} // namespace hd
