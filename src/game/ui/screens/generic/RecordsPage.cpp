/*
 * Gives the records pages their common head, with the active profile's name over the section and
 * page titles, and starts the content at the top instead of the middle.
 */
#include "game/ui/screens/generic/RecordsPage.h"

#include "game/data/GameSettings.h"
#include "game/ui/screens/data/ScreenRecords.h"
#include "game/utils/ProfileUtil.h"

namespace hd {

RecordsPage::RecordsPage(const ScreenRecords& records, std::string_view titleKey) {
    showButtons({&btnBack});
    btnClose.setVisible(records.recordsScreenData.prevScreenId.empty());
    header.setText(ProfileUtil::getActiveProfileName());
    header.setOverflow(Overflow::Shrink);
    subtitle.setText(localize("settings.records_tab") + "\n" + localize(titleKey));
    // Set here, so the first layout does not derive it from the height.
    gap = NARROW_GAP * baseScale();
    screenLayout.verticalAlign = Align::Start;
}

} // namespace hd
