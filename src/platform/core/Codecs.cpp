/*
 * Converts bytes, URL fields, ids, dates and numbers to text and back. The decoders answer
 * malformed input with an empty optional instead of an exception. Several share the same helpers:
 * split() cuts the text into pieces, and parseWhole() accepts a number only if it fills its piece.
 */
#include "platform/core/Codecs.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace hd {

namespace {

constexpr auto CET_OFFSET = 1h;
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

// from_chars skips no blanks and takes no plus sign, so " 7", "+7" and "7 " give nothing, and
// neither does an empty text or a number too large for the type. The base is a pack so that it can
// be left out, as reading a double takes none.
template <typename Number, typename... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Three numbers between separators, none above its limit.
std::optional<std::array<int, 3>> parseTriple(std::string_view text, char separator, std::array<int, 3> limits) {
    const auto pieces = split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size())
        return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A piece that is no number becomes -1 and is refused together with the negative ones.
        numbers[i] = parseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > limits[i])
            return std::nullopt;
    }
    return numbers;
}

std::optional<std::string> decodeField(std::string_view text) {
    std::string field(text);
    // Before the escapes are decoded, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(field, '+', ' ');
    return percentDecode(field);
}

} // namespace

std::string toBase64(std::string_view bytes) {
    // The length counts the terminating zero: 3 bytes need 5 characters, of which 4 are kept.
    std::string text(sodium_base64_encoded_len(bytes.size(), BASE64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      BASE64);
    text.pop_back(); // the terminator
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // Four characters carry at most three bytes, so the text's own size is room enough. With no
    // end pointer given, libsodium also fails when characters are left over after the base64.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (!text.empty() && sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                           text.size(), nullptr, &length, nullptr, BASE64) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view UNRESERVED = "-._~";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The limit of 0x80 keeps out bytes that isalnum() may count as letters in some locales.
        // Text in UTF-8 is thus escaped byte by byte: "ü" becomes "%C3%BC".
        if ((byte < 0x80 && std::isalnum(byte)) || UNRESERVED.find(c) != UNRESERVED.npos || keep.find(c) != keep.npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // At the end of the text substr() returns fewer than two characters. "%4" would still
        // parse as a number, so the size is checked as well.
        const std::string_view digits = text.substr(i + 1, 2);
        const auto byte = parseWhole<unsigned char>(digits, 16);
        if (!byte || digits.size() != 2)
            return std::nullopt;
        decoded += static_cast<char>(*byte);
        i += 2;
    }
    return decoded;
}

std::string encodeUrlVariables(const UrlVariables& variables) {
    std::string text;
    for (const auto& [name, value] : variables)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    return text;
}

std::optional<UrlVariables> decodeUrlVariables(std::string_view text) {
    UrlVariables variables;
    for (const std::string_view field : split(trim(text), '&')) {
        // Stray separators do no harm: "a=1&&b=2&" holds two fields.
        if (field.empty())
            continue;
        // Only the first "=" divides the field, so "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = field.find('=');
        if (equals == field.npos)
            return std::nullopt;
        auto name = decodeField(field.substr(0, equals));
        auto value = decodeField(field.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        // Of a repeated name the last value stays.
        variables.insert_or_assign(std::move(*name), std::move(*value));
    }
    return variables;
}

std::string makeUuid() {
    // Must come before the random bytes are drawn. Later calls return 1, which is no failure, so
    // each id may ask again.
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no source of entropy.");
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    // The two top bits become 10, the variant of the standard layout: 0xFF turns into 0xBF, and
    // the fourth group starts with 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    const auto hex = [&](int from, int to) {
        return fmt::format("{:02x}", fmt::join(bytes.begin() + from, bytes.begin() + to, ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", hex(0, 4), hex(4, 6), hex(6, 8), hex(8, 10), hex(10, 16));
}

// equal() also refuses a text of another length. Digits of either case pass, and the version and
// variant are not looked at.
bool isUuid(std::string_view text) {
    constexpr std::string_view SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    return std::ranges::equal(text, SHAPE, [](char c, char wanted) {
        return wanted == '-' ? c == '-' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
}

std::string formatCetDate(Date date) {
    // The hour is added before cutting to whole days: 23:30 UTC on 7 March 2026 is already
    // "2026-3-8".
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date + CET_OFFSET)};
    return fmt::format("{}-{}-{}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

std::string formatCetTime(Date date) {
    const Date local = date + CET_OFFSET;
    // floor() rounds down before 1970 too, so the time of day is never negative.
    const std::chrono::hh_mm_ss time{local - std::chrono::floor<std::chrono::days>(local)};
    return fmt::format("{}:{}:{}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<Date> parseCetDate(std::string_view text) {
    using namespace std::chrono;
    const auto pieces = split(trim(text), ' ');
    const auto date = parseTriple(pieces[0], '-', {9999, 12, 31});
    // A date alone means midnight. Two blanks between date and time make three pieces, which are
    // refused below.
    const auto time = parseTriple(pieces.size() > 1 ? pieces[1] : "0:0:0", ':', {23, 59, 59});
    if (!date || !time || pieces.size() > 2)
        return std::nullopt;
    const year_month_day calendarDay = year((*date)[0]) / (*date)[1] / (*date)[2];
    // The limits above let 2026-2-30 through; the calendar refuses it here.
    if (!calendarDay.ok())
        return std::nullopt;
    // The offset is taken off last and may lead to the day before: "2026-3-7 0:30:0" is 23:30 UTC
    // on 6 March.
    return sys_days(calendarDay) + hours((*time)[0]) + minutes((*time)[1]) + seconds((*time)[2]) - CET_OFFSET;
}

std::string formatNumber(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", number == 0 ? 0.0 : number); // never "-0"
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are dropped here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// "a,,b" gives "a", "" and "b". A text without the separator, even an empty one, gives one piece,
// and callers rely on that when they take the first without asking.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // With nothing but blanks the search returns npos, which min() turns into the whole size,
    // leaving an empty view. The search from the back then returns npos too, and npos + 1 wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

} // namespace hd
