#pragma once

#include "platform/core/Value.h"

namespace hd {

/// What the server answers, by the last piece of the address; the rest is not found.
Value& cannedReplies();

/// Has every `HttpClient` made from now on take its answers from `cannedReplies`, and none from the network.
void answerFromCannedReplies();

} // namespace hd
