#pragma once

#include "game/data/GameMode.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Instance.h"
#include "platform/core/Time.h"

namespace hd {

class DisplayObject;

/// Which of the two views is on the screen.
enum class Container { StartScreen, GameView };

template <typename T>
struct Change {
    T oldValue;
    T newValue;
};

/// The mode and options of the game in hand, the constants of play, the scale of the art, and which view is shown.
/// Nothing here is stored: the options that last are in the profile's settings.
class GameSettings final : public EventDispatcher, public Instance<GameSettings> {
public:
    // Raised by every assignment, also of the same value.
    static constexpr Event<Change<GameMode>> GAME_MODE_CHANGED{"gameModeChanged"};
    static constexpr Event<Change<bool>> BABY_MODE_CHANGED{"babyModeChanged"};
    /// Raised under the black cover, when the views change places.
    static constexpr Event<Change<Container>> ACTIVE_CONTAINER_CHANGED{"activeContainerChanged"};

    // Play.
    static constexpr int MAX_PLAYERS = 6;
    static constexpr int MAX_CARDS = 120;
    static constexpr int MAX_COUNTDOWN = 10;
    static constexpr int baseAIPlayerLevel = 2;
    static constexpr Milliseconds maxSwipeTime = 500ms;
    static constexpr double minSwipeDistance = 20; ///< pixels
    static constexpr Milliseconds backCounterTimerStep = 1000ms;
    static constexpr Milliseconds startSurvivalTime = 9000ms;
    static constexpr Milliseconds minSurvivalTime = 400ms;
    static constexpr Milliseconds timeLeftSurvivalToPlaySound = 3000ms;
    static constexpr int stepsToChangeTime = 9;

    // Animation.
    static constexpr Seconds CARD_ANIMATION_SPEED = 0.5s;
    static constexpr Seconds FIGURE_ANIMATION_SPEED = 0.5s;
    static constexpr Milliseconds IdleAnimationDelay = 3000ms;
    static constexpr Milliseconds IdleAnimationCheckInterval = 100ms;
    static constexpr double IdleAnimationProb = 0.03;

    // The art, in units of the design square.
    static constexpr double originalGameBkgWidth = 2048;
    static constexpr double originalCardWidth = 278;
    static constexpr double originalCardHeight = 433;
    static constexpr double originalFigureHeight = 500;
    static constexpr double defaulAvatarWidth = 307;
    static constexpr double defaulAvatarHeight = 307;
    static constexpr double cardOnAvatarScale = 0.05;

    // Names at the online services.
    static constexpr std::string_view dbName = "default";
    static constexpr std::string_view gameName = "Hauntdash";
    static constexpr std::string_view customCodeName = "VsWorld";
    static constexpr std::string_view jabberClientNamePrefix = "hauNtdasH_247";

    GameSettings();

    GameMode gameMode() const { return gameMode_; }
    void setGameMode(GameMode mode);
    bool isSingleplayerGame() const { return gameMode_ == GameMode::Survival || gameMode_ == GameMode::VsWorld; }

    /// In baby mode every card is simple, and no result is stored.
    bool babyMode() const { return babyMode_; }
    void setBabyMode(bool on);
    double simpleCardProbobility() const { return babyMode_ ? 1 : 0.35; }

    int playersNum = 2; ///< people
    int AIsNum = 0;
    bool isSwipeEnabled = false;
    bool errorsAllowed = true; ///< false is knockout
    bool flipCardManually = false;
    int backCounterTimerCount = 1;
    int maxCardsShown = 20;
    bool isAloneAtDevide = true;
    bool isSettingsChangeAllowed = true; ///< false in somebody else's online room

    /// Takes over the game options of the active profile; one that is absent or out of range stays as it is.
    void applyProfileOptions();

    Container activeContainer() const { return activeContainer_; }
    bool isTableActive() const { return activeContainer_ == Container::GameView; }

    /// The longer side of the stage over that of the design square, and over the size of the texture set.
    double scaleByOriginalSize = 1;
    double atlasScaleFactor = 1;
    double figureOnAvatarScale = 0.4;
    double figureOrientationScaleFactor = 1;
    void setFigureOrientationScaleFactor() { figureOrientationScaleFactor = 1.1; }
    static void setScale(DisplayObject& object);

    static double stageWidth();
    static double stageHeight();
    static double getBiggerSide();

private:
    void switchUnderCover(Change<Container> change);

    GameMode gameMode_ = GameMode::Hotseat;
    bool babyMode_ = false;
    Container activeContainer_ = Container::StartScreen;
};

inline GameSettings& gameSettings() {
    return GameSettings::instance();
}

/// What every size of the design square is multiplied by. It stays the same for a whole run.
inline double baseScale() {
    return gameSettings().scaleByOriginalSize;
}

} // namespace hd
