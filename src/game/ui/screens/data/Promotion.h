#pragma once

#include "platform/core/Codecs.h"

namespace hd {

/// The maker's advertisement for another game. Both addresses are http or https.
struct Promotion {
    std::string picture;
    std::string link;

    /// Nothing when the server has no offer, or names an address of any other kind.
    static std::optional<Promotion> read(const UrlVariables& reply);
};

} // namespace hd
