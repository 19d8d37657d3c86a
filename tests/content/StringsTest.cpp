/*
 * Checks the baked texts of all listed locales against English, against the keys found in the
 * source code and against the glyphs of the fonts. `textsOf` loads a locale as a sorted map, which
 * the comparisons and the prefix search in `keysInTheCode` rely on. `Font` wraps FreeType to tell
 * which letters a font lacks. The folders of baked files and code come from macros that the build
 * must define.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace hd {
namespace {

using Texts = std::map<std::string, std::string>;

const std::filesystem::path BAKED = HAUNTDASH_BAKED_DIR;
const std::string LOCALES[] = {"en_US", "fr_FR", "it_IT", "zh_CN", "ko_KR", "ja_JP",
                               "pt_PT", "es_ES", "de_DE", "ua_UA", "ru_RU"};

// A missing or malformed file makes the parser throw, which fails the test that asked for it.
Texts textsOf(const std::string& locale) {
    return nlohmann::json::parse(std::ifstream(BAKED / "strings" / (locale + ".json")));
}

bool isCjk(const std::string& locale) {
    return locale == "zh_CN" || locale == "ko_KR" || locale == "ja_JP";
}

/// Everything in braces, so that a mistyped placeholder differs too.
std::multiset<std::string> placeholders(const std::string& text) {
    // A multiset ignores the order, which may differ between languages, but still counts a
    // placeholder used twice.
    std::multiset<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

/// The literals that the code hands to `localize`, and those in its tables that begin as a dotted key does.
std::set<std::string> keysInTheCode(const Texts& english) {
    const auto isOfAFamily = [&english](const std::string& literal) {
        // "statistics.wins" gives "statistics.". Without a dot, `find` returns `npos`, adding 1
        // wraps to 0, and the empty family is refused below.
        const std::string family = literal.substr(0, literal.find('.') + 1);
        // In a sorted map the first key not less than the prefix is the only one that needs
        // checking: if it does not begin with the prefix, none does.
        const auto next = english.lower_bound(family);
        return !family.empty() && next != english.end() && next->first.starts_with(family);
    };
    // The last character must be a word character, so a prefix such as "locale.", to which code
    // adds the rest, is not taken for a key.
    const std::regex literal(R"re((localize\()?"([\w.]*\w)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HAUNTDASH_CODE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path());
        // The search goes line by line, so a literal on the line after `localize(` is found only
        // if it belongs to a known family.
        for (std::string line; std::getline(file, line);) {
            if (line.find('"') == std::string::npos || line.starts_with("#include"))
                continue;
            // A literal directly after `localize(` counts even when English lacks it; that is how
            // a missing key comes to light.
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match)
                if ((*match)[1].matched || isOfAFamily(match->str(2)))
                    keys.insert(match->str(2));
        }
    }
    return keys;
}

// Owns a FreeType library and one face opened from it. The `unique_ptr` makes it impossible to
// copy, so the face cannot be freed twice.
class Font {
public:
    explicit Font(const std::string& file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Handed over before the face is opened, so that the library is released even if the
        // constructor throws.
        library_.reset(library);
        if (FT_New_Face(library, (BAKED / "fonts" / file).c_str(), 0, &face_) != 0)
            throw std::runtime_error("cannot open the font " + file);
    }

    std::string lettersLackingFor(const std::string& text) const {
        const auto letters = icu::UnicodeString::fromUTF8(text);
        std::string lacking;
        // Steps by whole code points, because a letter outside the basic plane takes two UTF-16
        // units. Glyph index 0 means that the font has no such letter, and a line break needs
        // none.
        for (int at = 0; at < letters.length(); at = letters.moveIndex32(at, 1))
            if (const UChar32 letter = letters.char32At(at); letter != '\n' && FT_Get_Char_Index(face_, letter) == 0)
                icu::UnicodeString(letter).toUTF8String(lacking);
        return lacking;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr; ///< Freed with its library.
};

TEST(StringsTest, EveryLocaleHasTheEnglishKeysAndPlaceholders) {
    const Texts english = textsOf("en_US");
    for (const std::string& locale : LOCALES) {
        // A copy that can be changed: `extract` takes out each key that English has, so whatever
        // is left at the end is surplus.
        Texts texts = textsOf(locale);
        for (const auto& [key, original] : english) {
            const auto text = texts.extract(key);
            // An assertion and not an expectation, because `mapped()` must not be called on an
            // empty node.
            ASSERT_TRUE(text) << locale << " lacks " << key;
            EXPECT_EQ(placeholders(text.mapped()), placeholders(original)) << locale << ' ' << key;
            // The export mail carries the player's secret code, so it must never come with a recipient.
            EXPECT_EQ(text.mapped().empty(), key == "export_profile_email_toWhom") << locale << ' ' << key;
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << locale << " has keys that English lacks";
    }
}

// Texts that the game has always shown in these words; the other languages say the same in their own.
TEST(StringsTest, EnglishKeepsTheGamesOwnWords) {
    const Texts english = textsOf("en_US");
    const std::pair<std::string, std::string> kept[] = {
        {"connection.internet_error", "Internet error"},
        {"connection.rooms_error", "Connection error."},
        {"connection.room_state_error", "Get game info failed."},
        {"connection.room_info_error", "Failed to get game info."},
        {"error.read_local_data_error", "Can't get data from local storage."},
        {"twitter.unsupported", "Twitter is not supported on this platform"},
        {"facebook.profile_error", "Failed on request facebook profile."},
        {"facebook.online_profile_error", "Failed to get online profile."},
        {"facebook.link_error", "Failed to update facebook id."},
    };
    for (const auto& [key, text] : kept)
        EXPECT_EQ(english.at(key), text) << key;
}

TEST(StringsTest, EnglishHasEveryKeyThatTheCodeAsksFor) {
    const Texts english = textsOf("en_US");
    const std::set<std::string> keys = keysInTheCode(english);
    // Guards against a scan that finds nothing, with which the loop below would pass unnoticed.
    // "save_me" has no dot, so only the `localize(` rule can find it.
    ASSERT_THAT(keys, testing::IsSupersetOf({"save_me", "statistics.wins"}));
    for (const std::string& key : keys)
        EXPECT_TRUE(english.contains(key)) << key;
}

TEST(StringsTest, TheFontsHaveEveryLetter) {
    const Font regular("OpenSans-Regular.ttf"), bold("OpenSans-Bold.ttf"), cjk("wqy-microhei.ttc");
    const std::string languageName = "locale.";
    for (const std::string& locale : LOCALES)
        for (const auto& [key, text] : textsOf(locale)) {
            // The name of a language is drawn in that language's font, whichever is the current one.
            const bool inCjk = isCjk(key.starts_with(languageName) ? key.substr(languageName.size()) : locale);
            // Other texts must be complete in both the regular and the bold font, while CJK texts
            // have a single font to satisfy.
            for (const Font* font : inCjk ? std::vector{&cjk} : std::vector{&regular, &bold})
                EXPECT_EQ(font->lettersLackingFor(text), "") << locale << ' ' << key;
        }
}

} // namespace
} // namespace hd
