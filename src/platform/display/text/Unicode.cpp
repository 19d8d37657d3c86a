/*
 * Carries UTF-8 and UTF-32 texts into ICU, whose strings are UTF-16, and brings texts and offsets
 * back. Both break functions go through boundaries, which counts in UTF-32 characters, so that the
 * offsets index the very text that the caller passed. The ICU objects are opened on first use and
 * kept; setTextLocale swaps the line breaker for later lineBreaks calls and leaves character
 * breaks and collators alone. These shared objects have no lock, and finding breaks changes an
 * iterator, so such calls must not overlap on two threads.
 */
#include "platform/display/text/Unicode.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace hd::unicode {
namespace {

// A view, not a copy: the text must outlive its use.
icu::StringPiece piece(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

icu::UnicodeString widen(std::u32string_view text) {
    icu::UnicodeString wide;
    for (const char32_t character : text) {
        wide.append(static_cast<UChar32>(character));
    }
    return wide;
}

std::string narrow(const icu::UnicodeString& wide) {
    std::string text;
    return wide.toUTF8String(text);
}

template <typename Service>
std::unique_ptr<Service> open(Service* (*create)(const icu::Locale&, UErrorCode&), const icu::Locale& locale) {
    // The result is owned before the status is looked at, so that a throw leaks nothing. ICU's
    // warnings, such as a fallback to another locale, do not count as failures.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<Service> service{create(locale, status)};
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("ICU cannot be used: {}", u_errorName(status)));
    }
    return service;
}

// ICU's positions count UTF-16 units, of which a character above U+FFFF takes two. Summing the
// characters between breaks corrects this: where such a character stands between two letters, the
// positions 1, 3, 4 become 1, 2, 3. The start is left out, so an offset is at least 1, and an
// empty text gives none.
std::vector<std::size_t> boundaries(icu::BreakIterator& iterator, std::u32string_view text) {
    const icu::UnicodeString wide = widen(text);
    iterator.setText(wide);
    std::vector<std::size_t> found;
    std::size_t characters = 0;
    for (int from = iterator.first(), to = iterator.next(); to != icu::BreakIterator::DONE; to = iterator.next()) {
        characters += static_cast<std::size_t>(wide.countChar32(from, to - from));
        found.push_back(characters);
        from = to;
    }
    return found;
}

/// How a language breaks its lines where that differs from the rules for all scripts, which already break Chinese
/// between any two characters, as it is set.
struct LineConvention {
    std::string_view language;
    /// The locale of the break iterator; the root's when empty.
    std::string_view rules;
    /// Whether lines break only at blanks and punctuation, never between the letters of a word.
    bool keepsWords = false;
};

/// Japanese breaks between phrases rather than within a word; Korean between words rather than syllables.
constexpr LineConvention LINE_CONVENTIONS[] = {
    {.language = "ja", .rules = "ja@lw=phrase"},
    {.language = "ko", .keepsWords = true},
};

struct LineBreaker {
    std::unique_ptr<icu::BreakIterator> iterator;
    bool keepsWords = false;
};

LineBreaker& lineBreaker() {
    static LineBreaker breaker{open(&icu::BreakIterator::createLineInstance, icu::Locale::getRoot())};
    return breaker;
}

/// Letters, digits and ideographs: what the words are made of in a language that keeps them whole.
bool formsWords(char32_t character) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_NUMERIC:
    case U_LB_IDEOGRAPHIC:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
        return true;
    default:
        return false;
    }
}

} // namespace

// Only the part before the first separator counts: "ja_JP" is looked up as "ja". A language
// without a convention goes back to the root's rules, which undoes an earlier choice.
void setTextLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-@"));
    LineConvention convention;
    if (const auto* known = std::ranges::find(LINE_CONVENTIONS, language, &LineConvention::language);
        known != std::end(LINE_CONVENTIONS)) {
        convention = *known;
    }
    const icu::Locale rules =
        convention.rules.empty() ? icu::Locale::getRoot() : icu::Locale{std::string{convention.rules}.c_str()};
    // The new iterator is opened before the assignment, so a failure leaves the old breaker in
    // place.
    lineBreaker() = {open(&icu::BreakIterator::createLineInstance, rules), convention.keepsWords};
}

std::u32string decode(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8(piece(text));
    std::u32string characters;
    // Steps by whole characters, so that a surrogate pair is read once and not as two halves.
    for (int index = 0; index < wide.length(); index = wide.moveIndex32(index, 1)) {
        characters.push_back(static_cast<char32_t>(wide.char32At(index)));
    }
    return characters;
}

std::string encode(std::u32string_view text) {
    return narrow(widen(text));
}

std::vector<std::size_t> lineBreaks(std::u32string_view text) {
    const LineBreaker& breaker = lineBreaker();
    std::vector<std::size_t> breaks = boundaries(*breaker.iterator, text);
    if (breaker.keepsWords) {
        // Drops breaks between two word characters. Korean "한국 사람" may break at 1, 3, 4 and 5; 1
        // and 4 fall within words, which leaves 3 and 5. The size test keeps the final offset and
        // guards text[at].
        std::erase_if(breaks, [&](std::size_t at) {
            return at < text.size() && formsWords(text[at - 1]) && formsWords(text[at]);
        });
    }
    return breaks;
}

std::vector<std::size_t> characterBreaks(std::u32string_view text) {
    static const auto iterator = open(&icu::BreakIterator::createCharacterInstance, icu::Locale::getRoot());
    return boundaries(*iterator, text);
}

// Folding may change the length: "Straße" and "STRASSE" both become "strasse".
std::string foldCase(std::string_view text) {
    return narrow(icu::UnicodeString::fromUTF8(piece(text)).foldCase());
}

int compare(std::string_view first, std::string_view second, std::string_view locale) {
    static std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    const std::string name{locale};
    // If opening throws, the slot stays empty and the next call for this locale tries again.
    auto& collator = collators[name];
    if (!collator) {
        collator = open<icu::Collator>(&icu::Collator::createInstance, icu::Locale{name.c_str()});
    }
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(piece(first), piece(second), status);
}

} // namespace hd::unicode
