#include "game/ui/screens/CreditsScreen.h"

#include "game/data/BuildSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/LinkButton.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

#include <fmt/chrono.h>

namespace hd {

namespace {

constexpr double TEXT_WIDTH = 0.9; ///< of the screen

std::string thisYear() {
    return fmt::format("{:%Y}", fmt::localtime(std::chrono::system_clock::to_time_t(scheduler().date())));
}

} // namespace

void CreditsScreen::initializeScreen() {
    showButtons({&btnBack, &btnClose});
    header.setText(localize("settings.help_tab"));
    subtitle.setText(localize("settings.credits"));

    body.add<Label>(localize("hauntdash"), MainTheme::LABEL_LARGE_LIGHT_CENTERED);
    addLink(buildSettings().makerSite);
    text_ = &body.add<Label>(localize("credits.content", thisYear()), MainTheme::LABEL_SMALL_LIGHT_CENTERED);
    addLink(buildSettings().publisherSite);
    addParticles();
}

void CreditsScreen::addLink(const std::string& address) {
    if (!address.empty())
        body.add<LinkButton>(address).onTriggered(this, [address] { runtime().openUrl(LinkButton::webUrl(address)); });
}

void CreditsScreen::drawDefault() {
    text_->setWidth(std::min(TEXT_WIDTH * size().width, bodyRoom().width));
}

void CreditsScreen::onBackClick() {
    removeParticles();
    MainUI::instance().dispatchEvent(UIEvent::CREDITS_COMPLETE);
    FittedScreen::onBackClick();
}

} // namespace hd
