/*
 * Fills one panel with the drawn title, the credits text and two web links, one above the text and
 * one below it. The text carries the current year and is the one part that is fitted again
 * whenever the screen is drawn.
 */
#include "game/ui/screens/CreditsScreen.h"

#include "game/data/Assets.h"
#include "game/data/BuildSettings.h"
#include "game/ui/MainUI.h"
#include "game/ui/control/LinkButton.h"
#include "game/ui/control/Panel.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"
#include "views/start_screen_animation/TitleLogo.h"

#include <fmt/chrono.h>

namespace hd {

namespace {

constexpr double PANEL_WIDTH = 0.9; ///< of the screen, at most
constexpr double TITLE_WIDTH = 640; ///< design units

std::string thisYear() {
    // The year is that of the device's own time zone, so it changes at local midnight.
    return fmt::format("{:%Y}", fmt::localtime(std::chrono::system_clock::to_time_t(scheduler().date())));
}

} // namespace

void CreditsScreen::initializeScreen() {
    showButtons({&btnBack, &btnClose});
    header.setText(localize("settings.help_tab"));
    subtitle.setText(localize("settings.credits"));

    auto& panel = body.add<Panel>(body.layout());
    addTitle(panel);
    addLink(panel, buildSettings().makerSite);
    text_ = &panel.add<Label>(localize("credits.content", thisYear()), MainTheme::LABEL_SMALL_LIGHT_CENTERED);
    addLink(panel, buildSettings().publisherSite);
    addParticles();
}

// The drawn lettering of the start screen. Its atlas is in memory but for a moment after a start at the table.
void CreditsScreen::addTitle(Group& panel) {
    auto& title = panel.add<Group>(Layout::vertical());
    title.setName(localize("hauntdash"));
    // The logo is added in the callback, once its texture is there. The group is made and named
    // beforehand, which keeps its place above the links.
    Assets::getTexturFromAtlas(*this, Assets::NAME_HAUNT, [&title](const Texture&) {
        title.add<TitleLogo>().fitWidth(TITLE_WIDTH * baseScale());
    });
}

void CreditsScreen::addLink(Group& panel, const std::string& address) {
    // A build without an address gets no button at all.
    if (!address.empty())
        panel.add<LinkButton>(address).onTriggered(this, [address] { runtime().openUrl(LinkButton::webUrl(address)); });
}

void CreditsScreen::drawDefault() {
    // Padding put around an empty size gives the bare frame. With a screen of 1000, a room of 950
    // and a frame of 40, the text may be min(900, 950) - 40 = 860 wide.
    const Size frame = (Panel::PADDING * baseScale()).around({});
    text_->setMaxWidth(std::min(PANEL_WIDTH * size().width, bodyRoom().width) - frame.width);
}

void CreditsScreen::onBackClick() {
    removeParticles();
    MainUI::instance().dispatchEvent(UIEvent::CREDITS_COMPLETE);
    FittedScreen::onBackClick();
}

} // namespace hd
