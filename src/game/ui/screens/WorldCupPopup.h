#pragma once

#include "game/data/Clock.h"
#include "game/multiplayer/world/CupCalendar.h"
#include "game/ui/screens/generic/WorldCupBanner.h"

namespace hd {

/// The notice of the world cup over the start screen. It counts down to an event's start or end, and belongs in the
/// hint layer.
class WorldCupPopup final : public WorldCupBanner {
public:
    static constexpr std::string_view WORLD_CUP_POPUP_DATA = "world_cup_popup_data";

    explicit WorldCupPopup(CupNotice notice);

    /// Whether the player has asked not to see this notice again.
    static bool isDismissed(const CupNotice& notice);

private:
    void initializeScreen() override;

    std::string title() const;
    void addButtons();
    void showTimeLeft();
    void dismissForGood() const;
    void keepAboveHints();

    const CupNotice notice_;
    std::chrono::seconds timeAtOpening_;
    Clock clock_;
};

} // namespace hd
