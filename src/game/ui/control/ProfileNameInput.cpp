/*
 * Filters typed characters through accepts() and gives up the focus on Enter at once, or shortly
 * after the on-screen keyboard is deactivated.
 */
#include "game/ui/control/ProfileNameInput.h"

#include "platform/display/Juggler.h"

namespace hd {
namespace {

// Both ends of a range count as accepted. The last range covers Cyrillic capitals and small
// letters in one run; Ё and ё lie outside it in Unicode and are therefore listed among the further
// letters.
constexpr std::pair<char32_t, char32_t> RANGES[] = {{U'0', U'9'}, {U'A', U'Z'}, {U'a', U'z'}, {U'А', U'я'}};
constexpr std::u32string_view FURTHER_LETTERS = U"ÀÁÂÃÄÇÉÊÍÓÔÕÖÚÜßàáâãäçéêíóôõöúü"
                                                U"ĀāĄąĆćČčĒēĘęĞğĢģĪīİıĶķĻļŁłŃńŅņŚśŞşŠšŪūŹźŻżŽž"
                                                U"Ёё";
constexpr Seconds KEYBOARD_CLOSING_TIME = 0.2s;

} // namespace

ProfileNameInput::ProfileNameInput(std::string prompt) {
    setName("profileName");
    setPrompt(std::move(prompt));
    setFilter(accepts);
    addEventListener(ENTER, this, &ProfileNameInput::clearFocus);
    addEventListener(SOFT_KEYBOARD_DEACTIVATE, this,
                     [this] { juggler().delayCall(*this, KEYBOARD_CLOSING_TIME, [this] { clearFocus(); }); });
}

bool ProfileNameInput::accepts(char32_t character) {
    const auto holdsIt = [character](const auto& range) {
        return character >= range.first && character <= range.second;
    };
    return std::ranges::any_of(RANGES, holdsIt) || FURTHER_LETTERS.find(character) != std::u32string_view::npos;
}

} // namespace hd
