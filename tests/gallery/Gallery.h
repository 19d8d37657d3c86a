#pragma once

#include "support/game/GameFixture.h"

namespace hd {

class TextField;

/// One screen or popup, and the way to it.
struct Exhibit {
    /// What the game is like when `show` begins.
    enum class Start {
        /// At the castle, with a profile. Such exhibits share one run, and may only open menus.
        Castle,
        /// Not launched yet, with the screen and the language set.
        Unlaunched
    };

    std::string_view name;
    void (*show)(GameDriver& game);
    Start start = Start::Castle;
};

std::span<const Exhibit> exhibits();

/// Brings exhibits onto a screen of one size, in one language.
class Gallery {
public:
    Gallery(std::string locale, Size screen) : locale_(std::move(locale)), screen_(screen) {}

    /// The device shows the exhibit, at rest, until the next call.
    TestDevice& show(const Exhibit& exhibit);
    /// Describes each text of the menus that runs off the screen or into another, and each that a pop-up hides.
    std::vector<std::string> misplacedTexts();
    /// Describes each text of the menus that `screen`, a screenshot of the exhibit, shows otherwise than the same
    /// text drawn alone on it: with glyphs missing, or with strips of other glyphs.
    std::vector<std::string> garbledTexts(const Bitmap& screen);
    /// Describes each text beneath the topmost menu that shows through one of its texts, however faintly.
    std::vector<std::string> textsSeenThrough();
    /// Describes each text on the screen that wraps and leaves a word alone at the end of a paragraph.
    std::vector<std::string> loneWords();
    /// Describes each control beneath a veil that one of its holes passes over, and so lights up as if it could be
    /// pressed.
    std::vector<std::string> controlsLitThroughHoles();
    /// Describes each scroll bar of the menus that stands outside the panel that frames its list, or off the screen,
    /// and each that lies over a row of its list.
    std::vector<std::string> misplacedScrollBars();

private:
    /// The texts of the topmost menu that can be seen, with what of them can be seen.
    std::vector<std::pair<TextField*, Rect>> menuTexts();
    void switchOn();

    std::string locale_;
    Size screen_;
    std::optional<GameDriver> game_;
    bool atCastle_ = false;
};

} // namespace hd
