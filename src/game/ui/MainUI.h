#pragma once

#include "game/ui/UIEvent.h"
#include "platform/core/Instance.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/Callout.h"
#include "platform/ui/ScreenControl.h"

namespace hd {

class Hints;
class MainTheme;
class ScreenNavigator;
class Tween;
struct ScreenRecords;

/// The menu layer: the named screens, the message box, the popup slot and the hints. `visible()` tells whether the
/// menu is open. It can be listened to from its construction on, and builds itself when it first joins the stage,
/// which must be after it has its atlas and the popup and hint layers exist.
class MainUI final : public Sprite, public Instance<MainUI> {
public:
    using ScreenId = std::string_view;
    static constexpr ScreenId PROFILE = "profile", CHANGE_PROFILE_NAME = "changeProfileName";
    static constexpr ScreenId IMPORT_PROFILE = "importProfile", EXPORT_PROFILE = "exportProfile";
    static constexpr ScreenId OPTIONS = "options", LANGUAGES = "languages";
    static constexpr ScreenId RECORDS = "records", STATISTICS = "statistics", ACHIVEMENTS = "achivements";
    static constexpr ScreenId LOCAL_SCOREBOARD = "localScoreboard", GLOBAL_SCOREBOARD = "globalScoreboard";
    static constexpr ScreenId FRIENDS = "friends", WORLD_CUP = "world_cup", WORLD_CUP_RESULT = "world_cup_result";
    static constexpr ScreenId HELP = "help", GAME_MODES = "gamemodes", CREDITS = "credits";
    static constexpr ScreenId VSWORLD = "vsWorld", MULTIPLAYER = "multiplayer";
    static constexpr ScreenId GAME_OVER = "gameOver", PLAYER_STATISTICS = "playerStatistics";

    enum class Slide { RightLeft, TopBottom };
    static constexpr Slide SCREEN_TRANSITION_RIGHT_LEFT = Slide::RightLeft;
    static constexpr Slide SCREEN_TRANSITION_TOP_BOTTOM = Slide::TopBottom;

    static constexpr double HINT_WIDTH = 0.245; ///< of the longer side of the stage
    static constexpr bool isLogsDisabled = true;

    MainUI();
    ~MainUI() override;

    static bool isInitialized() { return exists() && instance().navigator_ != nullptr; }

    const TextureAtlas& menuAtlas() const { return menuAtlas_.value(); }
    void setMenuAtlas(const TextureAtlas& atlas) { menuAtlas_ = atlas; }
    /// A picture of the menu atlas.
    static Texture texture(std::string_view name) { return instance().menuAtlas().getTexture(name); }
    /// A player's face, as the menus show it.
    static Texture faceTexture(std::string_view avatarName) { return texture("menu_" + std::string{avatarName}); }

    // Screens.

    /// The screen that is shown already is kept. An empty or unknown id does nothing.
    static void show(ScreenId screenId);
    static void hide();
    /// Slides the layer out to the left, deaf to the player, and hides it. The screen is gone when `onHidden` runs.
    static void slideOut(std::function<void()> onHidden = {});
    /// Makes the layer deaf to the player, and hides it when the black cover is next fully shown.
    static void hideAfterBlackLock();
    static void showScreenAfterBlackLock(ScreenId screenId);
    static void showTutorialAfterBlackLock();
    /// Shows `target` and slides it to (0, 0), from the right or from above.
    static void screenTransitionAnimation(DisplayObject& target, Slide kind = Slide::RightLeft,
                                          std::function<void()> onComplete = {});

    /// There once the layer is built.
    static ScreenNavigator& navigator();
    /// Null, and empty, while the menu is closed.
    static ScreenControl* activeScreen();
    static std::string activeScreenId();
    static ScreenRecords& records() { return *instance().records_; }

    // What stands over the screens.

    /// Replaces the message that is open.
    static void showMessage(std::string message, std::string title = {});
    static void hideMessage();

    /// Empties the popup layer, a message box included, and puts a new popup there: `showPopup<RateItPopup>()`.
    template <std::derived_from<DisplayObject> Popup, typename... Arguments>
    static Popup& showPopup(Arguments&&... arguments) {
        return showPopup(std::make_unique<Popup>(std::forward<Arguments>(arguments)...));
    }
    template <std::derived_from<DisplayObject> Popup>
    static Popup& showPopup(std::unique_ptr<Popup> popup) {
        return emptyPopupLayer().addChild(std::move(popup));
    }

    /// A hint closes on the next touch, or with `closeOnTouch` false on REPOS_GOHINT. Keep it as a `Weak<Callout>`.
    static Callout& showHint(std::string text, DisplayObject& origin,
                             Callout::Direction direction = Callout::Direction::Any, double widthShare = HINT_WIDTH,
                             bool closeOnTouch = true);
    /// Stays until it is closed, and follows whatever origin and direction it is given.
    static Callout& showTutorialHint(std::string text, DisplayObject& origin);
    /// Closes the hints that a touch would close.
    static void hideHints();

    /// A diagnostic line for the chat panel.
    static void log(const std::string& text);

    /// The tips are still to be shown, the next time that the menu closes over the table.
    bool showInGameHints = true;
    /// The interactive tutorial is due.
    bool showTutorial = false;
    /// The game is entered when the profile screen closes.
    bool enterToGameAfterProfileCreation = false;
    /// A newcomer has gone back from the profile screen without making one, and the corner menu stops asking for it.
    bool profileDeclined = false;
    /// The one drift of particles that the screens share.
    Weak<DisplayObject> cosmosParticles;

private:
    static Sprite& emptyPopupLayer();
    void endSlideOut();
    void build();

    std::optional<TextureAtlas> menuAtlas_;
    std::unique_ptr<ScreenRecords> records_;
    std::unique_ptr<Hints> hints_;
    std::unique_ptr<MainTheme> theme_;
    ScreenNavigator* navigator_ = nullptr;
    Weak<DisplayObject> messageBox_;
    Weak<Tween> slideOut_;
    std::vector<std::function<void()>> afterSlideOut_;
};

} // namespace hd
