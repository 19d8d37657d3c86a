/*
 * Sorts each request by its path into a greeting at the root, a JSON operation under /api/, or one
 * of the maker's scripts. The method and, for the backend, the keys are checked on the calling
 * thread, and the work itself is queued on a StorageThread whose outcome becomes the response. A
 * Refusal thrown before queuing is caught in serve(), while one from the work arrives inside the
 * Outcome, and both end in HttpResponse::refused.
 */
#include "server/Router.h"

namespace hd::server {

namespace {

constexpr std::string_view BACKEND_PATH = "/api/";
constexpr std::size_t MAX_BODY_BYTES = 256 * 1024;
constexpr std::size_t MAX_UPLOAD_BYTES = 4 * 1024 * 1024;

void expectMethod(const HttpRequest& request, const std::string& method) {
    if (request.method != method)
        throw Refusal(BAD_METHOD, "This takes a " + method + ".");
}

} // namespace

std::size_t Router::bodyLimit(std::string_view path) const {
    // The path must match exactly to be allowed 4194304 bytes; any other gets 262144.
    return path == MakerScripts::UPLOAD_PATH ? MAX_UPLOAD_BYTES : MAX_BODY_BYTES;
}

void Router::serve(HttpRequest request, Respond respond) {
    try {
        route(std::move(request), respond);
    } catch (const Refusal& refusal) {
        respond(HttpResponse::refused(refusal));
    }
}

void Router::route(HttpRequest request, const Respond& respond) {
    if (request.path == "/") {
        expectMethod(request, "GET");
        respond({HttpResponse::TEXT, "Hauntdash\n"});
    } else if (request.path.starts_with(BACKEND_PATH)) {
        expectMethod(request, "POST");
        keys_.checkApplication(request.apiKey, request.secretKey);
        // Copied out before the request is moved into the work below, which may run after this
        // function has returned.
        const std::string operation = request.path.substr(BACKEND_PATH.size());
        const bool isRanking = Backend::isRanking(operation);
        Backend& backend = isRanking ? rankings_.backend : backend_;
        submit(
            isRanking ? rankings_.thread : storage_,
            [&backend, operation, call = std::move(request)] { return backend.call(operation, call); },
            HttpResponse::JSON, respond);
    } else if (MakerScripts::serves(request.path)) {
        expectMethod(request, "POST");
        submit(
            storage_, [this, call = std::move(request)] { return scripts_.call(call); }, HttpResponse::FORM, respond);
    } else {
        throw Refusal(NOT_FOUND, "There is nothing here.");
    }
}

void Router::submit(StorageThread& thread, StorageThread::Work work, std::string_view contentType,
                    const Respond& respond) {
    // The callback keeps contentType as a view, so it must refer to text that outlives the work,
    // as the HttpResponse constants do.
    thread.submit(std::move(work), [contentType, respond](Outcome outcome) {
        respond(outcome.refusal ? HttpResponse::refused(*outcome.refusal)
                                : HttpResponse{contentType, std::move(outcome.answer)});
    });
}

} // namespace hd::server
