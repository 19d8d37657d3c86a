/*
 * Drives the game with random but repeatable input and throws when it reports an error or gets
 * stuck. The play loop draws one weighted move after another, lets a little game time pass, and
 * now and then checks that a game in progress can still advance. At the end it checks once more,
 * then finds the way back to the start screen by touch. All choices come from one random
 * generator, so the order in which numbers are drawn is part of what a seed means. Adding,
 * removing or reordering a draw changes what a known seed plays.
 */
#include "monkey/Monkey.h"

#include "Hauntdash.h"
#include "game/GameViewController.h"
#include "game/ui/MainUI.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/TextInput.h"
#include "views/GameView.h"
#include "views/game_view/SettingsContainer.h"

#include <fmt/ranges.h>

namespace hd {

namespace {

constexpr std::array<Size, 5> SCREENS{{{1280, 720}, {720, 1280}, {1024, 768}, {600, 1000}, {900, 900}}};
// The empty name, the one with a semicolon, the mixed scripts and the long one try the limits of a
// name field.
constexpr std::array NAMES{"Ann", "Bo", "", "a;b", "Зоя 幽霊", "#<mul_command>#-1", "Maximiliane von Wolkenstein II"};
constexpr int FINGERS = 3;
constexpr double MOVES_BETWEEN_CHECKS = 150;

} // namespace

// The weights are relative and need not add up to 100. They come to 99.7 here, so "relaunch" falls
// about once in 500 moves.
const Monkey::Move Monkey::MOVES[] = {
    {"tap something", 45, &Monkey::tapSomething},
    {"tap anywhere", 8, &Monkey::tapAnywhere},
    {"play", 14, &Monkey::playRounds},
    {"many fingers", 6, &Monkey::useManyFingers},
    {"drag", 5, &Monkey::dragAbout},
    {"wheel", 1, &Monkey::turnWheel},
    {"type", 4, &Monkey::typeName},
    {"back", 3, &Monkey::pressBack},
    {"menu", 4, &Monkey::pressMenu},
    {"linger", 5, &Monkey::linger},
    {"turn the screen", 2.5, &Monkey::turnScreen},
    {"minimise", 1, &Monkey::minimise},
    {"lose the GPU", 1, &Monkey::loseContext},
    {"relaunch", 0.2, &Monkey::startAgain},
};

// The game gets the seed itself and the monkey its complement, so that the two do not draw the
// same numbers.
Monkey::Monkey(std::uint64_t seed, bool tellsMoves)
    : GameDriver({.screen = SCREENS[seed % SCREENS.size()], .seed = seed}), random_(~seed), tellsMoves_(tellsMoves) {
    // The other three visits in ten begin without a stored profile, as a newcomer's would. The
    // profile must be in place before the launch below.
    if (random_.chance(0.7)) {
        storeProfile("Ann", Value::map({{"cardNumber", 10},
                                        {"countdown", random_.below(3)},
                                        {"flipCardManually", random_.chance(0.3)},
                                        {"errorsAllowed", random_.chance(0.6)},
                                        {"isSwipeEnabled", random_.chance(0.4)}}));
    }
    device.launch<Hauntdash>();
}

Seconds Monkey::play(Seconds time) {
    // The scheduler's clock covers the current run, and earlierRuns_ holds what was played before
    // each relaunch.
    while (earlierRuns_ + scheduler().now() < time) {
        makeMove();
        // A check comes after 150 moves on average, not at a fixed interval. It takes at least
        // three seconds of game time itself, which count as played.
        if (random_.chance(1 / MOVES_BETWEEN_CHECKS))
            checkGameGoesOn();
    }
    checkGameGoesOn();
    checkWayHome();
    return earlierRuns_ + scheduler().now();
}

void Monkey::makeMove() {
    double left = 0;
    for (const Move& move : MOVES)
        left += move.weight;
    // Picks a move in proportion to its weight. A draw of 0.5 gives 49.85; taking off 45 leaves
    // 4.85, and taking off 8 goes below zero, so "tap anywhere" is chosen. The walk relies on the
    // draw staying below 1 to end within the table.
    left *= random_.next();
    const Move* move = std::begin(MOVES);
    while ((left -= move->weight) > 0)
        ++move;

    if (tellsMoves_)
        fmt::print("{:8} ms [{}] {}\n", scheduler().now().count(), MainUI::activeScreenId(), move->name);
    (this->*move->make)();
    // Most faults lie between two moves that come too close together.
    device.advance(Seconds(random_.chance(0.4) ? random_.between(0, 0.15) : random_.between(0, 1.2)));
    // Errors are collected after each move, so one is reported close to the move that raised it.
    // The exception ends the visit.
    if (const auto errors = device.takeErrors(); !errors.empty())
        throw std::runtime_error("Uncaught error: " + errors.front());
    // A move may make the game ask to quit. It is then launched again, so that the visit lasts its
    // full time.
    if (device.quitRequested())
        startAgain();
}

Point Monkey::anyPoint() {
    return {random_.between(0, device.stage().stageWidth()), random_.between(0, device.stage().stageHeight())};
}

bool Monkey::isReachable(const DisplayObject& object) {
    // Only the middle counts, since that is where the callers tap. An object covered there, or
    // with its middle off the stage, is out of reach even if an edge shows.
    const Point middle = object.globalBounds().center();
    const DisplayObject* hit =
        Rect::of(device.stage().stageSize()).contains(middle) ? device.stage().hitTest(middle) : nullptr;
    // The hit may be a part of the object, such as the label in a button, so its ancestors are
    // searched as well.
    while (hit && hit != &object)
        hit = hit->parent();
    return hit != nullptr;
}

void Monkey::tapSomething() {
    std::vector<DisplayObject*> targets = device.shownObjects();
    std::erase_if(targets, [](const DisplayObject* object) {
        return object->name().empty() && !dynamic_cast<const Pressable*>(object);
    });
    for (const Assets::Name name : {Assets::DOOR_BUTTON, Assets::CHIMNAY_BUTTON, Assets::VS_WORLD_BUTTON})
        if (DisplayObject* way = entry(name))
            targets.push_back(way);
    // Taking the first reachable target of a shuffled list gives each reachable one the same
    // chance, without testing them all.
    random_.shuffle(targets);
    const auto found = std::ranges::find_if(targets, [this](auto* object) { return isReachable(*object); });
    if (found == targets.end())
        return;
    if (tellsMoves_)
        fmt::print("            \"{}\"\n", (*found)->name());
    device.tap((*found)->globalBounds().center());
}

bool Monkey::tapIfReachable(std::string_view nameOrText) {
    std::vector<DisplayObject*> topmostFirst = device.shownObjects();
    // When several objects match, the one on top has to be tried first.
    std::ranges::reverse(topmostFirst);
    for (const DisplayObject* object : topmostFirst) {
        const bool isLabel = object->shownText() == nameOrText;
        // A match by text is tapped as it stands, whereas a match by name must also pass the reach
        // test. True therefore means that a tap was sent, not that something answered it.
        if (isLabel || (object->name() == nameOrText && isReachable(*object))) {
            device.tap(object->globalBounds().center());
            return true;
        }
    }
    return false;
}

bool Monkey::isTableInFront() {
    // True when the table can take grabs: it is active and has its card place, and no menu, popup
    // or settings panel lies in front.
    return gameSettings().isTableActive() && globalVars().cardPlace && !MainUI::instance().visible() &&
           globalVars().popupContainer->numChildren() == 0 && !SettingsContainer::isOpen();
}

void Monkey::playRounds() {
    // Makes 1 to 14 attempts, as the draw is 0 to 13 and zero still counts. The table is looked at
    // again before each, because a grab can end the game or bring up a popup.
    for (int grabs = random_.below(14); grabs >= 0 && isTableInFront(); --grabs) {
        tapIfReachable(Assets::BUTTON_GO);
        // A round that does not open within three seconds uses up an attempt, so the loop cannot
        // wait for ever.
        if (!device.advanceUntil([] { return GameViewController::instance().isRoundOpen(); }, 3s))
            continue;
        device.advance(Seconds(random_.between(0, 0.9)));
        const int seats = static_cast<int>(GameView::instance().players().size());
        // One grab in five takes a figure at random, which may happen to be the right one too.
        grab(random_.chance(0.8) ? rightFigure() : random_.pick(FigureType::TYPES), random_.below(seats));
    }
}

void Monkey::useManyFingers() {
    // No finger is lifted until all three are down, so the touches overlap. The second loop then
    // releases each of them, and none stays pressed for the next move.
    for (int finger = 0; finger < FINGERS; ++finger) {
        device.press(isTableInFront() ? pointOn(random_.pick(FigureType::TYPES)) : anyPoint(), finger);
        device.advanceFrames(random_.below(6));
    }
    for (int finger = 0; finger < FINGERS; ++finger) {
        if (random_.chance(0.7))
            device.moveTo(anyPoint(), finger);
        device.advanceFrames(random_.below(14));
        device.release(finger);
    }
}

// Held for long enough, a seat comes along.
void Monkey::dragAbout() {
    const auto& seats = GameView::instance().playerPositions();
    const Point from = isTableInFront() && random_.chance(0.6) ? random_.pick(seats) - Point{0, 40} : anyPoint();
    device.press(from);
    // The hold of 1.1 seconds is what lets a seat come along; without it the same path is a plain
    // swipe.
    device.advance(Seconds(random_.chance(0.3) ? 1.1 : 0));
    const Point to = anyPoint();
    // Six steps with a frame after each make this a movement and not a jump. Step 3 is halfway,
    // and step 6 lands on the target.
    for (int step = 1; step <= 6; ++step) {
        device.moveTo(from + (to - from) * step / 6);
        device.advanceFrames();
    }
    device.release();
}

void Monkey::typeName() {
    if (const auto fields = device.findAll<TextInput>(); !fields.empty()) {
        device.tap(random_.pick(fields)->globalBounds().center());
        device.type(random_.pick(NAMES));
        device.pressKey(random_.pick(std::array{Key::Enter, Key::Enter, Key::Backspace, Key::Tab, Key::SelectAll}));
    }
}

void Monkey::turnScreen() {
    device.resize(random_.pick(SCREENS));
}

void Monkey::minimise() {
    device.minimise();
    device.advance(Seconds(random_.between(0, 4)));
    device.restore();
}

void Monkey::startAgain() {
    // The time must be saved before the restart, after which the scheduler counts anew.
    earlierRuns_ += scheduler().now();
    device.restart();
    device.launch<Hauntdash>();
}

// With nothing in front of a running game, a player who tries every figure must get to another card or to the end.
void Monkey::checkGameGoesOn() {
    constexpr int TRIES = 40;
    // Gives whatever the last move set going time to finish before the card is noted.
    device.advance(3s);
    const auto card = GameRun::instance().currentCard;
    const auto isOnSameCard = [&] {
        return isTableInFront() && GameRun::running() && GameRun::instance().currentCard == card;
    };
    for (int attempt = 0; isOnSameCard(); ++attempt) {
        // Up to 40 attempts with a second after each are allowed on one card. If the table is not
        // in front to begin with, the loop is never entered and the check passes.
        if (attempt == TRIES)
            throw std::runtime_error("The game does not go on.");
        // A button that resumes or starts play comes before a grab. The grabs go round the seats:
        // with three players, attempts 0 to 3 use seats 0, 1, 2 and 0.
        if (!tapIfReachable(Assets::RESUME_BUTTON) && !tapIfReachable(Assets::BUTTON_GO))
            grab(rightFigure(), attempt % static_cast<int>(GameView::instance().players().size()));
        device.advance(1s);
    }
}

bool Monkey::isHome() {
    const DisplayObject* door = entry(Assets::DOOR_BUTTON);
    // The door must be reachable and not merely present, as a popup could still lie over it.
    return !gameSettings().isTableActive() && !device.find("cover") && door && isReachable(*door);
}

void Monkey::checkWayHome() {
    constexpr int STEPS = 30;
    // The comma makes 2.5 seconds pass before each look, the first included, so that a change of
    // screen can settle. After 30 steps without success, the texts on the screen go into the
    // error.
    for (int step = 0; device.advance(2.5s), !isHome(); ++step) {
        if (step == STEPS) {
            throw std::runtime_error(
                fmt::format("There is no way home. The screen says: {}", fmt::join(device.shownTexts(), " | ")));
        }
        if (tellsMoves_)
            fmt::print("{:8} ms [{}] towards home\n", scheduler().now().count(), MainUI::activeScreenId());
        stepTowardsHome();
    }
}

// By touches alone, as on a screen without keys.
void Monkey::stepTowardsHome() {
    // Takes at most one action per call, since a tap may change the screen and the caller looks
    // again afterwards. A missing profile comes first, then an alert, then the buttons that lead
    // back, and the settings when none of these could be tapped.
    if (!ProfileUtil::hasActiveProfile() && tapIfReachable("profileName")) {
        device.type("Cy");
        return device.pressKey(Key::Enter);
    }
    for (const char* key : {"game.popup.yes", "settings.close", "settings.tap"})
        if (device.find<Alert>() && tapIfReachable(localize(key)))
            return;
    for (const char* name : {"home", "close_button", "back_button", "ok_button"})
        if (tapIfReachable(name))
            return;
    if (gameSettings().isTableActive() || SettingsContainer::isOpen())
        tapIfReachable("settings");
}

} // namespace hd
