#pragma once

#include "platform/core/Value.h"

#include <string_view>

namespace hd {

/// Tries one input. Each fuzzer defines it; a crash, a sanitizer's report or an exception is a find.
void fuzz(std::string_view input);

/// Makes a find of a promise that does not hold.
void require(bool holds, std::string_view promise);

/// A text as it stands, and anything else as JSON. Seeds can so spell out what travels as JSON inside a text.
std::string asText(const Value& value);

/// A form with the entries of the map as its fields, or else `asText`.
std::string asForm(const Value& value);

} // namespace hd
