#pragma once

#include <fmt/format.h>

#include <string_view>

namespace hd {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes a line to the standard error stream. Debug lines show only with SPDLOG_LEVEL=debug in the environment.
void logLine(LogLevel level, std::string_view line);

template <typename... Arguments>
void logDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

} // namespace hd
