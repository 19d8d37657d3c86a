/*
 * Makes and checks passes made of a device number, a separator and a seal, where the seal is a
 * keyed hash over the number, the player and, in the bound form, the address. Nothing is looked
 * up: `check` computes the seal again from what the caller presents and compares it with the one
 * shown. `holderOf` and `renew` both rest on `check`, and differ in what they make of the form
 * that it finds.
 */
#include "server/common/DevicePasses.h"

#include "server/common/Secrets.h"

#include <fmt/format.h>

namespace hd::server {

namespace {

constexpr std::size_t KEY_DIGITS = 64;
constexpr std::size_t DEVICE_DIGITS = 24;
constexpr char SEPARATOR = '.';

} // namespace

// This key does not pass through `faultOf`. Its 64 digits equal `LONGEST_KEY`, so `KEY_DIGITS`
// cannot grow without `digest` throwing at the first seal.
DevicePasses::DevicePasses() : key_(makeSecret(KEY_DIGITS)) {}

DevicePasses::DevicePasses(std::string key) : key_(std::move(key)) {
    // The test reads `key_`, because the parameter has already been moved from.
    if (const auto fault = faultOf(key_))
        throw std::invalid_argument(*fault);
}

std::optional<std::string> DevicePasses::faultOf(std::string_view key) {
    if (key.size() >= SHORTEST_KEY && key.size() <= LONGEST_KEY)
        return std::nullopt;
    return fmt::format("devicePassKey has {} bytes, and must have {} to {}.", key.size(), SHORTEST_KEY, LONGEST_KEY);
}

std::string DevicePasses::issue(std::string_view player, std::string_view address) const {
    const std::string device = makeSecret(DEVICE_DIGITS);
    return device + SEPARATOR + seal(device, player, address);
}

std::optional<std::string> DevicePasses::holderOf(std::string_view pass, std::string_view player,
                                                  std::string_view address) const {
    const auto found = check(pass, player, address);
    if (!found)
        return std::nullopt;
    const auto& [device, form] = *found;
    return form == Form::Bound ? "device " + device : fmt::format("device {} at {}", device, address);
}

std::string DevicePasses::renew(std::string_view pass, std::string_view player, std::string_view address) const {
    const auto found = check(pass, player, address);
    // An unbound pass is replaced by one with a fresh number, so the device answers under another
    // holder text from then on.
    return found && found->second == Form::Bound ? std::string(pass) : issue(player, address);
}

std::optional<std::pair<std::string, DevicePasses::Form>>
DevicePasses::check(std::string_view pass, std::string_view player, std::string_view address) const {
    const std::size_t separator = pass.find(SEPARATOR);
    // Without a separator `find` gives `npos`, which differs from 24 too, so the `substr` calls
    // below always have a separator to cut at.
    if (separator != DEVICE_DIGITS || player.empty())
        return std::nullopt;
    std::string device(pass.substr(0, separator));
    const std::string_view given = pass.substr(separator + 1);
    if (sameSecret(given, seal(device, player, address)))
        return std::pair(std::move(device), Form::Bound);
    if (sameSecret(given, unboundSeal(device, player)))
        return std::pair(std::move(device), Form::Unbound);
    return std::nullopt;
}

std::string DevicePasses::seal(std::string_view device, std::string_view player, std::string_view address) const {
    // The number has one length and an address no line break, so that no other triple makes the same text; nor does
    // any unbound seal, whose text starts with a number.
    return digest(fmt::format("bound\n{}\n{}\n{}", device, address, player), key_);
}

std::string DevicePasses::unboundSeal(std::string_view device, std::string_view player) const {
    return digest(fmt::format("{}\n{}", device, player), key_);
}

} // namespace hd::server
