#pragma once

#include <string>
#include <string_view>

namespace hd::server {

inline constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

/// A text that cannot be guessed, of characters from the alphabet.
std::string makeSecret(std::size_t length, std::string_view alphabet = HEX_DIGITS);

/// A BLAKE2b hash in hexadecimal. A quick, unsalted hash is right for an online id: its 122 random bits are beyond any
/// search, and a profile must be found by its id alone.
std::string digest(std::string_view text);
/// The same under a key of 16 to 64 bytes, which only its holder can compute. Any other key throws.
std::string digest(std::string_view text, std::string_view key);

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view given, std::string_view expected);

/// What admits a copy of the game to this server.
struct Keys {
    std::string apiKey;
    std::string secretKey;
    std::string makerUser;
    std::string makerPassword;
    /// Seals the passes of devices, and stays on the server.
    std::string devicePassKey;

    /// These refuse the request unless both texts are right.
    void checkApplication(std::string_view givenApiKey, std::string_view givenSecretKey) const;
    void checkMaker(std::string_view user, std::string_view password) const;
};

} // namespace hd::server
