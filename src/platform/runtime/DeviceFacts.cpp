/*
 * Fills in the device's facts from uname() and SDL's preferred locales, keeping the default of
 * each fact that cannot be found.
 */
#include "platform/runtime/DeviceFacts.h"

#include "platform/core/Handle.h"

#include <SDL.h>
#include <fmt/format.h>

#include <sys/utsname.h>

namespace hd {

DeviceFacts DeviceFacts::detect() {
    DeviceFacts facts;
    if (utsname system{}; uname(&system) == 0) {
        facts.manufacturer = fmt::format("Desktop {}", system.sysname);
        facts.os = fmt::format("{} {}", system.sysname, system.release);
        facts.cpuArchitecture = system.machine;
    }
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // "C" stands for the absence of a language setting, so the default "en" stays.
    if (locales && locales->language && std::string_view(locales->language) != "C")
        facts.language = locales->language;
    return facts;
}

} // namespace hd
