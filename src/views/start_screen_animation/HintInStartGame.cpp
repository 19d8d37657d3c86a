/*
 * Shows an arrow and a sign for each entry in turn, and opens the tips at the chimneys' signs.
 * load fills pointers_ once the arrow's texture is there; until then nextStep only counts. From
 * then on framesToNext_ and next_ decide when show starts the next hint's tweens. A new layout
 * stops the tweens and sets next_ back to 0, so the hints run through again without a second set
 * of pictures.
 */
#include "views/start_screen_animation/HintInStartGame.h"

#include "event/GameActions.h"
#include "event/InitializationProgress.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "game/data/OrientationController.h"
#include "game/ui/MainUI.h"
#include "game/utils/DB.h"
#include "platform/display/Juggler.h"
#include "platform/ui/ResourceManager.h"
#include "views/start_screen_animation/Entry.h"
#include "views/start_screen_animation/StartScreenCues.h"

namespace hd {
namespace {

constexpr int HID_TIME = 10; ///< frames
constexpr Seconds FADE_TIME = 1s;
constexpr Seconds SWING_TIME = 1s;
/// Stored as false once the entries' tips have opened by themselves.
constexpr std::string_view IN_GAME_HINTS = "inGameHints";

struct Sign {
    std::string_view texture;
    double scale;
    Entry entry;
};

constexpr Sign SIGNS[] = {{Assets::MULTI_BUTTON, 0.75, Entry::RightChimney},
                          {Assets::SOLO_BUTTON, 0.6, Entry::Door},
                          {Assets::VSWORLD_BUTTON, 0.75, Entry::LeftChimney}};
constexpr Sign FIRST_VISIT_SIGN{Assets::ENTER_BUTTON, 0.75, Entry::Door};

struct Swing {
    Point start; ///< design units
    Point end;
    double rotation;
};

// The rows of both tables, like those of SIGNS, are looked up by Hint and have to keep its order.
constexpr Swing LANDSCAPE[] = {
    {{1400, 95}, {1380, 115}, 0}, {{1035, 940}, {1035, 980}, 2.1}, {{660, 140}, {690, 170}, -1.8}};
constexpr Swing PORTRAIT[] = {
    {{1390, 85}, {1370, 105}, -0.5}, {{1035, 940}, {1035, 980}, 2.1}, {{700, 60}, {730, 80}, -1.54}};

/// In pixels, for the way that the screen is turned.
Swing swingOf(int hint) {
    const Swing& swing = (OrientationController::isLandscape() ? LANDSCAPE : PORTRAIT)[hint];
    return {swing.start * baseScale(), swing.end * baseScale(), swing.rotation};
}

void paint(Image& image, const Sign& sign) {
    // The name records which picture the sign carries; showSoloSign relies on it.
    image.setName(std::string(sign.texture));
    image.setTexture(Assets::getReturnTexturFromAtlas(sign.texture));
    image.setScale(sign.scale);
    image.setVisible(false);
}

} // namespace

HintInStartGame::HintInStartGame() : framesToNext_(HID_TIME) {
    InitializationProgress::once(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION, this, [this] {
        Assets::getTexturFromAtlas(*this, Assets::ARROW, [this](const Texture& arrow) { load(arrow); });
    });
}

void HintInStartGame::load(const Texture& arrow) {
    const bool firstVisit = isNewcomer();
    for (int hint = 0; hint < HINT_COUNT; ++hint) {
        const Pointer& pointer = pointers_[hint] = {&add<Image>(arrow), &add<Image>()};
        pointer.arrow->alignPivot();
        pointer.arrow->setVisible(false);
        // It swings over the entry that it points at.
        pointer.arrow->setTouchable(false);
        paint(*pointer.sign, firstVisit && hint == SOLO ? FIRST_VISIT_SIGN : SIGNS[hint]);
        // The door's two signs lead to the same entry, so a later repaint needs no new touch
        // listener.
        makeEntry(*pointer.sign, SIGNS[hint].entry);
    }
    positionByOrientation();

    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this, [this](LayoutCause cause) {
        // Other causes leave the arrows swinging, as positionByOrientation would start the
        // sequence over.
        if (cause == LayoutCause::Resize) {
            positionByOrientation();
            turnCallouts();
        }
    });
    onEntryTipsWanted(*this, [this] { showCallouts(); });
    onFirstVisitOver(*this, [this] { showSoloSign(); });
    MainUI::instance().once(UIEvent::PROFILE_CHANGED, this, [this] {
        if (!globalVars().btnHome)
            showSoloSign();
    });
    InitializationProgress::secondStartScreenStepInitialization();
}

// Several events lead here, but only the first call that finds the other picture repaints it.
// Repeating the work would hide the sign and restart the hints for nothing. The new picture may
// differ in size, hence the fresh layout.
void HintInStartGame::showSoloSign() {
    if (Image& sign = *pointers_[SOLO].sign; sign.name() != SIGNS[SOLO].texture) {
        paint(sign, SIGNS[SOLO]);
        positionByOrientation();
    }
}

void HintInStartGame::setDefaultState() {
    for (DisplayObject* picture : children()) {
        juggler().removeTweens(*picture);
        // An alpha below 1 is what tells show to fade the arrow in.
        picture->setAlpha(0);
    }
    framesToNext_ = HID_TIME;
    next_ = 0;
}

void HintInStartGame::positionByOrientation() {
    for (DisplayObject* picture : children())
        juggler().removeTweens(*picture);
    for (const Hint hint : {MULTIPLAYER, SOLO, VS_WORLD}) {
        // The arrow comes first, because signPosition measures its bounds, which depend on the
        // rotation.
        pointers_[hint].arrow->setPosition(swingOf(hint).start);
        pointers_[hint].arrow->setRotation(swingOf(hint).rotation);
        pointers_[hint].sign->setPosition(signPosition(hint));
    }
    // The alphas are left alone, so hints that were already in view come back without a fade.
    next_ = 0;
}

Point HintInStartGame::signPosition(Hint hint) const {
    // The sign hangs on the x of the swing's start and the y of its end. For the door at a base
    // scale of 1 that is (1035, 980); a sign 200 wide and an arrow 90 high put the sign at (935,
    // 1010).
    const Point anchor{swingOf(hint).start.x, swingOf(hint).end.y};
    const Rect arrow = pointers_[hint].arrow->bounds();
    const Rect sign = pointers_[hint].sign->bounds();
    if (hint == SOLO)
        return anchor + Point{-sign.width / 2, arrow.height / 3};
    if (hint == VS_WORLD)
        return anchor - Point{sign.width, 0.1 * arrow.height + sign.height};
    if (OrientationController::isLandscape())
        return anchor + Point{0.75 * arrow.width, -arrow.height - sign.height / 2};
    return anchor - Point{0, sign.height + 0.5 * arrow.height};
}

void HintInStartGame::nextStep() {
    // The reset takes a call of its own, so hints come 11 calls apart, after the first at 10. If
    // the pictures are not loaded when the count runs out, next_ stays put and the same hint gets
    // its chance in the next round.
    if (framesToNext_ == 0)
        framesToNext_ = HID_TIME;
    else if (--framesToNext_ == 0 && next_ < HINT_COUNT && isLoaded())
        show(static_cast<Hint>(next_++));
}

void HintInStartGame::show(Hint hint) {
    // While btnHome is set only the door is pointed at; the skipped hints still use up their
    // turns.
    if (hint != SOLO && globalVars().btnHome)
        return;
    Image& arrow = *pointers_[hint].arrow;
    Image& sign = *pointers_[hint].sign;
    arrow.setVisible(true);
    sign.setVisible(true);
    juggler().tween(sign, FADE_TIME).to(Prop::alpha, 1);
    const bool fadesIn = arrow.alpha() < 1;
    // An arrow in full view gets a tween of no length, which still serves as the start for the
    // swing.
    Tween& fade = juggler().tween(arrow, fadesIn ? FADE_TIME : 0s).to(Prop::alpha, 1);
    // The last hint has come in, so all three entries have had their turn. After a mere resize
    // nothing fades, and the tips are not offered again.
    if (fadesIn && hint == VS_WORLD)
        fade.then([this] { introduceEntries(); });
    // setDefaultState stops an arrow wherever it is in its swing, so it has to be put back before
    // the next one.
    arrow.setPosition(swingOf(hint).start);
    fade.chain(SWING_TIME).moveTo(swingOf(hint).end).repeat(Tween::FOREVER).reverse();
}

void HintInStartGame::introduceEntries() {
    // A missing value counts as true. It is saved as false only after the tips were asked for, so
    // if the start screen is out of view they keep for another time.
    if (DB::getObject(IN_GAME_HINTS).asBool().value_or(true) && startScreenInView()) {
        MainUI::instance().dispatchEvent(UIEvent::SHOW_START_SCREEN_HINTS);
        DB::saveObject(IN_GAME_HINTS, false);
    }
}

void HintInStartGame::showCallouts() {
    const auto side = OrientationController::isLandscape() ? Callout::Direction::Down : Callout::Direction::Up;
    if (Image& sign = *pointers_[VS_WORLD].sign; sign.shown())
        vsWorldCallout_ = MainUI::showHint(localize("tip.vsWorld"), sign, side);
    if (Image& sign = *pointers_[MULTIPLAYER].sign; sign.shown())
        multiplayerCallout_ = MainUI::showHint(localize("tip.multiplayer"), sign, side);
}

// The side on which a callout opens depends on the orientation, so both are closed and opened
// again. If either is gone, nothing happens.
void HintInStartGame::turnCallouts() {
    if (!vsWorldCallout_ || !multiplayerCallout_)
        return;
    vsWorldCallout_->close();
    multiplayerCallout_->close();
    showCallouts();
}

std::vector<Rect> HintInStartGame::signAreas() const {
    std::vector<Rect> areas;
    for (const Pointer& pointer : pointers_)
        for (const Image* image : {pointer.arrow, pointer.sign})
            if (image != nullptr)
                areas.push_back(image->bounds());
    return areas;
}

} // namespace hd
