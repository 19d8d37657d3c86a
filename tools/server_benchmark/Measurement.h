#pragma once

#include <functional>
#include <string_view>

namespace hd {

/// One timed step. It is told which client it runs on, and its own number.
using Step = std::function<void(int client, int index)>;

/// Runs `count` steps, shared out among clients that each take one at a time, and prints the rate and the latencies.
/// Step `index` always runs on client `index % clients`. `afterwards` follows each step and is left out of its latency.
void measure(std::string_view title, int count, int clients, const Step& step, const Step& afterwards = {});

void printHeading();

} // namespace hd
