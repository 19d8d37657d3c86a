#pragma once

#include "game/data/Skin.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"
#include "platform/core/Weak.h"
#include "platform/display/Texture.h"

namespace hd {

class AnimatedFiguresContainer;
class BackCounter;
class BonusGame;
class ButtonGo;
class CardPlace;
class CardsMotion;
class DisplayObject;
class GameTable;
class GameTimerView;
class Players;
class SettingsContainer;
class Sprite;

/// The live views, for code that drives them without owning them, and the few flags that distant parts share.
/// A view registers itself when it is built; until then its slot is empty.
struct GlobalVars final : Instance<GlobalVars> {
    // The GPU root and its three overlay layers.
    Weak<Sprite> gpuContainer;
    Weak<Sprite> tutorialHintsContainer;
    Weak<Sprite> hintsContainer;
    Weak<Sprite> popupContainer;
    Weak<SettingsContainer> settingsContainer;

    // The table.
    Weak<GameTable> gameTable;
    Weak<AnimatedFiguresContainer> animatedFiguresContainer;
    Weak<Players> players;
    Weak<CardPlace> cardPlace;
    Weak<CardsMotion> cardsMotion;
    Weak<BackCounter> backCounter;
    Weak<ButtonGo> buttonGo;
    Weak<GameTimerView> gameTimerView;
    Weak<BonusGame> bonusGame;
    /// The timer dial's scale in this room and orientation.
    double BTScale = 1;
    // Wanted before the table is built; reached through `GameViewBackGround` and `AnimatedFiguresContainer`.
    Skin skinIndex = Skin::Library;
    bool loadingSkin = false;
    EventDispatcher figureFlights;

    // The start screen.
    /// There only while a first-time player is offered nothing but the door.
    Weak<DisplayObject> btnHome;
    /// A newcomer has said, by the home button, that they have played before, and the door no longer teaches them.
    bool playedBefore = false;
    bool skipAnimation = false;
    bool gameNameAnimationStarted = false;

    bool firstLaunch = false;
    /// The tutorial is being prepared, and a return to the start screen is ignored.
    bool isTutorial = false;
    /// The player has confirmed leaving the game.
    bool toStartScreen = false;
    /// A video may still earn a life in this game.
    bool showAd = true;
    bool visitedOptions = false;
    bool toGameView = false;

    /// The small card beside the baby-mode option.
    Texture cardIcon;
};

inline GlobalVars& globalVars() {
    return GlobalVars::instance();
}

} // namespace hd
