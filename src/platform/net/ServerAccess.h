#pragma once

#include <string>

namespace hd {

/// Where the backend and the rooms service are, and what admits this application to them.
struct ServerAccess {
    /// An https address without a final "/". With any other nothing is sent.
    std::string url;
    /// Certificates to trust besides the system's; may be empty.
    std::string caFile;
    std::string apiKey;
    std::string secretKey;

    /// The address of a path on the server; empty unless it would be reached over TLS.
    std::string addressOf(std::string_view path) const {
        return url.starts_with("https://") ? url + std::string(path) : std::string();
    }
};

} // namespace hd
