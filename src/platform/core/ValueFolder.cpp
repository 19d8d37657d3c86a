#include "platform/core/ValueFolder.h"

#include "platform/core/Codecs.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace hd {

namespace fs = std::filesystem;

namespace {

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

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

fs::path freeNameBeside(const fs::path& file) {
    for (int attempt = 1;; ++attempt)
        if (fs::path name = file.string() + ".unreadable-" + std::to_string(attempt); !fs::exists(name))
            return name;
}

} // namespace

// With "/" and "." escaped, no key names a file outside the folder, or one of the temporary files in it.
fs::path ValueFolder::fileOf(std::string_view key) const {
    std::string name;
    for (const char letter : percentEncode(key))
        name += letter == '.' ? "%2E" : std::string(1, letter);
    return path_ / (name.empty() ? "%" : name);
}

Value ValueFolder::read(std::string_view key) const {
    const fs::path file = fileOf(key);
    if (!fs::exists(file))
        return {};
    if (auto value = Value::fromCbor(contentsOf(file)))
        return std::move(*value);
    fs::rename(file, freeNameBeside(file));
    throw std::runtime_error(file.string() + " is unreadable and has been moved aside.");
}

void ValueFolder::write(std::string_view key, const Value& value) const {
    const fs::path file = fileOf(key);
    const std::string bytes = value.toCbor();
    if (contentsOf(file) == bytes)
        return;

    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::owner_all);
    const fs::path draft = file.string() + ".new";
    try {
        {
            const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
            out.write(bytes);
            out.sync();
        }
        fs::rename(draft, file);
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    Descriptor(path_, O_RDONLY | O_DIRECTORY).sync();
}

// Every key's file has a name without a dot; drafts, the mark and what has been moved aside have one.
std::vector<std::string>
ValueFolder::setAsideUnreadable(const std::function<bool(std::string_view key)>& isStored) const {
    std::vector<std::string> keys;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        const auto key = percentDecode(name == "%" ? "" : name);
        if (name.find('.') != std::string::npos || !key || !isStored(*key))
            continue;
        try {
            read(*key);
        } catch (const std::runtime_error& unreadable) {
            logWarning("{}", unreadable.what());
            keys.push_back(*key);
        }
    }
    return keys;
}

void ValueFolder::setIncomplete(bool incomplete) const {
    std::error_code ignored;
    if (!incomplete)
        fs::remove(markOfIncompleteness(), ignored);
    else if (const int mark = ::open(markOfIncompleteness().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
             mark >= 0)
        ::close(mark);
}

bool ValueFolder::isIncomplete() const {
    return fs::exists(markOfIncompleteness());
}

} // namespace hd
