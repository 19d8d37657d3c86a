#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hd {

struct Locale {
    /// As in the names of its texts, its flag and its key "locale.<locale>".
    std::string_view locale;
    /// As the system calls the language.
    std::string_view language;
    /// Chinese, Japanese and Korean have a font of their own.
    bool isHieroglyps = false;
};

/// The languages of the game, in the order of the language list.
inline constexpr std::array<Locale, 11> LOCALES{{{"en_US", "en"},
                                                 {"fr_FR", "fr"},
                                                 {"it_IT", "it"},
                                                 {"zh_CN", "zh", true},
                                                 {"ko_KR", "ko", true},
                                                 {"ja_JP", "ja", true},
                                                 {"pt_PT", "pt"},
                                                 {"es_ES", "es"},
                                                 {"de_DE", "de"},
                                                 {"ua_UA", "uk"},
                                                 {"ru_RU", "ru"}}};

inline constexpr std::string_view DEFAULT_LOCALE = "en_US";

/// The locale before a player has chosen one: that of the build's setting, else the system's language ("de",
/// "de_AT.UTF-8"), else English.
std::string firstLocale(std::string_view setting, std::string_view systemLanguage);

/// Makes a locale the only one of the chain, or English when there are no texts for it.
void setLocale(const std::string& locale);

const Locale& currentLocale();

/// Negative, zero or positive, as a dictionary of the current language orders the two.
int localeCompare(std::string_view first, std::string_view second);

} // namespace hd
