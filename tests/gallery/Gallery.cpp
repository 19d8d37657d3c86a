#include "gallery/Gallery.h"

#include "game/GlobalVars.h"
#include "game/notification/NotificationScroll.h"
#include "game/ui/MainUI.h"
#include "platform/display/text/TextField.h"
#include "platform/ui/ScrollContainer.h"

namespace hd {

namespace {

/// What is left of an object's bounds within the lists that it scrolls in.
Rect visibleBounds(const DisplayObject& object) {
    Rect bounds = object.globalBounds();
    for (const Sprite* ancestor = object.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (const auto* list = dynamic_cast<const ScrollContainer*>(ancestor); list && list->maxScrollPosition() > 0)
            bounds = bounds.intersection(list->globalBounds());
    }
    return bounds;
}

/// Lines of text may touch.
Rect withoutEdge(const Rect& bounds) {
    constexpr double EDGE = 2;
    return {bounds.x + EDGE, bounds.y + EDGE, bounds.width - 2 * EDGE, bounds.height - 2 * EDGE};
}

const Sprite& topmostMenu() {
    const Sprite& popups = *globalVars().popupContainer;
    return popups.numChildren() > 0 ? popups : MainUI::instance();
}

/// A pop-up keeps off the texts that can be read: those of the menus while they are open, and all others while not.
void findHiddenTexts(TestDevice& device, std::vector<std::string>& faults) {
    const bool menusOpen = MainUI::instance().visible() || globalVars().popupContainer->numChildren() > 0;
    for (const NotificationScroll* scroll : device.findAll<NotificationScroll>()) {
        for (const TextField* field : device.findAll<TextField>()) {
            if (field->text().empty() || scroll->contains(*field) || (menusOpen && !topmostMenu().contains(*field)))
                continue;
            if (withoutEdge(visibleBounds(*field)).intersects(scroll->globalBounds()))
                faults.push_back(fmt::format("a pop-up hides \"{}\"", field->text()));
        }
    }
}

} // namespace

TestDevice& Gallery::show(const Exhibit& exhibit) {
    const bool sharesRun = exhibit.start == Exhibit::Start::Castle;
    if (!std::exchange(atCastle_, sharesRun) || !sharesRun) {
        switchOn();
        if (sharesRun)
            game_->launchToCastle();
    }
    if (sharesRun) {
        globalVars().popupContainer->removeChildren();
        MainUI::hide();
    }
    exhibit.show(*game_);
    game_->device.advance(1.5s);
    return game_->device;
}

void Gallery::switchOn() {
    game_.emplace(DeviceOptions{.screen = screen_});
    BuildSettings& build = game_->build;
    build.locale = locale_;
    build.supportEmail = "hello@example.org";
    build.makerSite = "makers.example.org";
    build.publisherSite = "cards.example.org";
    build.worldCupSite = "cup.example.org";
    build.appStoreHost = "store.example.org";
    build.appleAppId = "1";
}

std::vector<std::string> Gallery::misplacedTexts() {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, Rect>> seen;
    for (const TextField* field : game_->device.findAll<TextField>()) {
        const Rect bounds = withoutEdge(visibleBounds(*field));
        if (field->text().empty() || bounds.empty() || !topmostMenu().contains(*field))
            continue;
        if (!Rect::of(game_->device.stage().stageSize()).contains(bounds))
            faults.push_back(fmt::format("\"{}\" runs off the screen", field->text()));
        for (const auto& [text, other] : seen) {
            if (bounds.intersects(other))
                faults.push_back(fmt::format("\"{}\" runs into \"{}\"", field->text(), text));
        }
        seen.emplace_back(field->text(), bounds);
    }
    findHiddenTexts(game_->device, faults);
    return faults;
}

} // namespace hd
