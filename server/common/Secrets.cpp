#include "server/common/Secrets.h"

#include "server/common/Refusal.h"

#include <sodium.h>

#include <array>

namespace hd::server {

std::string makeSecret(std::size_t length, std::string_view alphabet) {
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no source of entropy.");
    std::string secret(length, '\0');
    for (char& c : secret)
        c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return secret;
}

std::string digest(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    std::array<char, 2 * hash.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

bool sameSecret(std::string_view given, std::string_view expected) {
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
