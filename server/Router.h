#pragma once

#include "server/backend/Backend.h"
#include "server/storage/StorageThread.h"
#include "server/tournament/MakerScripts.h"

namespace hd::server {

/// Hands each HTTP request to the backend or to the maker's scripts, on the storage thread. Whole rankings, which take
/// long to read, are read on a thread of their own, so that they wait for each other and hold up nobody else.
class Router final : public HttpService {
public:
    /// A backend on a connection of its own, which only reads.
    struct Reader {
        Backend& backend;
        StorageThread& thread;
    };

    Router(const Keys& keys, Backend& backend, MakerScripts& scripts, StorageThread& storage, Reader rankings)
        : keys_(keys), backend_(backend), scripts_(scripts), storage_(storage), rankings_(rankings) {}

    std::size_t bodyLimit(std::string_view path) const override;
    void serve(HttpRequest request, Respond respond) override;

private:
    void route(HttpRequest request, const Respond& respond);
    void submit(StorageThread& thread, StorageThread::Work work, std::string_view contentType, const Respond& respond);

    const Keys& keys_;
    Backend& backend_;
    MakerScripts& scripts_;
    StorageThread& storage_;
    Reader rankings_;
};

} // namespace hd::server
