#include "server/chat/Prosody.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "server/host/ChildProcess.h"

#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>

namespace hd::server {

namespace {

constexpr char CONFIGURATION_NAME[] = "prosody.cfg.lua";
constexpr auto PAUSE_BEFORE_RESTART = 2s;

constexpr std::pair<std::string_view, std::string_view> FILES[]{
    {
        CONFIGURATION_NAME,
#include "server/chat/prosody.cfg.lua.inc"
    },
    {
        "mod_hauntdash.lua",
#include "server/chat/mod_hauntdash.lua.inc"
    },
    {
        "mod_auth_hauntdash.lua",
#include "server/chat/mod_auth_hauntdash.lua.inc"
    },
    {
        "mod_hauntdash_rooms.lua",
#include "server/chat/mod_hauntdash_rooms.lua.inc"
    },
};

/// Empty when it is nowhere on the search path.
std::string findProgram() {
    const char* const searchPath = std::getenv("PATH");
    for (const std::filesystem::path folder : split(searchPath ? searchPath : "/usr/bin", ':')) {
        if (const auto program = folder / "prosody"; folder.is_absolute() && access(program.c_str(), X_OK) == 0)
            return program;
    }
    return {};
}

} // namespace

bool Prosody::isInstalled() {
    return !findProgram().empty();
}

Prosody::Prosody(const Settings& settings, EventLoop& loop, Oracle oracle)
    : folder_(settings.folder), environment_{"HAUNTDASH_CHAT_FOLDER=" + settings.folder.string(),
                                             "HAUNTDASH_CHAT_HOST=" + settings.host,
                                             "HAUNTDASH_CHAT_INTERFACE=" + settings.interface,
                                             "HAUNTDASH_CHAT_PORT=" + std::to_string(settings.port),
                                             "HAUNTDASH_CHAT_CERTIFICATE=" + settings.certificate.file().string(),
                                             "HAUNTDASH_CHAT_KEY=" + settings.certificate.keyFile().string()},
      loop_(loop), oracle_(std::move(oracle)) {
    std::filesystem::create_directories(folder_);
    for (const auto& [name, content] : FILES)
        writeFile(folder_ / name, content, Durability::Cached);
    thread_ = std::jthread([this](const std::stop_token& stop) { supervise(stop); });
}

void Prosody::supervise(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        try {
            runOnce(stop);
        } catch (const std::system_error& error) {
            logError("{}", error.what());
        }
        if (!stop.stop_requested())
            logError(
                "The chat server has ended and will be started again. See its log in {}, or set SPDLOG_LEVEL=debug.",
                folder_.string());
        std::condition_variable_any().wait_for(lock, stop, PAUSE_BEFORE_RESTART, [] { return false; });
    }
}

void Prosody::runOnce(const std::stop_token& stop) {
    const auto child = std::make_shared<ChildProcess>(
        std::vector<std::string>{findProgram(), "-F", "--config", folder_ / CONFIGURATION_NAME}, environment_);
    // Prosody holds nothing that needs saving, and might be waiting for a reply that will no longer come.
    const std::stop_callback end(stop, [&] { child->signal(SIGKILL); });

    while (const auto line = child->readLine()) {
        const auto question = Value::fromJson(*line);
        if (!question || !question->isMap()) {
            logDebug("Prosody: {}", *line);
            continue;
        }
        loop_.post([this, child, question] {
            oracle_(*question, [child](const Value& answer) { child->writeLine(answer.toJson()); });
        });
    }
}

} // namespace hd::server
