#include "platform/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

namespace hd {

void logLine(LogLevel level, std::string_view line) {
    static constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        return spdlog::stderr_color_mt("hauntdash");
    }();
    logger->log(LEVELS[static_cast<std::size_t>(level)], line);
}

} // namespace hd
