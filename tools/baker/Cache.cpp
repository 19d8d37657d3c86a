#include "baker/Cache.h"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace hd::baker {

using namespace std::chrono_literals;

namespace {

constexpr std::uintmax_t SIZE_LIMIT = 512 << 20;
/// Whatever was used this recently may belong to a bake that is still running.
constexpr auto GRACE = 30min;

} // namespace

std::string digest(std::string_view bytes) {
    std::array<unsigned char, 20> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    std::array<char, 2 * hash.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), hash.data(), hash.size());
}

Cache::Cache(const std::vector<fs::path>& candidates) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
    const auto usable = std::ranges::find_if(candidates, [](const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        return !error && access(folder.c_str(), W_OK) == 0;
    });
    if (usable == candidates.end())
        throw std::runtime_error("no folder for the cache can be written to");
    folder_ = *usable;
}

bool Cache::holds(const std::string& key) const {
    // Renewing the time of the file both proves that it is there and protects it from pruning.
    std::error_code error;
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now(), error);
    // A power cut can leave an empty file where a result was being stored.
    return !error && !fs::is_empty(folder_ / key);
}

std::optional<std::string> Cache::find(const std::string& key) const {
    return holds(key) ? std::optional(readFile(folder_ / key)) : std::nullopt;
}

void Cache::store(const std::string& key, std::string_view bytes) const {
    writeFile(folder_ / key, bytes);
}

std::string Cache::keep(std::string_view bytes) const {
    std::string key = digest(bytes);
    if (!holds(key))
        store(key, bytes);
    return key;
}

std::string Cache::findOrMake(const std::string& key, const std::function<std::string()>& make) const {
    const FileLock turn = lock(key);
    if (auto found = find(key))
        return *std::move(found);
    std::string made = make();
    store(key, made);
    return made;
}

FileLock Cache::lock(const std::string& key) const {
    return FileLock(folder_ / (key + ".lock"));
}

void Cache::prune() const {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    // Another bake may be pruning too, so a file that has vanished is no error.
    std::error_code vanished;
    std::vector<Entry> entries;
    for (const auto& file : fs::directory_iterator(folder_)) {
        Entry entry{file.last_write_time(vanished), file.file_size(vanished), file.path()};
        if (!vanished)
            entries.push_back(std::move(entry));
    }
    std::ranges::sort(entries, std::greater(), &Entry::used);

    std::uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        if (total > SIZE_LIMIT && entry.used < fs::file_time_type::clock::now() - GRACE)
            fs::remove(entry.path, vanished);
    }
}

} // namespace hd::baker
