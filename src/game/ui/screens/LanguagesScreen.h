#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

class List;

/// The flags of the game's languages. A tap switches the language at once; Back keeps it in the profile.
class LanguagesScreen final : public FittedScreen {
public:
    LanguagesScreen();

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;
    void onSelectionChange();

    List& list_;
};

} // namespace hd
