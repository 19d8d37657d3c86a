#pragma once

#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class ScreenNavigator;
class TabBar;
struct ScreenRecords;

/// The world cup: its overall ranking, its calendar and its rules. It opens on the tab that was shown last.
class WorldCupScreen final : public GenericScreen {
public:
    static constexpr std::string_view RANKING = "ranking", EVENTS = "events", RULES = "rules";

    explicit WorldCupScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    void drawDefault() override;

    ScreenRecords& records_;
    TabBar& tabBar_;
    ScreenNavigator& navigator_;
};

} // namespace hd
