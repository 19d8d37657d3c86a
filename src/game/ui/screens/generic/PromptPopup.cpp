/*
 * Stacks a face over three choices: the subclass's consent button, one that merely closes the
 * popup, and one that stores a refusal through the subclass and then closes it. The frame's own
 * buttons are hidden, so these and the back key are the ways out.
 */
#include "game/ui/screens/generic/PromptPopup.h"

#include "game/ui/MainUI.h"
#include "game/utils/DB.h"
#include "platform/ui/Button.h"

namespace hd {

namespace {

// Of the button size.
constexpr double BUTTON_GAP = 0.5;
constexpr double REFUSAL_HEIGHT = 0.65;

} // namespace

PromptPopup::PromptPopup(std::string_view asker) {
    content.add<Image>(MainUI::faceTexture(asker));
}

bool PromptPopup::isRefused(std::string_view recordKey) {
    // A record without the flag, or whose flag is no boolean, counts as not refused.
    return DB::getObject(recordKey)[DONT_SHOW_AGAIN].asBool().value_or(false);
}

void PromptPopup::initializeScreen() {
    btnOk.setVisible(false);
    btnClose.setVisible(false);
    screenLayout.verticalAlign = Align::Center;

    auto& column = content.add<Group>(Layout::vertical(BUTTON_GAP * btnSize, Align::Justify));
    addConsent(column);
    auto& later = column.add<Button>(localize("later"));
    later.setHeight(REFUSAL_HEIGHT * btnSize);
    later.onTriggered(this, [this] { onCloseClick(); });
    auto& never = column.add<Button>(localize("no_thanks"));
    never.setHeight(REFUSAL_HEIGHT * btnSize);
    never.onTriggered(this, [this] {
        refuse();
        onCloseClick();
    });
}

void PromptPopup::drawDefault() {
    // Takes back the strip that the frame left for titles, so the column is centred on the full
    // height.
    content.setY(0);
    content.setHeight(size().height);
}

} // namespace hd
