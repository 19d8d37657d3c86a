#pragma once

#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class TextInput;
struct NextScreenData;
struct ScreenRecords;

/// Renames the active profile when somebody else has its name online, and returns to the screen that asked for that.
class ChangeProfileNameScreen final : public GenericScreen {
public:
    explicit ChangeProfileNameScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;
    void onNameFinished();

    NextScreenData& nextScreenData_;
    Group& panel_;
    Label& explanation_;
    TextInput& nameField_;
};

} // namespace hd
