/*
 * Makes a server's folder ready, takes its ports and writes the file that tells players how to
 * connect. The constructor's steps run in the order in which Site.h declares the members: the
 * folder is locked first, so that one process alone reads or makes the keys and the certificate,
 * and the ports are taken after that. The URL and the settings come last, since they need the
 * numbers that the ports really got. A step that fails throws, and what was made before it is let
 * go.
 */
#include "server/host/Site.h"

#include "platform/core/Codecs.h"
#include "server/common/DevicePasses.h"
#include "server/common/Fields.h"
#include "server/common/Refusal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <thread>

namespace hd::server {

namespace {

constexpr std::string_view LOGIN_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
/// A server that has just been told to stop lets go of the folder within this time.
constexpr auto PATIENCE_FOR_FOLDER = 200ms;

// The lock lasts as long as its descriptor is open, hence O_CLOEXEC: a program started by the
// server would otherwise keep the folder locked after the server has ended.
Descriptor lockFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Descriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "open " + folder.string());
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE_FOR_FOLDER;
    // Tried every 10 ms, since a flock that blocks knows no deadline.
    while (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw FolderInUse(fmt::format("Another server is running in {}.", folder.string()));
        std::this_thread::sleep_for(10ms);
    }
    return lock;
}

// New keys are written and then read back, so they pass the same checks as stored ones.
Keys loadKeys(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        const Value fresh = Value::map({{"apiKey", makeSecret(64)},
                                        {"secretKey", makeSecret(64)},
                                        {"makerUser", makeSecret(8, LOGIN_ALPHABET)},
                                        {"makerPassword", makeSecret(9, LOGIN_ALPHABET)},
                                        {"devicePassKey", makeSecret(64)}});
        writeFile(file, fresh.toJson() + '\n', Durability::Flushed);
    }
    try {
        Value stored = Value::fromJson(readFile(file).value_or("")).value_or(Value());
        if (stored.isMap() && stored["devicePassKey"].isNull()) {
            // The folder of an older server: its players' keys stay as they are.
            stored.set("devicePassKey", makeSecret(64));
            writeFile(file, stored.toJson() + '\n', Durability::Flushed);
        }
        const Fields keys(std::move(stored));
        Keys loaded{keys.text("apiKey"), keys.text("secretKey"), keys.text("makerUser"), keys.text("makerPassword"),
                    keys.text("devicePassKey")};
        // A key that the seal cannot take would make every pass easy to forge.
        if (const auto fault = DevicePasses::faultOf(loaded.devicePassKey))
            throw Refusal(BAD_KEY, *fault + " Remove it, and a new one is made, which ends every device's pass.");
        return loaded;
    } catch (const Refusal& fault) {
        throw std::runtime_error(fmt::format("{} is damaged: {}", file.string(), fault.what()));
    }
}

Certificate chooseCertificate(const Options& options) {
    // The command line takes a certificate only together with its key, so one test is enough.
    if (options.certificateFile.empty())
        return Certificate::generated(options.folder, options.host);
    return Certificate::supplied(options.certificateFile, options.keyFile, options.host);
}

/// Quotes a path, if need be, so that a shell can read the settings too.
std::string forShell(const std::string& path) {
    if (percentEncode(path, "/") == path)
        return path;
    // A quote cannot stand inside single quotes, so each one closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    return fmt::format("'{}'", fmt::join(split(path, '\''), R"('\'')"));
}

} // namespace

// The chat port's number is copied because releaseChatPort() moves the port away, while chatPort()
// must still answer.
Site::Site(const Options& options)
    : lock_(lockFolder(options.folder)), keys_(loadKeys(options.folder / "keys.json")),
      certificate_(chooseCertificate(options)), port_(options.interface(), options.port),
      chatPort_(options.interface(), options.chatPort), chatPortNumber_(chatPort_.number()),
      url_(fmt::format("https://{}:{}", options.host, port_.number())) {
    // Listening comes before the settings, so whoever reads them can connect at once and wait in
    // the system's queue.
    port_.listen();
    writeSettings(options);
}

void Site::writeSettings(const Options& options) const {
    const std::string trustAnchor = certificate_.trustAnchor();
    const std::pair<std::string_view, std::string> settings[]{
        {"SERVER_URL", url_},
        {"API_KEY", keys_.apiKey},
        {"SECRET_KEY", keys_.secretKey},
        {"MAKER_USER", keys_.makerUser},
        {"MAKER_PASSWORD", keys_.makerPassword},
        {"CHAT_HOST", options.host},
        {"CHAT_PORT", std::to_string(chatPort())},
        {"CA_FILE", trustAnchor.empty() ? "" : forShell(certificate_.file())},
        {"CERTIFICATE", toBase64(trustAnchor)},
    };
    std::string text = "# To play on this server: ./play --connect connect.env\n";
    for (const auto& [name, value] : settings)
        text += fmt::format("HAUNTDASH_{}={}\n", name, value);
    // Written anew at each start, so unlike the keys it need not outlast a crash.
    writeFile(settingsFile(options.folder), text, Durability::Cached);
}

} // namespace hd::server
