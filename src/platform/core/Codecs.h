#pragma once

#include "platform/core/Time.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// Escapes every byte but letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = {});
std::optional<std::string> percentDecode(std::string_view text);

/// The fields of a form or a query: name=value&name=value.
using UrlVariables = std::map<std::string, std::string, std::less<>>;
std::string encodeUrlVariables(const UrlVariables& variables);
/// Nothing when a field lacks its "=" or holds a broken escape.
std::optional<UrlVariables> decodeUrlVariables(std::string_view text);

/// A random id of 36 characters in groups of 8-4-4-4-12, from the system's entropy.
std::string makeUuid();
bool isUuid(std::string_view text);

/// "2026-3-7" and "9:5:0": Central European time at a fixed UTC+1, without leading zeros.
std::string formatCetDate(Date date);
std::string formatCetTime(Date date);
/// Reads "year-month-day", with or without " hours:minutes:seconds" and leading zeros, as UTC+1.
std::optional<Date> parseCetDate(std::string_view text);

/// The shortest decimal text that reads back as the same number: "1.25", "3", "Infinity".
std::string formatNumber(double number);
/// These accept a number with nothing before or after it; `parseNumber` only a finite one.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// The pieces between the separators, empty ones too. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

} // namespace hd
