/*
 * Turns every call into one line of JSON written to a child process and one line read back, while
 * both of the child's connections run through relays. The relays are built before the process,
 * because their ports go into the environment that it is launched with. Moves that must wait share
 * one loop, which repeats a question until the answer is yes or PATIENCE has run out. Orders and
 * replies are matched by nothing but their sequence, so only one thread at a time may ask.
 */
#include "support/remote/RemoteGame.h"

#include <csignal>
#include <thread>

namespace hd {
namespace {

/// Only a failing test waits this long, so it can allow for a very busy machine.
constexpr Milliseconds PATIENCE = 90s;
constexpr Milliseconds POLL_INTERVAL = 25ms;

std::vector<std::string> environmentFor(const TestServer& server, const Relay& web, const Relay& chat) {
    // The two assignments replace any entries of these names among the server's settings.
    // Otherwise the child would connect past the relays, and breaking the network would have no
    // effect on it.
    std::map<std::string, std::string> settings = server.settings();
    settings["HAUNTDASH_SERVER_URL"] = fmt::format("https://127.0.0.1:{}", web.port());
    settings["HAUNTDASH_CHAT_PORT"] = std::to_string(chat.port());
    std::vector<std::string> environment;
    for (const auto& [name, value] : settings)
        environment.push_back(name + "=" + value);
    return environment;
}

} // namespace

RemoteGame::RemoteGame(const TestServer& server, std::string name, const Value& options)
    : name_(std::move(name)), webRelay_(server.port()), chatRelay_(server.chatPort()),
      process_({PUPPET_PROGRAM, name_, options.toJson()}, environmentFor(server, webRelay_, chatRelay_)) {}

RemoteGame::RemoteGame(const TestServer& server, std::string name, const std::filesystem::path& dataDirectory)
    : name_(std::move(name)), webRelay_(server.port()), chatRelay_(server.chatPort()),
      process_({PUPPET_PROGRAM, name_, "{}", dataDirectory.string()}, environmentFor(server, webRelay_, chatRelay_)) {}

void RemoteGame::tap(const std::string& nameOrText, Where where) {
    retry([&] { return tryTap(nameOrText); }, where);
}

void RemoteGame::swipe(const std::string& nameOrText, Where where) {
    retry([&] { return ask("swipe", nameOrText) == true; }, where);
}

void RemoteGame::enter(const std::string& input, const std::string& text, Where where) {
    tap(input, where);
    ask("type", text);
}

void RemoteGame::plan(const std::vector<std::vector<Grab>>& rounds) {
    Value plan = Value::list();
    for (const std::vector<Grab>& round : rounds) {
        Value grabs = Value::list();
        for (const auto& [player, miss, after, repeats] : round)
            grabs.push(
                Value::map({{"player", player}, {"miss", miss}, {"after", after.count()}, {"repeats", repeats}}));
        plan.push(grabs);
    }
    ask("plan", plan);
}

void RemoteGame::await(const std::string& nameOrText, Where where) {
    retry([&] { return shows(nameOrText); }, where);
}

void RemoteGame::awaitState(const std::function<bool(const Value&)>& condition, Where where) {
    retry([&] { return condition(state()); }, where);
}

void RemoteGame::setNetwork(Relay::State state) {
    webRelay_.set(state);
    chatRelay_.set(state);
}

void RemoteGame::freeze(Seconds time) {
    process_.signal(SIGSTOP);
    std::this_thread::sleep_for(time);
    // The process has to run again before it is told of the leap, since `ask` waits for a reply
    // that a stopped process cannot give.
    process_.signal(SIGCONT);
    ask("leap", time.count());
}

bool RemoteGame::quit() {
    process_.writeLine("");
    return process_.wait() == 0;
}

void RemoteGame::crash() {
    process_.signal(SIGKILL);
    process_.wait();
}

Value RemoteGame::ask(std::string_view verb, Value argument) {
    process_.writeLine(Value::list({verb, std::move(argument)}).toJson());
    // No line in time becomes an empty text, which is not valid JSON, so silence and a garbled
    // answer end in the same exception.
    const auto reply = Value::fromJson(process_.readLine(PATIENCE).value_or(""));
    if (!reply)
        throw std::runtime_error(fmt::format("{}'s game has not answered \"{}\".", name_, verb));
    return *reply;
}

void RemoteGame::retry(const std::function<bool()>& attempt, const Where& where) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!attempt()) {
        // The deadline is looked at only after a failed attempt, so there is always at least one,
        // and one that succeeds late still counts.
        if (std::chrono::steady_clock::now() > deadline) {
            // The picture and the state both come from the child, so they have to be asked for
            // before the exception gives up on it.
            saveScreenshot("stuck-" + name_);
            throw std::runtime_error(
                fmt::format("{}:{}: {} waited in vain. {}", where.file_name(), where.line(), name_, state().toJson()));
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

} // namespace hd
