/*
 * Chooses, sets and reads the game's locale by way of the LOCALES table, falling back to an entry
 * of it when there is no match.
 */
#include "game/ui/Locales.h"

#include "platform/core/Log.h"
#include "platform/display/text/Unicode.h"
#include "platform/ui/ResourceManager.h"

#include <algorithm>

namespace hd {

std::string firstLocale(std::string_view setting, std::string_view systemLanguage) {
    if (std::ranges::count(LOCALES, setting, &Locale::locale) > 0) {
        return std::string{setting};
    }
    // Region and encoding are cut off: "de_AT.UTF-8" becomes "de" and finds de_DE. A plain "de"
    // has no separator and stays whole.
    const std::string_view language = systemLanguage.substr(0, systemLanguage.find_first_of("_-.@"));
    const auto* spoken = std::ranges::find(LOCALES, language, &Locale::language);
    return std::string{spoken != LOCALES.end() ? spoken->locale : DEFAULT_LOCALE};
}

void setLocale(const std::string& locale) {
    // A locale the manager refuses with invalid_argument is logged and replaced by the default;
    // other exceptions pass through.
    try {
        ResourceManager::instance().setLocaleChain({locale});
    } catch (const std::invalid_argument& refusal) {
        logWarning("{}", refusal.what());
        ResourceManager::instance().setLocaleChain({std::string{DEFAULT_LOCALE}});
    }
}

const Locale& currentLocale() {
    const auto* current = std::ranges::find(LOCALES, ResourceManager::instance().locale(), &Locale::locale);
    return current != LOCALES.end() ? *current : LOCALES.front();
}

int localeCompare(std::string_view first, std::string_view second) {
    return unicode::compare(first, second, currentLocale().language);
}

} // namespace hd
