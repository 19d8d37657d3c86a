#include "server/common/DevicePasses.h"

#include "server/common/Secrets.h"

#include <sodium.h>

#include <array>

namespace hd::server {

namespace {

constexpr std::size_t KEY_DIGITS = 64;
constexpr std::size_t DEVICE_DIGITS = 24;
constexpr char SEPARATOR = '.';

} // namespace

DevicePasses::DevicePasses() : key_(makeSecret(KEY_DIGITS)) {}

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
    const std::string sealed = std::string(device) + '\n' + std::string(player);
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
                       reinterpret_cast<const unsigned char*>(key_.data()), key_.size());
    std::array<char, 2 * hash.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

} // namespace hd::server
