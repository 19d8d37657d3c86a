#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// What has to know the scripts of the world. All `std::string` texts are UTF-8.
namespace hd::unicode {

/// Bytes that are no UTF-8 become replacement characters.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

/// The locale ("ja_JP") whose conventions of breaking lines the texts follow; at first none in particular.
void setTextLocale(std::string_view locale);
/// The offsets before which a line may be broken, in ascending order; the last is the text's length.
std::vector<std::size_t> lineBreaks(std::u32string_view text);
/// The offsets at which the characters end that a reader sees as one, such as a letter with its accent.
std::vector<std::size_t> characterBreaks(std::u32string_view text);

/// The form in which texts that differ only in case are equal.
std::string foldCase(std::string_view text);
/// Negative, zero or positive, as a dictionary of the locale ("de_DE") orders the two.
int compare(std::string_view first, std::string_view second, std::string_view locale);

} // namespace hd::unicode
