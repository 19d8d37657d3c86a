/*
 * Loads, judges and makes the server's certificate with OpenSSL. Both factories start from a pair
 * of paths and ask `isValidFor`; `supplied` throws when the answer is no, while `generated` writes
 * a new pair over the old one. The object keeps the paths alone, so each question reads the files
 * afresh. OpenSSL objects live in handles that free them, also when `check` throws midway.
 */
#include "server/host/Certificate.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "server/common/Files.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace hd::server {

namespace {

using Bio = Handle<BIO, BIO_free>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;
using X509Handle = Handle<X509, X509_free>;

constexpr int VALID_DAYS = 3650;
// One bit short of 16 bytes, so the number stays positive in its encoding without an extra byte.
// `BN_RAND_TOP_ONE` sets the highest of these bits, so it is never zero.
constexpr int SERIAL_BITS = 127;

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate.");
}

X509Handle readCertificate(const std::filesystem::path& file) {
    const Bio source(BIO_new_file(file.c_str(), "r"));
    // A file that cannot be opened and one that holds no certificate both give an empty handle,
    // which callers must test.
    return X509Handle(source ? PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr) : nullptr);
}

Key readKey(const std::filesystem::path& file) {
    const Bio source(BIO_new_file(file.c_str(), "r"));
    return Key(source ? PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::string pemText(auto write) {
    const Bio memory(BIO_new(BIO_s_mem()));
    check(write(memory.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The pointer leads into the memory of the BIO, so the text is copied out before `memory` is
    // freed.
    return {text, static_cast<std::size_t>(size)};
}

std::string pemOf(X509* certificate) {
    return pemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

std::string pemOf(EVP_PKEY* key) {
    // No cipher is given, so the key is written unencrypted, and the file's permissions are what
    // guards it.
    return pemText([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

void addExtension(X509* certificate, int kind, const std::string& value) {
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // OpenSSL adds a copy, so the handle still owns and frees the extension. The -1 puts it last.
    check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

// An XMPP client looks for its domain among the DNS names, even when that is an IP address.
std::string alternativeNames(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 ? fmt::format("DNS:{0},IP:{0}", host) : "DNS:" + host;
}

} // namespace

Certificate::Certificate(const std::filesystem::path& file, const std::filesystem::path& keyFile)
    : file_(std::filesystem::absolute(file)), keyFile_(std::filesystem::absolute(keyFile)) {}

Certificate Certificate::supplied(const std::filesystem::path& file, const std::filesystem::path& keyFile,
                                  const std::string& host) {
    Certificate certificate(file, keyFile);
    if (!certificate.isValidFor(host))
        throw std::runtime_error(fmt::format("{} is not a current certificate for {} with the key in {}.",
                                             file.string(), host, keyFile.string()));
    return certificate;
}

Certificate Certificate::generated(const std::filesystem::path& folder, const std::string& host) {
    Certificate certificate(folder / "certificate.pem", folder / "key.pem");
    if (!certificate.isValidFor(host)) {
        // On a first start there is no file, and so no player who trusts an older certificate:
        // nothing to warn about.
        if (std::filesystem::exists(certificate.file()))
            logWarning("Making a new certificate for {}: players need the new connect.env.", host);
        certificate.generate(host);
    }
    return certificate;
}

std::string Certificate::trustAnchor() const {
    const X509Handle certificate = readCertificate(file_);
    // With 1 as its second argument the call verifies the signature too, not just that issuer and
    // subject match. A certificate that cannot be read also gives the empty text.
    return certificate && X509_self_signed(certificate.get(), 1) == 1 ? pemOf(certificate.get()) : "";
}

bool Certificate::isValidFor(const std::string& host) const {
    const X509Handle certificate = readCertificate(file_);
    const Key key = readKey(keyFile_);
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr) == 1 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

// Everything that the certificate states must be set before `X509_sign`, since the signature
// covers it all.
void Certificate::generate(const std::string& host) const {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const X509Handle holder(X509_new());
    const Handle<BIGNUM, BN_free> serial(BN_new());
    check(key && holder && serial && BN_rand(serial.get(), SERIAL_BITS, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1);

    X509* const certificate = holder.get();
    // Extensions, which carry the host's names, exist only from version 3 on.
    X509_set_version(certificate, X509_VERSION_3);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate));
    X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr); // for players whose clocks are slow
    // Without a base time the days count from now, so the certificate lasts 3650 days, about ten
    // years.
    X509_time_adj_ex(X509_getm_notAfter(certificate), VALID_DAYS, 0, nullptr);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Hauntdash"), -1, -1, 0);
    // The issuer is a copy of the subject, so the name must be complete by now. That the two are
    // equal is what lets `trustAnchor` see the certificate as self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    addExtension(certificate, NID_subject_alt_name, alternativeNames(host));
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    check(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    // If the process stops between the two writes, the new key does not fit the old certificate;
    // `isValidFor` then fails, and the next start makes a fresh pair.
    writeFile(keyFile_, pemOf(key.get()), Durability::Flushed);
    writeFile(file_, pemOf(certificate), Durability::Flushed);
}

} // namespace hd::server
