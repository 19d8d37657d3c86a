#include "Measurement.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

namespace hd {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

void printHeading() {
    fmt::print("{:<34}{:>8}{:>9}{:>12}{:>11}{:>10}{:>10}\n", "", "count", "clients", "per second", "median ms",
               "99% ms", "worst ms");
}

void measure(std::string_view title, int count, int clients, const Step& step, const Step& afterwards) {
    std::vector<double> latencies(static_cast<std::size_t>(count));
    const auto runClient = [&](int client) {
        for (int index = client; index < count; index += clients) {
            const auto sent = Clock::now();
            step(client, index);
            latencies[static_cast<std::size_t>(index)] = millisecondsSince(sent);
            if (afterwards)
                afterwards(client, index);
        }
    };

    const auto start = Clock::now();
    std::vector<std::future<void>> running;
    for (int client = 0; client < clients; ++client)
        running.push_back(std::async(std::launch::async, runClient, client));
    for (std::future<void>& client : running)
        client.get();
    const double rate = count * 1000.0 / millisecondsSince(start);

    std::ranges::sort(latencies);
    fmt::print("{:<34}{:>8}{:>9}{:>12.0f}{:>11.2f}{:>10.2f}{:>10.2f}\n", title, count, clients, rate,
               latencies[latencies.size() / 2], latencies[latencies.size() * 99 / 100], latencies.back());
    std::fflush(stdout);
}

} // namespace hd
