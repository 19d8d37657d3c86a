#pragma once

#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class List;
class Panel;
class TextInput;
struct ScreenRecords;

/// Lists the profiles of this device, makes new ones and chooses the active one. When it closes, whatever was waiting
/// for a profile goes on.
class ProfileScreen final : public GenericScreen {
public:
    explicit ProfileScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void onBackClick() override;
    void onCloseClick() override;
    void leaveWithoutProfile();

    ImageButton& addTransferButton(std::string_view texture, const Event<>& route);
    /// A newcomer can type their name at once.
    void focusWhenLive();
    void updateProfiles();
    void onProfileSelected(int index);
    void onNameFinished();
    /// False, with a message, when the name is taken.
    bool createNewProfile(const std::string& name);

    ScreenRecords& records_;
    const std::string oldProfileName_;
    const bool isFirstProfileCreation_;
    std::vector<std::string> names_;
    Panel& panel_;
    TextInput& nameField_;
    List& list_;
    ImageButton& importButton_;
    ImageButton& exportButton_;
    Scope focusWait_;
};

} // namespace hd
