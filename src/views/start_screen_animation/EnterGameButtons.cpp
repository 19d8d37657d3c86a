#include "views/start_screen_animation/EnterGameButtons.h"

#include "event/InitializationEvent.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/ui/MainUI.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "views/start_screen_animation/Entry.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {
namespace {

/// In the order of `Entry`.
constexpr CastlePiece::Picture AREAS[] = {
    {Assets::DOOR_BUTTON, {877, 712}}, {Assets::CHIMNAY_BUTTON, {1182, 72}}, {Assets::VS_WORLD_BUTTON, {700, 150}}};
constexpr double DOOR_TIP_WIDTH = 0.3;

} // namespace

EnterGameButtons::EnterGameButtons() : CastlePiece(AREAS), firstVisit_(!ProfileUtil::hasActiveProfile()) {
    for (std::size_t index = 0; index < images().size(); ++index)
        makeEntry(*images()[index], static_cast<Entry>(index));
    reset(!firstVisit_);
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);

    onEntryTipsWanted(*this, [this] { showDoorTip(); });
    const auto endFirstVisit = [this] { firstVisit_ = false; };
    onFirstVisitOver(*this, endFirstVisit);
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this, endFirstVisit);
}

void EnterGameButtons::setDefaultState() {
    reset(!globalVars().btnHome);
}

void EnterGameButtons::reset(bool chimneysOpen) {
    for (Image* area : images()) {
        area->setAlpha(0);
        area->setVisible(chimneysOpen || area->name() == Assets::DOOR_BUTTON);
    }
}

void EnterGameButtons::showDoorTip() {
    if (shown())
        MainUI::showHint(localize(firstVisit_ ? "tip.first_enter" : "tip.solo"), *images().front(),
                         Callout::Direction::Up, DOOR_TIP_WIDTH);
}

} // namespace hd
