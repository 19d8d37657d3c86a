/*
 * A name and password that ChatManager unpacks by position, so their order matters.
 */
#pragma once

#include <string>

namespace hd {

struct LoginCredentials {
    std::string username;
    std::string password;
};

} // namespace hd
