#pragma once

#include <filesystem>
#include <string>

namespace hd::server {

/// The server's TLS certificate and its private key, as PEM files.
class Certificate {
public:
    /// The host's own. Throws unless the key is the certificate's and the certificate names the host.
    static Certificate supplied(const std::filesystem::path& file, const std::filesystem::path& keyFile,
                                const std::string& host);
    /// The self-signed one in the folder, made anew when it is missing, has expired or does not name the host.
    static Certificate generated(const std::filesystem::path& folder, const std::string& host);

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& keyFile() const { return keyFile_; }
    /// The PEM text that players must be told to trust; empty when an authority vouches for the certificate.
    std::string trustAnchor() const;

private:
    Certificate(const std::filesystem::path& file, const std::filesystem::path& keyFile);

    bool isValidFor(const std::string& host) const;
    void generate(const std::string& host) const;

    std::filesystem::path file_;
    std::filesystem::path keyFile_;
};

} // namespace hd::server
