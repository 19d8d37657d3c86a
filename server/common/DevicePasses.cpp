#include "server/common/DevicePasses.h"

#include "server/common/Secrets.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

constexpr std::size_t KEY_DIGITS = 64;
constexpr std::size_t DEVICE_DIGITS = 24;
constexpr char SEPARATOR = '.';

} // namespace

DevicePasses::DevicePasses() : key_(makeSecret(KEY_DIGITS)) {}

DevicePasses::DevicePasses(std::string key) : key_(std::move(key)) {
    if (const auto fault = faultOf(key_))
        throw std::invalid_argument(*fault);
}

std::optional<std::string> DevicePasses::faultOf(std::string_view key) {
    if (key.size() >= SHORTEST_KEY && key.size() <= LONGEST_KEY)
        return std::nullopt;
    return fmt::format("devicePassKey has {} bytes, and must have {} to {}.", key.size(), SHORTEST_KEY, LONGEST_KEY);
}

std::string DevicePasses::issue(std::string_view player) const {
    const std::string device = makeSecret(DEVICE_DIGITS);
    return device + SEPARATOR + seal(device, player);
}

std::optional<std::string> DevicePasses::deviceOf(std::string_view pass, std::string_view player) const {
    const std::size_t separator = pass.find(SEPARATOR);
    if (separator != DEVICE_DIGITS || player.empty())
        return std::nullopt;
    std::string device(pass.substr(0, separator));
    if (!sameSecret(pass.substr(separator + 1), seal(device, player)))
        return std::nullopt;
    return device;
}

std::string DevicePasses::seal(std::string_view device, std::string_view player) const {
    // The device's number has one length, so that no other pair of number and name makes the same text.
    return digest(fmt::format("{}\n{}", device, player), key_);
}

} // namespace hd::server
