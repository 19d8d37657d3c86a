/*
 * Puts one exhibit at a time on a simulated device and then searches the screen for faults of
 * layout and drawing. show() has to come first, since it makes the game that the searches look at.
 * Most of them start from the texts of the topmost menu, with their bounds cut to the lists they
 * scroll in and drawn in a little. Some compare positions alone; others hide texts, take pictures
 * and compare pixels, and make the texts visible again before they return. Each search returns its
 * faults as sentences, and an empty list means that it found none.
 */
#include "gallery/Gallery.h"

#include "game/GlobalVars.h"
#include "game/notification/NotificationScroll.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/generic/Veil.h"
#include "platform/display/text/TextField.h"
#include "platform/display/text/Unicode.h"
#include "platform/ui/Control.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/ScrollContainer.h"

namespace hd {

namespace {

/// What is left of an object's bounds within the lists that it scrolls in.
Rect visibleBounds(const DisplayObject& object) {
    Rect bounds = object.globalBounds();
    for (const Sprite* ancestor = object.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        // Only a list that can scroll cuts its content here; in one with nothing to scroll, a text
        // that sticks out keeps its full bounds and can still be reported.
        if (const auto* list = dynamic_cast<const ScrollContainer*>(ancestor); list && list->maxScrollPosition() > 0)
            bounds = bounds.intersection(list->globalBounds());
    }
    return bounds;
}

/// Lines of text may touch.
Rect withoutEdge(const Rect& bounds) {
    // Takes two units off each side: a box of 100 by 20 at (10, 10) becomes 96 by 16 at (12, 12).
    constexpr double EDGE = 2;
    return {bounds.x + EDGE, bounds.y + EDGE, bounds.width - 2 * EDGE, bounds.height - 2 * EDGE};
}

// Rounds inwards, so that pixels only partly covered are left out: 10.3 to 20.7 becomes 11 to 20.
// A very thin box may have no whole pixel, so callers check for an empty result.
Rect wholePixelsWithin(const Rect& bounds) {
    return Rect::between(std::ceil(bounds.x), std::ceil(bounds.y), std::floor(bounds.right()),
                         std::floor(bounds.bottom()));
}

/// The pixels in which the two pictures, of one size, differ by more than `tolerance` in a channel.
int differingPixels(const Bitmap& seen, const Bitmap& wanted, int tolerance) {
    int differing = 0;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x) {
            const Pixel one = seen.at(x, y);
            const Pixel other = wanted.at(x, y);
            // Adds one for a pixel whose largest channel difference is above the tolerance: at 24,
            // a difference of 24 passes and 25 counts. Alpha isn't compared.
            differing +=
                std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > tolerance;
        }
    }
    return differing;
}

/// The nearest ancestor that is drawn as a panel, or null.
const Control* framingPanel(const DisplayObject& object) {
    for (const Sprite* ancestor = object.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (const auto* control = dynamic_cast<const Control*>(ancestor); control && control->background())
            return control;
    }
    return nullptr;
}

// As soon as one pop-up is open, the pop-ups count as the menu and the screen beneath them
// doesn't.
const Sprite& topmostMenu() {
    const Sprite& popups = *globalVars().popupContainer;
    return popups.numChildren() > 0 ? popups : MainUI::instance();
}

/// A pop-up keeps off the texts that can be read: those of the menus while they are open, and all others while not.
void findHiddenTexts(TestDevice& device, std::vector<std::string>& faults) {
    const bool menusOpen = MainUI::instance().visible() || globalVars().popupContainer->numChildren() > 0;
    for (const NotificationScroll* scroll : device.findAll<NotificationScroll>()) {
        for (const TextField* field : device.findAll<TextField>()) {
            // Passes over empty fields, the scroll's own text and, while menus are open, whatever
            // lies outside the topmost one.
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
    // The exchange stands first so that it runs for every exhibit and records what kind this one
    // is. Castle after castle finds true and keeps the run; an unlaunched exhibit stores false and
    // gets a new device; the next castle exhibit finds that false and launches again.
    if (!std::exchange(atCastle_, sharesRun) || !sharesRun) {
        switchOn();
        if (sharesRun)
            game_->launchToCastle();
    }
    // Clears away the pop-ups and the menu that the previous exhibit left in the shared run.
    if (sharesRun) {
        globalVars().popupContainer->removeChildren();
        MainUI::hide();
    }
    exhibit.show(*game_);
    // Gives transitions time to finish. hintPopUp counts on this wait for its delayed message.
    game_->device.advance(1.5s);
    return game_->device;
}

void Gallery::switchOn() {
    // Replaces the previous game, so a device that an earlier show() returned must no longer be
    // used. The settings below are filled in before anything launches.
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

std::vector<std::pair<TextField*, Rect>> Gallery::menuTexts() {
    std::vector<std::pair<TextField*, Rect>> texts;
    for (TextField* field : game_->device.findAll<TextField>()) {
        // A text scrolled wholly out of its list has empty bounds and drops out below.
        const Rect bounds = withoutEdge(visibleBounds(*field));
        if (!field->text().empty() && !bounds.empty() && topmostMenu().contains(*field))
            texts.emplace_back(field, bounds);
    }
    return texts;
}

std::vector<std::string> Gallery::misplacedTexts() {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, Rect>> seen;
    for (const auto& [field, bounds] : menuTexts()) {
        if (!Rect::of(game_->device.stage().stageSize()).contains(bounds))
            faults.push_back(fmt::format("\"{}\" runs off the screen", field->text()));
        // Compares each text only with those before it, so a pair that overlaps is reported once.
        for (const auto& [text, other] : seen) {
            if (bounds.intersects(other))
                faults.push_back(fmt::format("\"{}\" runs into \"{}\"", field->text(), text));
        }
        seen.emplace_back(field->text(), bounds);
    }
    findHiddenTexts(game_->device, faults);
    return faults;
}

// Draws each text of the menu alone and compares it with the same part of `screen`, which must be
// a picture of the present exhibit with its texts visible. A difference means that something else
// is drawn over the text or that its glyphs came out wrong.
std::vector<std::string> Gallery::garbledTexts(const Bitmap& screen) {
    // Far more than the rounding of a blend, and less than the faintest edge of a glyph that is missing.
    constexpr int CHANNEL_TOLERANCE = 24;
    constexpr int PIXEL_TOLERANCE = 4;

    // The list is taken before the texts are hidden, and all are hidden first so that a neighbour
    // can't appear in the picture of another.
    const std::vector<std::pair<TextField*, Rect>> texts = menuTexts();
    for (const auto& [field, bounds] : texts)
        field->setVisible(false);
    std::vector<std::string> faults;
    // The gallery's screens are no wider than 16:9, so that the stage fills the picture pixel for pixel.
    const Rect picture = Rect::of(screen.size());
    for (const auto& [field, bounds] : texts) {
        const Rect box = wholePixelsWithin(bounds).intersection(picture);
        if (box.empty())
            continue;
        field->setVisible(true);
        const Bitmap alone = game_->device.screenshot(box);
        field->setVisible(false);
        const int differing = differingPixels(screen.cut(box), alone, CHANNEL_TOLERANCE);
        if (differing > PIXEL_TOLERANCE)
            faults.push_back(
                fmt::format("\"{}\" is drawn otherwise than alone, in {} pixels", field->text(), differing));
    }
    for (const auto& [field, bounds] : texts)
        field->setVisible(true);
    return faults;
}

// For each text outside the topmost menu, looks where it lies under a menu text and takes that
// spot with and without it. If the two pictures differ, the lower text shines through.
std::vector<std::string> Gallery::textsSeenThrough() {
    // A text under a veil of 0.95 still shows on the dark menus, by a twentieth of its brightness; a blend rounds by
    // one.
    constexpr int CHANNEL_TOLERANCE = 4;
    constexpr int PIXEL_TOLERANCE = 4;

    const std::vector<std::pair<TextField*, Rect>> texts = menuTexts();
    const Rect screen = Rect::of(game_->device.stage().stageSize());
    std::vector<std::string> faults;
    for (TextField* beneath : game_->device.findAll<TextField>()) {
        if (beneath->text().empty() || topmostMenu().contains(*beneath))
            continue;
        const Rect under = withoutEdge(visibleBounds(*beneath));
        for (const auto& [field, bounds] : texts) {
            // Only whole pixels that both texts cover and that lie on the screen are compared.
            const Rect box = wholePixelsWithin(bounds.intersection(under)).intersection(screen);
            if (box.empty())
                continue;
            const Bitmap seen = game_->device.screenshot(box);
            beneath->setVisible(false);
            const Bitmap without = game_->device.screenshot(box);
            // Made visible again at once, so that the next pair is compared against the complete
            // screen.
            beneath->setVisible(true);
            if (differingPixels(seen, without, CHANNEL_TOLERANCE) > PIXEL_TOLERANCE)
                faults.push_back(fmt::format("\"{}\" shows through \"{}\"", beneath->text(), field->text()));
        }
    }
    return faults;
}

std::vector<std::string> Gallery::loneWords() {
    // A short last word, under a line that could have given it company.
    constexpr double SHORT = 0.5; ///< of the width of the line before
    const auto isBlank = [](char32_t character) { return character == U' ' || character == U'\n'; };
    const auto wordsOf = [&](const TextLayout::Line& line) {
        // Starts with one empty word and opens another only after a filled one, so that several
        // blanks in a row add nothing. The empty word that a trailing blank leaves is dropped at
        // the end.
        std::vector<std::u32string> words{{}};
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            if (!isBlank(glyph.character))
                words.back() += glyph.character;
            else if (!words.back().empty())
                words.emplace_back();
        }
        if (words.back().empty())
            words.pop_back();
        return words;
    };
    std::vector<std::string> faults;
    for (const TextField* field : game_->device.findAll<TextField>()) {
        if (!field->shown())
            continue;
        // The last line of each paragraph that wraps.
        const std::vector<TextLayout::Line>& lines = field->layout().lines();
        for (std::size_t at = 1; at < lines.size(); ++at) {
            const TextLayout::Line &last = lines[at], &before = lines[at - 1];
            if (!last.endsParagraph || before.endsParagraph)
                continue;
            const std::vector<std::u32string> lastWords = wordsOf(last);
            if (lastWords.size() == 1 && wordsOf(before).size() > 1 && last.width < SHORT * before.width)
                faults.push_back(fmt::format("\"{}\" leaves \"{}\" alone at the end of a paragraph", field->text(),
                                             unicode::encode(lastWords.front())));
        }
    }
    return faults;
}

std::vector<std::string> Gallery::controlsLitThroughHoles() {
    std::vector<std::string> faults;
    const DisplayObject& root = *globalVars().gpuContainer;
    for (const Veil* veil : game_->device.findAll<Veil>()) {
        if (!veil->shown())
            continue;
        // Only controls drawn before the veil lie under it; those drawn later stand on top and
        // don't matter.
        const std::vector<Rect> beneath = pressablesDrawnBefore(root, *veil);
        for (const Rect& path : veil->holePaths()) {
            // The path is in the veil's own coordinates and is brought to the stage's, in which
            // the controls' areas are given.
            const Rect swept = veil->globalTransform().apply(path);
            const auto lit = std::ranges::count_if(beneath, [&](const Rect& area) { return area.intersects(swept); });
            if (lit > 0)
                faults.push_back(fmt::format("a hole of a veil passes over {} controls", lit));
        }
    }
    return faults;
}

std::vector<std::string> Gallery::misplacedScrollBars() {
    std::vector<std::string> faults;
    const Rect screen = Rect::of(game_->device.stage().stageSize());
    for (const ScrollContainer* list : game_->device.findAll<ScrollContainer>()) {
        // There is no area when the list has no scroll bar.
        const std::optional<Rect> area = list->scrollBarArea();
        if (!area || !list->shown() || !topmostMenu().contains(*list))
            continue;
        const Rect bar = list->globalTransform().apply(*area);
        const Control* panel = framingPanel(*list);
        // The bar has to stay within the nearest panel around the list, or within the screen if no
        // ancestor is drawn as one.
        const Rect frame = panel != nullptr ? panel->globalBounds() : screen;
        if (!frame.contains(bar))
            faults.push_back(
                fmt::format("a scroll bar stands outside {}", panel != nullptr ? "its panel" : "the screen"));
        // A row's frame, its highlight or its text under the thumb: the two fight over the same pixels.
        const Rect box = list->globalBounds();
        // Rows are cut to the list's box first, so that one scrolled out of view doesn't count as
        // lying under the bar.
        const auto underBar = std::ranges::count_if(list->children(), [&](const DisplayObject* row) {
            return row->visible() && row->globalBounds().intersection(box).intersects(bar);
        });
        if (underBar > 0)
            faults.push_back(fmt::format("a scroll bar lies over {} rows of its list", underBar));
    }
    return faults;
}

} // namespace hd
