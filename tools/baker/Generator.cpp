/*
 * Runs a Python script that writes SVG files, and remembers what it read and wrote. The cache is
 * used in two steps: inputsKey_ leads to the list of files read last time, and that list with the
 * present contents of those files gives resultKey(), which leads to the picture names and document
 * keys. documents() follows this chain with recall() and turns to run() when a link is missing.
 */
#include "baker/Generator.h"

#include "baker/Handles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ranges>
#include <sstream>

namespace hd::baker {

namespace {

/// Runs a generator as `python3 SCRIPT OUT` would, and then lists the files of the art folder that it read.
constexpr const char* LAUNCHER = R"(
import os, runpy, sys
art, script, out = sys.argv[1:]
opened = {script}
sys.addaudithook(lambda event, details: event == "open" and opened.add(str(details[0])))
sys.argv[:] = script, out
sys.path[:1] = os.path.dirname(script), art
try:
    runpy.run_path(script, run_name="__main__")
finally:
    opened.update(getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    files = {os.path.abspath(path) for path in opened if os.path.isfile(path) and not path.endswith(".pyc")}
    with open(os.path.join(out, "inputs"), "w") as listing:
        listing.write("\n".join(sorted(os.path.relpath(path, art) for path in files if path.startswith(art))))
)";

void launch(const fs::path& art, const fs::path& script, const fs::path& out) {
    // A fixed hash seed keeps the order of Python's sets, and so the pictures, the same from run to run.
    const char* arguments[] = {"env",    "PYTHONHASHSEED=0", "python3",      "-B",        "-c",
                               LAUNCHER, art.c_str(),        script.c_str(), out.c_str(), nullptr};
    GlibError error;
    char* printed = nullptr;
    int status = 0;
    // Success here only means that the program was started and waited for; the script's own
    // failure shows in `status`. Only the error output is captured, while ordinary output goes
    // where the baker's goes.
    if (!g_spawn_sync(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                      &printed, &status, error.out()))
        error.raise();
    const Handle<char, g_free> complaints(printed);
    if (status != 0)
        throw std::runtime_error(fmt::format("{}: the generator failed\n{}", script.string(), complaints.get()));
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        all.push_back(line);
    return all;
}

} // namespace

Generator::Generator(fs::path script, fs::path art, const Cache& cache)
    : script_(std::move(script)), art_(std::move(art)), cache_(cache),
      inputsKey_(digest(fmt::format("inputs of {} {}", script_.lexically_relative(art_).string(), readFile(script_)))) {
}

Generator::Documents Generator::documents() const {
    // Held through both recall() and run(), so a second bake waits here and then finds the first
    // one's result.
    const FileLock turn = cache_.lock(inputsKey_);
    auto known = recall();
    return known ? *std::move(known) : run();
}

std::optional<Generator::Documents> Generator::recall() const {
    const auto inputs = cache_.find(inputsKey_);
    const auto result = inputs ? cache_.find(resultKey(*inputs)) : std::nullopt;
    if (!result)
        return std::nullopt;
    Documents documents = nlohmann::json::parse(*result);
    // The documents are cache entries of their own and may have been pruned while the result
    // stayed. One missing document means a new run; asking also renews those that are present.
    if (!std::ranges::all_of(documents | std::views::values, [this](const auto& key) { return cache_.holds(key); }))
        return std::nullopt;
    return documents;
}

Generator::Documents Generator::run() const {
    const ScratchFolder out;
    // Taken before the launch, so that a source saved while the script runs counts as too new
    // below.
    const auto started = fs::file_time_type::clock::now();
    launch(art_, script_, out.path());
    Documents documents;
    for (const fs::path& file : listFiles(out.path(), ".svg"))
        documents[file.stem()] = cache_.keep(readFile(file));
    if (documents.empty())
        throw std::runtime_error(script_.string() + ": the generator wrote no picture (a module's name begins with _)");

    // What was made while a source was being edited may be of either version, and is not remembered.
    const std::string inputs = readFile(out.path() / "inputs");
    const std::string key = resultKey(inputs);
    // With a start at 12:00:05, a source saved at 12:00:06 keeps the result from being stored. The
    // pictures are still returned for this bake, and the next one runs the script again.
    if (std::ranges::all_of(lines(inputs), [&](auto& file) { return fs::last_write_time(art_ / file) < started; })) {
        cache_.store(inputsKey_, inputs);
        cache_.store(key, nlohmann::json(documents).dump());
    }
    return documents;
}

std::string Generator::resultKey(const std::string& inputs) const {
    std::string state = inputsKey_;
    for (const std::string& file : lines(inputs))
        state += file + (fs::is_regular_file(art_ / file) ? digest(readFile(art_ / file)) : "missing");
    return digest(state);
}

} // namespace hd::baker
