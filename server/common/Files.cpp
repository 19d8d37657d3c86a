/*
 * Owns file descriptors and reads or replaces whole files. `writeFile` fills a draft through a
 * `Descriptor` and then renames it over the target, so a failure before the rename leaves the old
 * file as it was.
 */
#include "server/common/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace hd::server {

Descriptor::Descriptor(int number, const std::string& what) : number_(number) {
    if (number < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot " + what);
}

Descriptor::~Descriptor() {
    if (number_ >= 0)
        close(number_);
}

bool Descriptor::write(std::string_view bytes) const {
    // The system may take fewer bytes than it is offered, so the rest is offered again until none
    // is left.
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    // An empty file still opens, and gives an empty text rather than nothing.
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view content, Durability durability) {
    // The draft lies in the target's own folder, because a rename cannot cross file systems.
    // `O_TRUNC` clears what an interrupted write may have left there.
    const std::string draft = path.string() + ".new";
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), "write " + draft);
    if (!file.write(content) || (durability == Durability::Flushed && fsync(file.get()) != 0))
        throw std::system_error(errno, std::generic_category(), "Cannot write " + draft);
    std::filesystem::rename(draft, path);
}

} // namespace hd::server
