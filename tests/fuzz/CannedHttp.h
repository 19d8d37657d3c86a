#pragma once

#include "platform/core/Value.h"

namespace hd {

/// What the server answers, by the last piece of the address; the rest is not found. A program that uses this has no
/// real `HttpClient`: the linker takes the one that is defined here.
Value& cannedReplies();

} // namespace hd
