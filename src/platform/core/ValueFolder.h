#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace hd {

/// A folder of stored values, one file to a key, that only its owner can read. Whatever happens during a write, a key
/// holds either its old value or its new one.
class ValueFolder {
public:
    explicit ValueFolder(std::filesystem::path path) : path_(std::move(path)) {}

    /// Null when nothing is stored. A file that cannot be read is moved aside, where no write will replace it, and
    /// `std::runtime_error` is thrown.
    Value read(std::string_view key) const;
    /// Returns once the value is on the disk; throws `std::runtime_error` when it could not be put there, and leaves
    /// nothing of the attempt behind.
    void write(std::string_view key, const Value& value) const;
    /// Moves the files of these keys that cannot be read aside, as `read` does, with a line in the log for each, and
    /// returns their keys. The folder may hold what is not its own: that is left alone.
    std::vector<std::string> setAsideUnreadable(const std::function<bool(std::string_view key)>& isStored) const;

    /// A mark, kept across runs, that some values could not be stored. Setting it takes a name in the folder but no
    /// room for contents, so that it can be left on a full disk; where even that fails, there is no mark.
    void setIncomplete(bool incomplete) const;
    bool isIncomplete() const;

private:
    std::filesystem::path fileOf(std::string_view key) const;
    std::filesystem::path markOfIncompleteness() const { return path_ / "unsaved.mark"; }

    std::filesystem::path path_;
};

} // namespace hd
