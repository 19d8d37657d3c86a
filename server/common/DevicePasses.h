#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hd::server {

/// A device's proof that it has signed in as a player before: a number of its own, sealed with the player's name and
/// the device's address under the server's key. Its holder is no stranger at that address, though the bounds on its own
/// attempts still hold. Anywhere else the pass counts as none, so that a copy taken elsewhere spends nothing of the
/// device's. A pass is never stored here; a new key ends them all.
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

    std::string issue(std::string_view player, std::string_view address) const;
    /// The holder of the pass, as the bounds on failed attempts know it, when this server has given the pass to this
    /// player at this address. A pass that an older server gave is bound to no address; its holder is then the device
    /// at the address where it is shown, so that guesses made with a copy elsewhere count there.
    std::optional<std::string> holderOf(std::string_view pass, std::string_view player, std::string_view address) const;
    /// The pass that the device is to keep: the one that it shows, when that is bound to this address, or a new one.
    std::string renew(std::string_view pass, std::string_view player, std::string_view address) const;

private:
    enum class Form {
        Bound,
        /// What older servers gave: a seal of the number and the name alone.
        Unbound,
    };

    /// The device's number and the form of its seal, when the pass is good here.
    std::optional<std::pair<std::string, Form>> check(std::string_view pass, std::string_view player,
                                                      std::string_view address) const;
    std::string seal(std::string_view device, std::string_view player, std::string_view address) const;
    std::string unboundSeal(std::string_view device, std::string_view player) const;

    std::string key_;
};

} // namespace hd::server
