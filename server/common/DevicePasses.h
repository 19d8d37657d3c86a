#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hd::server {

/// A device's proof that it has signed in as a player before: a number of its own, sealed with the player's name under
/// the server's key. Its holder is no stranger, wherever it comes from, though the bounds on the player's own attempts
/// still hold. A pass is never stored here; a new key ends them all.
class DevicePasses {
public:
    /// A shorter key is too easily found, and the hash takes none longer.
    static constexpr std::size_t SHORTEST_KEY = 32;
    static constexpr std::size_t LONGEST_KEY = 64;

    /// With a key of its own, which ends with the process.
    DevicePasses();
    /// Throws unless the key has a length that the seal takes.
    explicit DevicePasses(std::string key);

    /// What is wrong with a key, or nothing.
    static std::optional<std::string> faultOf(std::string_view key);

    std::string issue(std::string_view player) const;
    /// The device's number, when this server has given the pass to this player.
    std::optional<std::string> deviceOf(std::string_view pass, std::string_view player) const;

private:
    std::string seal(std::string_view device, std::string_view player) const;

    std::string key_;
};

} // namespace hd::server
