#include "game/ui/Hints.h"

#include "event/GameActions.h"
#include "event/GameBus.h"
#include "game/GlobalVars.h"
#include "game/data/GameSettings.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/ui/Label.h"

namespace hd {
namespace {

constexpr double HINT_ALPHA = 0.8;
constexpr double TUTORIAL_HINT_WIDTH = 0.55; ///< of the shorter side of the stage

Callout& addCallout(Sprite& layer, std::string text, StyleNames style, double maxWidth, DisplayObject& origin,
                    Callout::Direction direction) {
    auto& callout = layer.add<Callout>(origin, direction);
    callout.add<Label>(std::move(text), style).setMaxWidth(maxWidth);
    callout.setAlpha(HINT_ALPHA);
    return callout;
}

/// Ordinary hints open several at a time, so two must fit side by side also on a tall screen.
void fitHalfOfStage(Callout& callout) {
    const double room = GameSettings::stageWidth() / 2 - Theme::instance().callout().stageMargin;
    callout.setScale(std::min(1.0, room / callout.size().width));
}

} // namespace

Callout& Hints::show(std::string text, DisplayObject& origin, Callout::Direction direction, double widthShare,
                     bool closeOnTouch) {
    Callout& callout = addCallout(*globalVars().hintsContainer, std::move(text), MainTheme::LABEL_SMALL_DARK_CENTERED,
                                  GameSettings::getBiggerSide() * widthShare, origin, direction);
    callout.setCloseOnTouch(closeOnTouch);
    if (widthShare <= MainUI::HINT_WIDTH) {
        fitHalfOfStage(callout);
        GameActions::addEventListener(GameActionsEvents::UPDATE_GAME_CONTENT_POSITIONS, &callout,
                                      [&callout] { fitHalfOfStage(callout); });
    }
    if (closeOnTouch) {
        std::erase_if(open_, [](const Weak<Callout>& hint) { return !hint; });
        open_.emplace_back(callout);
    } else {
        gameBus().once(GameEvent::REPOS_GOHINT, &callout, &Callout::close);
    }
    return callout;
}

Callout& Hints::showForTutorial(std::string text, DisplayObject& origin, Callout::Direction direction) {
    const double shorterSide = std::min(GameSettings::stageWidth(), GameSettings::stageHeight());
    Callout& callout =
        addCallout(*globalVars().tutorialHintsContainer, std::move(text), MainTheme::LABEL_SMALL_DARK_LEFTALIGNED,
                   shorterSide * TUTORIAL_HINT_WIDTH, origin, direction);
    callout.setCloseOnTouch(false);
    return callout;
}

void Hints::closeOpen() {
    for (const Weak<Callout>& callout : std::exchange(open_, {})) {
        if (callout) {
            callout->close();
        }
    }
}

} // namespace hd
