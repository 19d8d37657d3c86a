#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace hd {

/// A folder of stored values, one file to a key, that only its owner can read. Whatever happens during a write, a key
/// holds either its old value or its new one, and several keys written together hold all their old values or all their
/// new ones. Each file keeps its previous version beside it, as a last good copy.
///
/// It blocks, and one thread at a time may use a folder.
class ValueFolder {
public:
    /// Encoded values by their keys.
    using Encoded = std::map<std::string, std::string, std::less<>>;

    /// A key whose file could not be read when the folder was checked.
    struct Unreadable {
        std::string key;
        /// Whether its last good copy took its place.
        bool restored = false;
    };

    /// What a write could not put on the disk.
    struct Failure {
        std::vector<std::string> keys;
        std::string error;
    };

    explicit ValueFolder(std::filesystem::path path) : path_(std::move(path)) {}

    /// Null when nothing is stored. Throws `std::runtime_error` when the file cannot be read.
    Value read(std::string_view key) const;
    /// Returns once the value is on the disk; throws `std::runtime_error` when it could not be put there, and leaves
    /// nothing of the attempt behind.
    void write(std::string_view key, const Value& value) const;
    /// Writes these values, all or none of them. What could not be written is kept in the folder's journal, which
    /// holds the new values for the next attempt, or for `recover` after a crash. An empty list only tries the journal.
    std::optional<Failure> writeAll(const Encoded& values) const;

    /// Finishes the writes that a crash broke off, then checks the files of these keys. One that cannot be read is
    /// moved aside, where no write will replace it, and its last good copy takes its place where it has one; a line in
    /// the log tells of each. The folder may hold what is not its own: that is left alone. Returns the values that the
    /// journal still holds and could not write, so that they can be given again.
    Encoded recover(const std::function<bool(std::string_view key)>& isStored,
                    std::vector<Unreadable>& unreadable) const;

    /// A mark, kept across runs, that some values could not be stored. Setting it takes a name in the folder but no
    /// room for contents, so that it can be left on a full disk; where even that fails, there is no mark.
    void setIncomplete(bool incomplete) const;
    bool isIncomplete() const;

private:
    std::filesystem::path fileOf(std::string_view key) const;
    std::filesystem::path markOfIncompleteness() const { return path_ / "unsaved.mark"; }
    std::filesystem::path journal() const { return path_ / "steps.journal"; }
    void prepare() const;
    bool holds(std::string_view key, const std::string& bytes) const;
    void writeEncoded(std::string_view key, const std::string& bytes) const;
    void writeJournal(const Encoded& values) const;
    void removeJournal() const;
    Encoded readJournal() const;

    std::filesystem::path path_;
};

/// The steps of a write: bytes written to a file, a file or the folder synced, a file renamed or removed. A test can
/// end the disk's life after any of them, as a crash would, and then see what a new run finds.
class DiskSteps {
public:
    enum class Kind { Written, Synced, Renamed, Removed };

    /// After so many more steps, none is taken; each is then skipped as if it had been made. Zero or less counts the
    /// steps without an end.
    static void endAfter(int steps);
    /// No step is taken from now on.
    static void end();
    /// Takes steps again, and stops counting.
    static void revive();
    static int taken();
    static bool ended();
    /// While the disk is full, bytes cannot be written; the rest can be done.
    static void setFull(bool full);

    /// False when the step is to be skipped; else the step is counted once it has been made. Throws for bytes that a
    /// full disk has no room for.
    static bool mayTake(Kind kind);
    static void took(Kind kind);
};

} // namespace hd
