#pragma once

#include "server/backend/Backend.h"
#include "server/storage/StorageThread.h"
#include "server/tournament/MakerScripts.h"

namespace hd::server {

/// Hands each HTTP request to the backend or to the maker's scripts, on the storage thread.
class Router final : public HttpService {
public:
    Router(const Keys& keys, Backend& backend, MakerScripts& scripts, StorageThread& storage)
        : keys_(keys), backend_(backend), scripts_(scripts), storage_(storage) {}

    std::size_t bodyLimit(std::string_view path) const override;
    void serve(HttpRequest request, Respond respond) override;

private:
    void route(HttpRequest request, const Respond& respond);
    void submit(StorageThread::Work work, std::string_view contentType, const Respond& respond);

    const Keys& keys_;
    Backend& backend_;
    MakerScripts& scripts_;
    StorageThread& storage_;
};

} // namespace hd::server
