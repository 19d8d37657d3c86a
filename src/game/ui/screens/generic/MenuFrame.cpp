/*
 * Builds the common parts of a menu and lays them out from top to bottom: the title, the subtitle,
 * then the content in the height that is left. Subclasses fill the frame once in
 * initializeScreen() and adjust it in the draw hooks, which run after the common layout. The
 * veil's holes are chosen during layout and dropped when the orientation changes, so that the next
 * layout chooses new ones.
 */
#include "game/ui/screens/generic/MenuFrame.h"

#include "event/GameActions.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundController.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "particles/Click.h"
#include "platform/ui/ScreenNavigator.h"
#include "views/game_view/SettingsContainer.h"

namespace hd {
namespace {

constexpr double BUTTON_SIZE = 0.09; ///< of the longer side of the stage
constexpr double DEFAULT_GAP = 0.05; ///< of the height
constexpr double TITLE_WIDTH = 0.75;
constexpr double SUBTITLE_DISTANCE = 5;

} // namespace

// Members are initialised in the order of their declaration: btnSize has to stay ahead of the
// buttons, which are made with it, and maskedBg ahead of background, which is taken from it.
MenuFrame::MenuFrame(double veilAlpha)
    : btnSize(GameSettings::getBiggerSide() * BUTTON_SIZE), maskedBg(add<Veil>(veilAlpha)),
      background(maskedBg.background()), content(add<ScrollContainer>()),
      header(add<Label>("", MainTheme::LABEL_LARGE_LIGHT_BOLD_CENTERED)),
      subtitle(add<Label>("", MainTheme::LABEL_SUBTITLE)), btnOk(addFrameButton("ok_button", [this] { onOkClick(); })),
      btnClose(addFrameButton("close_button", [this] { onCloseClick(); })) {
    content.setShowsScrollBar(false);
    GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, this,
                                  &MenuFrame::onOrientationChange);
}

std::vector<Rect> MenuFrame::pressablesBeneath() const {
    const Sprite* root = globalVars().gpuContainer.get();
    if (root == nullptr || !root->contains(*this))
        return {};
    std::vector<Rect> areas = pressablesDrawnBefore(*root, *this);
    // Brought from the root's coordinates to global ones, to match the areas already collected.
    for (const Rect& area : SettingsContainer::reach())
        areas.push_back(root->globalTransform().apply(area));
    // The holes are drawn as the frame begins to slide or fade in. A popup fades in where it rests, but the navigator
    // slides its screens in from aside, to rest at its own origin; a frame within another keeps its place there.
    const MenuFrame* outermost = this;
    for (const Sprite* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (const auto* frame = dynamic_cast<const MenuFrame*>(ancestor))
            outermost = frame;
    }
    const DisplayObject* resting = outermost;
    if (dynamic_cast<const ScreenNavigator*>(outermost->parent()))
        resting = outermost->parent();
    // For a screen still 800 to the right of its navigator, with this frame at the screen's
    // origin, the global x of 800 becomes 0 within the screen and then 0 from the navigator, at
    // unit scale and with the navigator at 0. For a popup the two conversions cancel out, which
    // leaves its present place.
    const Point atRest = resting->localToGlobal(outermost->globalToLocal(localToGlobal({0, 0})));
    for (Rect& area : areas)
        area = Matrix::translation({-atRest.x, -atRest.y}).apply(area);
    return areas;
}

void MenuFrame::onOrientationChange() {
    // The veil draws no holes while it has some, so the old ones would stay on paths made for the
    // former size.
    maskedBg.dropHoles();
    invalidate();
}

ImageButton& MenuFrame::addImageButton(std::string_view texture) {
    auto& button = add<ImageButton>(MainUI::texture(texture), btnSize);
    button.setName(std::string{texture});
    return button;
}

ImageButton& MenuFrame::addFrameButton(std::string_view texture, std::function<void()> action) {
    ImageButton& button = addImageButton(texture);
    button.onTriggered(this, [&button, action = std::move(action)] {
        SoundController::playButtonSound();
        Click::click(button);
        action();
    });
    return button;
}

void MenuFrame::initialize() {
    // Comes first, so that OK and Close are added after whatever the screen adds.
    initializeScreen();
    addChild(btnOk);
    addChild(btnClose);
}

void MenuFrame::draw() {
    const auto [width, height] = size();
    // Fixed at the first layout: a height of 1000 gives 50, which stays 50 when the stage turns. A
    // gap set beforehand is kept.
    if (gap == UNSET) {
        gap = DEFAULT_GAP * height;
    }
    background.setSize(width, height);
    if (background.visible()) {
        maskedBg.drawHoles(minHolesCnt, maxHolesCnt, [this] { return pressablesBeneath(); });
    }
    btnOk.setPosition(width - btnOk.width(), height - btnOk.height());
    btnClose.setPosition(width - btnClose.width(), 0);

    const double headerBottom = drawHeader();
    // A hidden subtitle gives 0, and the maximum then falls back to the title: with a title that
    // ends at 120 and a gap of 50, the content starts at 170.
    const double top = std::max(headerBottom, centerTitle(subtitle, headerBottom + SUBTITLE_DISTANCE)) + gap;
    screenLayout.gap = gap;
    content.setLayout(screenLayout);
    content.setPosition(0, top);
    content.setSize(width, height - top);

    // The hooks come last, so they can read the content's place and override it.
    drawDefault();
    // A square stage counts as portrait.
    width > height ? drawLandscape() : drawPortrait();
}

double MenuFrame::centerTitle(Label& title, double y) const {
    if (!title.visible()) {
        return 0;
    }
    // On a narrow stage the usual share would reach under the corner buttons.
    const double width = size().width;
    // On a stage of 1000 by 2000 the buttons measure 180, so a title near the top gets 640 rather
    // than 750. Turned to 2000 by 1000, the share of 1500 is the smaller one and holds.
    title.setMaxWidth(std::min(width * TITLE_WIDTH, y < btnSize ? width - 2 * btnSize : width));
    title.setPosition((width - title.width()) / 2, y);
    return y + title.height();
}

} // namespace hd
