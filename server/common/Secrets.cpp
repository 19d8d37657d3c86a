/*
 * Wraps libsodium for random secrets, hashes and comparisons, and checks the server's own
 * credentials with them. Both forms of `digest` go through `hashInHex`, which turns a failure of
 * the library into an exception, and the checks in `Keys` go through `sameSecret`.
 */
#include "server/common/Secrets.h"

#include "server/common/Refusal.h"

#include <sodium.h>

#include <array>

namespace hd::server {

std::string makeSecret(std::size_t length, std::string_view alphabet) {
    // This may be called again and again: it gives 1 once the library is ready, and a negative
    // number only on failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no source of entropy.");
    std::string secret(length, '\0');
    // `randombytes_uniform` favours no character, as a plain remainder would for most alphabet
    // sizes. The alphabet must not be empty. With 16 characters each one carries 4 bits, so 24 of
    // them make 96.
    for (char& c : secret)
        c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return secret;
}

namespace {

/// BLAKE2b refuses a key of the wrong length, and then writes no hash: one of zeros would be the same for every text.
std::string hashInHex(std::string_view text, const unsigned char* key, std::size_t keySize) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    if (crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                           key, keySize) != 0)
        throw std::invalid_argument("BLAKE2b takes no key of that length.");
    // Two digits for each byte, and one place for the zero that `sodium_bin2hex` adds: 32 bytes
    // need 65 places and give a text of 64.
    std::array<char, 2 * hash.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

} // namespace

std::string digest(std::string_view text) {
    return hashInHex(text, nullptr, 0);
}

std::string digest(std::string_view text, std::string_view key) {
    // The library itself rejects keys that are too long but lets short ones pass, and an empty one
    // would give the plain hash without a key.
    if (key.size() < crypto_generichash_KEYBYTES_MIN)
        throw std::invalid_argument("BLAKE2b takes no key of that length.");
    return hashInHex(text, reinterpret_cast<const unsigned char*>(key.data()), key.size());
}

bool sameSecret(std::string_view given, std::string_view expected) {
    // `sodium_memcmp` reads the same number of bytes from both, so the sizes must agree first. A
    // difference in length therefore does show in the time.
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

void Keys::checkApplication(std::string_view givenApiKey, std::string_view givenSecretKey) const {
    if (!sameSecret(givenApiKey, apiKey) || !sameSecret(givenSecretKey, secretKey))
        throw Refusal(BAD_KEY, "These are not this server's keys.");
}

void Keys::checkMaker(std::string_view user, std::string_view password) const {
    if (!sameSecret(user, makerUser) || !sameSecret(password, makerPassword))
        throw Refusal(BAD_KEY, "This is not this server's login.");
}

} // namespace hd::server
