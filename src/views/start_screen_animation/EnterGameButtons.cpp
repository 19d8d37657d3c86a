/*
 * Lays three unseen areas over the castle as entries to the game, decides which are open, and
 * points a tip at the door. The order of `AREAS` ties it together: a row's index becomes its
 * `Entry`, and the first image is taken to be the door.
 */
#include "views/start_screen_animation/EnterGameButtons.h"

#include "event/GameActions.h"
#include "event/InitializationEvent.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/OrientationController.h"
#include "game/ui/MainUI.h"
#include "platform/ui/ResourceManager.h"
#include "views/start_screen_animation/Entry.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {
namespace {

/// In the order of `Entry`.
constexpr CastlePiece::Picture AREAS[] = {
    {Assets::DOOR_BUTTON, {877, 712}}, {Assets::CHIMNAY_BUTTON, {1182, 72}}, {Assets::VS_WORLD_BUTTON, {700, 150}}};
constexpr double DOOR_TIP_WIDTH = 0.3;
/// On a tall screen the tips of the two corner buttons take the room just above the door.
constexpr double PORTRAIT_TIP_LIFT = 130;

} // namespace

EnterGameButtons::EnterGameButtons() : CastlePiece(AREAS), tipAnchor_(add<Sprite>()), firstVisit_(isNewcomer()) {
    for (std::size_t index = 0; index < images().size(); ++index)
        makeEntry(*images()[index], static_cast<Entry>(index));
    // A newcomer finds only the door open.
    reset(!firstVisit_);
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);

    onEntryTipsWanted(*this, [this] { showDoorTip(); });
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &EnterGameButtons::placeTipAnchor);
    // Changes only which tip is shown next; the areas stay as they are until the next `reset`.
    const auto endFirstVisit = [this] { firstVisit_ = false; };
    onFirstVisitOver(*this, endFirstVisit);
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this, endFirstVisit);
}

void EnterGameButtons::setDefaultState() {
    reset(!globalVars().btnHome);
}

void EnterGameButtons::reset(bool chimneysOpen) {
    for (Image* area : images()) {
        // Alpha keeps every area unseen, open or not; visibility alone tells them apart. The flag
        // governs both areas other than the door.
        area->setAlpha(0);
        area->setVisible(chimneysOpen || area->name() == Assets::DOOR_BUTTON);
    }
}

void EnterGameButtons::showDoorTip() {
    // Measured afresh, since the door's bounds depend on its texture, which may have arrived after
    // the last layout.
    placeTipAnchor();
    if (shown())
        MainUI::showHint(localize(firstVisit_ ? "tip.first_enter" : "tip.solo"), tipAnchor_, Callout::Direction::Up,
                         DOOR_TIP_WIDTH);
}

void EnterGameButtons::placeTipAnchor() {
    const Rect door = images().front()->bounds();
    // In portrait, at a base scale of 0.5, the anchor sits 65 pixels above the door's top edge; in
    // landscape it sits right on that edge.
    const double lift = OrientationController::isLandscape() ? 0 : PORTRAIT_TIP_LIFT * baseScale();
    tipAnchor_.setPosition(door.center().x, door.y - lift);
}

} // namespace hd
