/*
 * Writes the chat server's files, keeps it running as a child process and carries its modules'
 * questions to the oracle. A supervising thread calls runOnce() again and again; each run makes a
 * new socket and child and reads the child's output until that ends, while a second thread serves
 * the link. Questions come as lines of JSON, are handed to the event loop and are answered on the
 * link that they came by. When the link fails the child is killed, and when the child's output
 * ends the link's thread is stopped.
 */
#include "server/chat/Prosody.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"
#include "server/host/ChildProcess.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <system_error>

namespace hd::server {

namespace {

constexpr char CONFIGURATION_NAME[] = "prosody.cfg.lua";
constexpr char LINK_NAME[] = "server.socket";
constexpr auto PAUSE_BEFORE_RESTART = 2s;
/// For Prosody to start and load our modules, on a machine that may be busy.
constexpr auto PATIENCE_FOR_LINK = 60s;
/// How often a thread that waits on a socket sees whether it should stop.
constexpr int POLL_INTERVAL_MS = 250;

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
    {
        "mod_hauntdash_door.lua",
#include "server/chat/mod_hauntdash_door.lua.inc"
    },
};

/// Empty when it is nowhere on the search path.
std::string findProgram() {
    const char* const searchPath = std::getenv("PATH");
    for (const std::filesystem::path folder : split(searchPath ? searchPath : "/usr/bin", ':')) {
        // Relative entries of the search path are skipped, so the program found does not depend on
        // the current folder.
        if (const auto program = folder / "prosody"; folder.is_absolute() && access(program.c_str(), X_OK) == 0)
            return program;
    }
    return {};
}

sockaddr_un addressOf(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The path needs room for a closing zero: where sun_path has 108 bytes, 107 still fit. copy()
    // writes no zero, so it comes from the empty initializer above.
    if (path.native().size() >= sizeof(address.sun_path))
        throw std::runtime_error(
            fmt::format("The chat cannot reach the server through {}, whose path is longer than {} "
                        "bytes.",
                        path.string(), sizeof(address.sun_path) - 1));
    path.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    return address;
}

/// Only the owner of the folder may connect, which the umask ensures.
Descriptor listenAt(const std::filesystem::path& path) {
    // Comes first, so that a path that is too long throws before anything is removed.
    const sockaddr_un address = addressOf(path);
    // bind() fails when the file exists, and a socket's file stays behind after an earlier run.
    std::filesystem::remove(path);
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0), "make the chat's socket");
    if (bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener.get(), 1) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen at " + path.string());
    return listener;
}

// False means that a stop was requested. poll() gives 0 only when the interval passes, so true
// covers errors and hang-ups as well, which the caller's next read or accept then meets.
bool waitToRead(int descriptor, const std::stop_token& stop) {
    pollfd readable{.fd = descriptor, .events = POLLIN};
    while (!stop.stop_requested()) {
        if (TEMP_FAILURE_RETRY(poll(&readable, 1, POLL_INTERVAL_MS)) != 0)
            return true;
    }
    return false;
}

/// The connection of that process alone: it is the one that we have started.
std::shared_ptr<const Descriptor> acceptFrom(const Descriptor& listener, pid_t process, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE_FOR_LINK;
    while (std::chrono::steady_clock::now() < deadline && waitToRead(listener.get(), stop)) {
        const int accepted = TEMP_FAILURE_RETRY(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (accepted < 0)
            continue;
        auto link = std::make_shared<const Descriptor>(accepted, "accept the chat's link");
        ucred peer{};
        socklen_t size = sizeof(peer);
        // The kernel supplies the peer's process id, so the other end cannot simply claim it. A
        // connection from another process is closed when link goes out of scope, and the wait goes
        // on.
        if (getsockopt(accepted, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid == process)
            return link;
        logError("Process {} has tried to speak for the chat server.", peer.pid);
    }
    return nullptr;
}

} // namespace

Prosody::LinkFolder::LinkFolder(const std::filesystem::path& preferred) : path_(preferred) {
    // The same limit as in addressOf(), measured with the socket's name included, since that is
    // the path to be bound.
    if ((preferred / LINK_NAME).native().size() < sizeof(sockaddr_un::sun_path))
        return;
    // mkdtemp makes it for its owner alone, as the umask does the chat's own folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "hauntdash-chat-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the name of the folder that was
    // made.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "Cannot make a folder for the chat's socket");
    path_ = pattern;
    temporary_ = true;
}

Prosody::LinkFolder::~LinkFolder() {
    if (!temporary_)
        return;
    // Only a folder made here is removed, never the given one. The error code keeps remove_all
    // from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool Prosody::isInstalled() {
    return !findProgram().empty();
}

Prosody::Prosody(const Settings& settings, EventLoop& loop, Oracle oracle)
    : folder_(settings.folder), linkFolder_(settings.folder), linkPath_(linkFolder_.path() / LINK_NAME),
      environment_{"HAUNTDASH_CHAT_FOLDER=" + settings.folder.string(),
                   "HAUNTDASH_CHAT_LINK=" + linkPath_.string(),
                   "HAUNTDASH_CHAT_HOST=" + settings.host,
                   "HAUNTDASH_CHAT_INTERFACE=" + settings.interface,
                   "HAUNTDASH_CHAT_PORT=" + std::to_string(settings.port),
                   "HAUNTDASH_CHAT_CERTIFICATE=" + settings.certificate.file().string(),
                   "HAUNTDASH_CHAT_KEY=" + settings.certificate.keyFile().string(),
                   "HAUNTDASH_CHAT_DOOR_KEY=" + settings.doorKey},
      loop_(loop), oracle_(std::move(oracle)) {
    // Called for its exception alone: a path that is too long is thus reported to whoever
    // constructs the object, not on the supervising thread.
    addressOf(linkPath_);
    std::filesystem::create_directories(folder_);
    for (const auto& [name, content] : FILES)
        writeFile(folder_ / name, content, Durability::Cached);
    // Started last, since the thread uses the files and the other members. It is also the last
    // member declared, so it is stopped and joined before the others are destroyed.
    thread_ = std::jthread([this](const std::stop_token& stop) { supervise(stop); });
}

void Prosody::supervise(const std::stop_token& stop) {
    // Guards no data: the wait below needs a lock. That wait, unlike a plain sleep, ends early
    // when a stop is requested, and its constant false keeps chance wake-ups from shortening the
    // pause.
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
    // Listens before the child starts, so the socket is there however early the modules connect.
    const Descriptor listener = listenAt(linkPath_);
    ChildProcess child({findProgram(), "-F", "--config", folder_ / CONFIGURATION_NAME}, environment_);
    // Prosody holds nothing that needs saving, and might be waiting for a reply that will no longer come.
    const std::stop_callback end(stop, [&] { child.signal(SIGKILL); });
    // Declared after the listener and the child, so it is destroyed first: once the output ends,
    // its destructor stops and joins the thread while both still exist.
    const std::jthread link([&](const std::stop_token& linkStop) { serveLink(linkStop, listener, child); });

    // Our modules speak through the link. What comes here is Prosody's own, such as its complaints at start.
    while (const auto line = child.readLine())
        logDebug("Prosody: {}", *line);
}

void Prosody::serveLink(const std::stop_token& stop, const Descriptor& listener, const ChildProcess& child) {
    try {
        if (const auto link = acceptFrom(listener, child.id(), stop)) {
            std::string unread;
            std::array<char, 16 * 1024> bytes{};
            while (waitToRead(link->get(), stop)) {
                const ssize_t count = TEMP_FAILURE_RETRY(read(link->get(), bytes.data(), bytes.size()));
                if (count <= 0)
                    break;
                // A read may end within a line, so the rest waits in unread. After one whole line
                // and the start of a second, the first is answered and the second stays until its
                // line break arrives.
                unread.append(bytes.data(), static_cast<std::size_t>(count));
                for (std::size_t end = 0; (end = unread.find('\n')) != unread.npos; unread.erase(0, end + 1))
                    answer(link, unread.substr(0, end));
            }
        }
    } catch (const std::system_error& error) {
        // An exception that left the thread's function would end the whole server, so it is logged
        // here and the run ends instead.
        logError("{}", error.what());
    }
    // A chat server that cannot ask us who may log in is of no use, and is started again.
    child.signal(SIGKILL);
}

void Prosody::answer(const std::shared_ptr<const Descriptor>& link, const std::string& line) {
    const auto question = Value::fromJson(line);
    if (!question || !question->isMap())
        return logError("The chat server has asked something strange: {}", line);
    // This runs on the link's thread, while the oracle must be called on the event loop. The
    // shared link keeps the descriptor open for a late reply, even after serveLink() has returned.
    loop_.post([this, link, question] {
        // The id is kept with each reply, since replies may overtake one another and the modules
        // match them by it.
        oracle_(*question, [link, id = (*question)["id"]](const Value& answer) {
            Value numbered = answer;
            link->write(numbered.set("id", id).toJson() + '\n');
        });
    });
}

} // namespace hd::server
