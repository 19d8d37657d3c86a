/*
 * Keeps each key's encoded value in a file that is never written in place: the new bytes go to a
 * draft, are synced, and take the file's name by a rename. Two or more changed values are first
 * put together in a journal, then written key by key, and the journal is removed last, so that
 * recover can play a broken-off batch again. The steps of a write ask DiskSteps first, whose
 * process-wide counters can have them skipped or refused.
 */
#include "platform/core/ValueFolder.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

namespace hd {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view COPY = ".last";
constexpr std::string_view DRAFT = ".new";

// A limit, not a countdown: it stays as set while stepsTaken climbs towards it.
std::atomic<int> stepsLeft{0};
std::atomic<int> stepsTaken{0};
std::atomic<bool> counting{false};
std::atomic<bool> full{false};

/// Makes one step of a write, unless the disk's life has ended.
template <typename Action>
void take(DiskSteps::Kind kind, Action&& action) {
    if (!DiskSteps::mayTake(kind))
        return;
    action();
    DiskSteps::took(kind);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : path_(path), number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        check(number_ >= 0);
    }
    ~Descriptor() { ::close(number_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view bytes) const {
        // The system may take fewer bytes than offered: of ten, four may go first and six the next
        // time round. An interrupted call returns -1, which drops no bytes and tries again.
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            check(written >= 0 || errno == EINTR);
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
    }
    void sync() const { check(::fsync(number_) == 0); }

private:
    void check(bool succeeded) const {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category(), path_.string());
    }

    fs::path path_;
    int number_;
};

// A file that cannot be opened gives an empty string, which then fails to decode like a damaged
// one.
std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

fs::path beside(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

fs::path freeNameBeside(const fs::path& file) {
    for (int attempt = 1;; ++attempt)
        if (fs::path name = beside(file, ".unreadable-" + std::to_string(attempt)); !fs::exists(name))
            return name;
}

std::optional<Value> decodeFile(const fs::path& file) {
    return Value::fromCbor(contentsOf(file));
}

// Syncing a file does not secure its name; a rename is sure to outlast a crash only once the
// folder is synced too.
void syncFolder(const fs::path& folder) {
    take(DiskSteps::Kind::Synced, [&] { Descriptor(folder, O_RDONLY | O_DIRECTORY).sync(); });
}

/// A draft beside the file, synced and then put in its place. What was there before becomes `displaced`, when given.
void replace(const fs::path& file, std::string_view bytes, const fs::path& displaced = {}) {
    const fs::path draft = beside(file, DRAFT);
    try {
        take(DiskSteps::Kind::Written, [&] { Descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC).write(bytes); });
        // The contents must be on the disk before the rename, or a crash could leave the file's
        // name on missing bytes.
        take(DiskSteps::Kind::Synced, [&] { Descriptor(draft, O_WRONLY).sync(); });
        // Between this rename and the next the key has no file, only its copy. The journal gives
        // no displaced path and so keeps no earlier version.
        if (!displaced.empty() && fs::exists(file))
            take(DiskSteps::Kind::Renamed, [&] { fs::rename(file, displaced); });
        take(DiskSteps::Kind::Renamed, [&] { fs::rename(draft, file); });
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    syncFolder(file.parent_path());
}

} // namespace

// With "/" and "." escaped, no key names a file outside the folder, or one of the files beside those of the keys.
fs::path ValueFolder::fileOf(std::string_view key) const {
    // For example, the key a.b is kept in a%2Eb. The empty key gets a lone percent sign, which
    // recover turns back.
    std::string name;
    for (const char letter : percentEncode(key))
        name += letter == '.' ? "%2E" : std::string(1, letter);
    return path_ / (name.empty() ? "%" : name);
}

// Without its file, a key whose copy is there was caught between the two renames of a write: the copy is its value.
Value ValueFolder::read(std::string_view key) const {
    fs::path file = fileOf(key);
    if (!fs::exists(file))
        file = beside(file, COPY);
    if (!fs::exists(file))
        return {};
    if (auto value = decodeFile(file))
        return std::move(*value);
    // A damaged file is an error here even if its copy is good; putting the copy in place is left
    // to recover.
    throw std::runtime_error(file.string() + " cannot be read.");
}

// Asks as for a rename, which a full disk does not refuse. The permissions are set each time, so a
// folder that already existed is closed to others as well.
void ValueFolder::prepare() const {
    if (!DiskSteps::mayTake(DiskSteps::Kind::Renamed))
        return;
    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::owner_all);
}

// Equal bytes are not written again. Otherwise playing a journal twice would push the new value
// into the copy and lose the version before it.
void ValueFolder::writeEncoded(std::string_view key, const std::string& bytes) const {
    if (!holds(key, bytes))
        replace(fileOf(key), bytes, beside(fileOf(key), COPY));
}

void ValueFolder::write(std::string_view key, const Value& value) const {
    prepare();
    writeEncoded(key, value.toCbor());
}

bool ValueFolder::holds(std::string_view key, const std::string& bytes) const {
    const fs::path file = fileOf(key);
    return fs::exists(file) && contentsOf(file) == bytes;
}

// The journal is whole once it is in its place: until then the keys' files are untouched, and from then on a new run
// finishes what this one began.
std::optional<ValueFolder::Failure> ValueFolder::writeAll(const Encoded& values) const {
    const bool hadJournal = fs::exists(journal());
    // Beside a journal even unchanged values are taken: if the file holds 1, the journal 2 and the
    // caller gives 1, dropping that 1 would let the journal's 2 win.
    Encoded all;
    for (const auto& [key, bytes] : values)
        if (hadJournal || !holds(key, bytes))
            all.emplace(key, bytes);
    // One value alone needs no journal, since replacing its file is already all or nothing.
    const bool journaled = all.size() > 1 || hadJournal;
    if (all.empty() && !journaled)
        return std::nullopt;
    try {
        prepare();
        if (journaled) {
            // Values given now win over the journal's older ones for the same key, which
            // try_emplace leaves out.
            for (auto& [key, bytes] : readJournal())
                all.try_emplace(key, std::move(bytes));
            writeJournal(all);
        }
    } catch (const std::exception& error) {
        Failure failure{.error = error.what()};
        for (const auto& [key, bytes] : all)
            failure.keys.push_back(key);
        return failure;
    }

    Failure failure;
    for (const auto& [key, bytes] : all) {
        try {
            writeEncoded(key, bytes);
        } catch (const std::exception& error) {
            if (failure.keys.empty())
                failure.error = error.what();
            failure.keys.push_back(key);
        }
    }
    if (!failure.keys.empty())
        return failure;
    // Only after every key is written; on a failure above, the journal stays for the next attempt.
    if (journaled)
        removeJournal();
    return std::nullopt;
}

// Each value is decoded and nested in one map, which readJournal encodes again key by key.
void ValueFolder::writeJournal(const Encoded& values) const {
    Value entries = Value::map();
    for (const auto& [key, bytes] : values)
        entries.set(key, Value::fromCbor(bytes).value_or(Value()));
    replace(journal(), entries.toCbor());
}

void ValueFolder::removeJournal() const {
    take(DiskSteps::Kind::Removed, [&] { fs::remove(journal()); });
}

ValueFolder::Encoded ValueFolder::readJournal() const {
    Encoded values;
    if (!fs::exists(journal()))
        return values;
    // Sound CBOR that is not a map counts as unreadable too. Moving the file aside frees its name
    // for a new journal.
    if (const auto entries = decodeFile(journal()); entries && entries->isMap()) {
        for (const auto& [key, value] : entries->entries())
            values.emplace(key, value.toCbor());
    } else {
        logWarning("{} cannot be read; the values that it held are lost.", journal().string());
        std::error_code ignored;
        fs::rename(journal(), freeNameBeside(journal()), ignored);
    }
    return values;
}

// Every key's file has a name without a dot; drafts, copies, the journal, the mark and what has been moved aside have
// one.
ValueFolder::Encoded ValueFolder::recover(const std::function<bool(std::string_view key)>& isStored,
                                          std::vector<Unreadable>& unreadable) const {
    Encoded left;
    if (fs::exists(journal())) {
        if (const std::optional<Failure> failure = writeAll({}); failure) {
            logWarning("The values of a step that was broken off cannot be stored yet: {}", failure->error);
            left = readJournal();
        }
    }

    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        const auto key = percentDecode(name == "%" ? "" : name);
        if (name.find('.') != std::string::npos || !key || !isStored(*key) || decodeFile(entry.path()))
            continue;
        std::error_code ignored;
        // The damaged file has to leave its name first, or the copy would overwrite it. The copy
        // is then written out anew with no displaced path, so it stays where it is.
        fs::rename(entry.path(), freeNameBeside(entry.path()), ignored);
        const fs::path copy = beside(entry.path(), COPY);
        const bool restored = fs::exists(copy) && decodeFile(copy).has_value();
        if (restored) {
            try {
                replace(entry.path(), contentsOf(copy));
            } catch (const std::exception& failure) {
                logWarning("{}", failure.what());
            }
        }
        logWarning("{} cannot be read and has been moved aside{}.", entry.path().string(),
                   restored ? "; its last good copy takes its place" : "");
        unreadable.push_back({*key, restored});
    }
    return left;
}

// Asks as for a rename, because asking to write would throw on a full disk; the mark is still
// counted as a write. The folder is not created here.
void ValueFolder::setIncomplete(bool incomplete) const {
    std::error_code ignored;
    if (!incomplete)
        take(DiskSteps::Kind::Removed, [&] { fs::remove(markOfIncompleteness(), ignored); });
    else if (DiskSteps::mayTake(DiskSteps::Kind::Renamed))
        if (const int mark = ::open(markOfIncompleteness().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            mark >= 0) {
            ::close(mark);
            DiskSteps::took(DiskSteps::Kind::Written);
        }
}

bool ValueFolder::isIncomplete() const {
    return fs::exists(markOfIncompleteness());
}

void DiskSteps::endAfter(int steps) {
    stepsTaken = 0;
    stepsLeft = steps;
    counting = true;
}

// One step taken of one allowed is already the end. Calling endAfter with zero would not do, as
// that sets no limit.
void DiskSteps::end() {
    stepsTaken = 1;
    stepsLeft = 1;
    counting = true;
}

void DiskSteps::revive() {
    counting = false;
    stepsLeft = 0;
    stepsTaken = 0;
}

int DiskSteps::taken() {
    return stepsTaken;
}

bool DiskSteps::ended() {
    // After endAfter(2), two steps are made and the third is skipped, as 2 >= 2.
    return counting && stepsLeft > 0 && stepsTaken >= stepsLeft;
}

void DiskSteps::setFull(bool isFull) {
    full = isFull;
}

bool DiskSteps::mayTake(Kind kind) {
    if (ended())
        return false;
    if (kind == Kind::Written && full)
        throw std::system_error(ENOSPC, std::generic_category(), "no room for the bytes");
    return true;
}

void DiskSteps::took(Kind) {
    if (counting)
        ++stepsTaken;
}

} // namespace hd
