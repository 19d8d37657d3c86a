#pragma once

#include "game/ui/screens/generic/FittedScreen.h"

namespace hd {

struct RecordsScreenData;
struct ScreenRecords;

/// The hub of the active profile's records. Back returns to the screen that opened it, if one did.
class RecordsScreen final : public FittedScreen {
public:
    explicit RecordsScreen(ScreenRecords& records);

private:
    void initializeScreen() override;
    void onBackClick() override;

    void addEntry(std::string_view labelKey, const Event<>& route, StyleNames style = {});
    void addLeaderboardButton();
    static void onGameCenterClick();

    RecordsScreenData& recordsScreenData_;
};

} // namespace hd
