/*
 * Turns a refusal into a JSON response carrying its code and message, under the refusal's own
 * status.
 */
#include "server/net/Http.h"

#include "platform/core/Value.h"

namespace hd::server {

HttpResponse HttpResponse::refused(const Refusal& refusal) {
    const Value body = Value::map({{"code", refusal.reason().code}, {"message", refusal.what()}});
    return {JSON, body.toJson(), refusal.reason().status};
}

} // namespace hd::server
