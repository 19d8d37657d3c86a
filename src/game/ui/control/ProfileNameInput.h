#pragma once

#include "platform/ui/TextInput.h"

namespace hd {

/// A field for a profile's name, which takes digits and the letters of the game's alphabets only. It gives up the focus
/// on Enter and when the on-screen keyboard closes, so FOCUS_OUT is the one sign that a name is finished.
class ProfileNameInput final : public TextInput {
public:
    explicit ProfileNameInput(std::string prompt);

    static bool accepts(char32_t character);
};

} // namespace hd
