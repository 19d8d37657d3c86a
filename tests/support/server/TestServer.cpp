/*
 * Runs the server program as a child process over a temporary folder that outlives each run, so a
 * stopped or crashed server can start again on the same data. start() builds the command line,
 * waits for the line that announces the address, then reads the settings from the folder. The
 * ports found there go into the next command line, so a restart asks for the same ones. stop()
 * demands exit status 0, while crash() merely drops the process object.
 */
#include "support/server/TestServer.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "server/host/ChildProcess.h"

#include <csignal>
#include <cstdlib>

namespace hd {

namespace {

constexpr auto PATIENCE = 60s;

} // namespace

TestServer::TestServer(ServerOptions options)
    : options_(std::move(options)),
      folder_(std::filesystem::temp_directory_path() / ("hauntdash-" + makeUuid() + options_.folderSuffix)) {
    // Parsing the system's roots for every connection takes seconds of its time limit under the sanitizers.
    setenv("SSL_CERT_FILE", "/dev/null", 1);
    try {
        start();
    } catch (const std::exception&) {
        // No destructor runs for an object whose constructor has thrown, so the process and the
        // folder are cleared away here.
        crash();
        std::filesystem::remove_all(folder_);
        throw;
    }
}

TestServer::~TestServer() {
    try {
        stop();
    } catch (const std::exception& error) {
        // An exception must not leave a destructor, so a failed stop ends the whole test program.
        // The folder is kept, as its removal below is not reached.
        logError("{} Its data is left in {}.", error.what(), folder_.string());
        std::abort();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

int TestServer::processId() const {
    return process_->id();
}

void TestServer::configure(const std::string& fileName, const std::string& content) const {
    server::writeFile(folder_ / fileName, content, server::Durability::Cached);
}

void TestServer::stop() {
    // Moving the pointer out empties process_ even if the throw below is taken, so a second
    // stop(), such as the destructor's, does nothing.
    if (const auto process = std::move(process_)) {
        process->signal(SIGTERM);
        if (const int status = process->wait(); status != 0)
            throw std::runtime_error(fmt::format("The server ended with status {}.", status));
    }
}

void TestServer::crash() {
    process_.reset();
}

void TestServer::start() {
    // Both ports are 0 on the first start, and later starts pass the numbers that readSettings()
    // has stored.
    std::vector<std::string> command{SERVER_PROGRAM,
                                     "--dir=" + folder_.string(),
                                     fmt::format("--port={}", port_),
                                     fmt::format("--chat-port={}", chatPort_),
                                     fmt::format("--round-seconds={}", options_.roundTime.count()),
                                     fmt::format("--pause-seconds={}", options_.pauseTime.count()),
                                     fmt::format("--recovery-seconds={}", options_.recoveryTime.count()),
                                     fmt::format("--idle-seconds={}", options_.idleTime.count())};
    if (!options_.chat)
        command.emplace_back("--no-chat");
    command.insert(command.end(), options_.arguments.begin(), options_.arguments.end());

    process_ = std::make_unique<server::ChildProcess>(command);
    // The time limit applies to each line anew, not to the start as a whole.
    while (const auto line = process_->readLine(PATIENCE)) {
        if (line->starts_with("Serving at "))
            return readSettings();
    }
    throw std::runtime_error("The server has not started.");
}

void TestServer::readSettings() {
    const std::string text = server::readFile(folder_ / "connect.env").value();
    for (const std::string_view line : split(text, '\n')) {
        if (const std::size_t equals = line.find('='); line.starts_with("HAUNTDASH_"))
            settings_[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
    // A quoted path loses its first and last character, so 'a b' in quotes becomes a b.
    if (std::string& path = settings_["HAUNTDASH_CA_FILE"]; path.starts_with('\''))
        path = path.substr(1, path.size() - 2);
    // The port is what follows the last colon: a URL that ends in ":8443" gives 8443.
    port_ = parseInt(split(setting("HAUNTDASH_SERVER_URL"), ':').back()).value();
    chatPort_ = parseInt(setting("HAUNTDASH_CHAT_PORT")).value();
}

} // namespace hd
