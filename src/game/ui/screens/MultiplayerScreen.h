#pragma once

#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class OptionsPreview;
class ScreenNavigator;
class TabBar;
struct FacebookRequest;
struct NextScreenData;
struct ScreenRecords;

/// The lobby of the games for several players: a tab to set one up, and a tab to join an online room.
class MultiplayerScreen final : public GenericScreen {
public:
    static constexpr std::string_view CREATE = "Create", JOIN = "Join";

    explicit MultiplayerScreen(ScreenRecords& records);

protected:
    void initializeScreen() override;
    void drawDefault() override;
    void drawLandscape() override;
    void drawPortrait() override;
    void onOrientationChange() override;

private:
    void addTabs();
    void onFacebookNotificationRequestProcessed(const FacebookRequest& request);
    void onOptionsClick();
    void navigator_changeHandler();
    void tabBar_changeHandler();
    void placeNavigator();

    NextScreenData& nextScreenData_;
    // These are not built for a player who has yet to make a profile.
    TabBar* tabBar_ = nullptr;
    ScreenNavigator* navigator_ = nullptr;
    OptionsPreview* options_ = nullptr;
};

} // namespace hd
