/*
 * Lets another process play the game through standard input and output. Each input line is a JSON
 * list of a verb and its argument, and each gets one line of JSON as its answer. Between orders
 * the loop keeps running frames, grabs figures as the current plan says, and paces the virtual
 * clock against the real one. The plan holds a list of grabs for each card; a new card loads its
 * list into a queue, which is worked off from the front.
 */
#include "support/remote/Puppet.h"

#include "event/GameActions.h"
#include "game/GameViewController.h"
#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameResult.h"
#include "game/multiplayer/Multiplayer.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/ChatItemRenderer.h"
#include "game/utils/DB.h"
#include "game/utils/ProfileUtil.h"
#include "platform/ui/ResourceManager.h"
#include "views/GameView.h"
#include "views/game_view/CardPlace.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <thread>

namespace hd {
namespace {

/// What takes longer is a wait that has been skipped.
constexpr Seconds LONGEST_MOVE = 0.25s;

// The zero timeout makes this return at once, so that the game keeps running while no order comes.
// The end of the input may also count as input, which `getline` then detects.
bool hasInput() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

DeviceOptions optionsFor(const std::string& name, const std::filesystem::path& dataDirectory) {
    // The seed comes from the name, so players with different names usually draw different
    // chances.
    DeviceOptions options{.screen{1024, 768}, .seed = std::hash<std::string>()(name), .dataDirectory = dataDirectory};
    // Each run is a new launch of the same device, whose games the server tells apart by their times.
    if (!dataDirectory.empty())
        options.date = std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
    return options;
}

/// Every line of the chat panel, also while it is hidden.
void collectChat(const DisplayObject& object, Value& lines) {
    if (const auto* line = dynamic_cast<const ChatItemRenderer*>(&object))
        lines.push(line->text());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            collectChat(*child, lines);
}

// A name that no player has gives the number of players, one past the last seat.
int seatOf(const Value& name) {
    const PlayerList& players = GameView::instance().players();
    return static_cast<int>(std::ranges::find(players, name.asString(), &PlayerData::name) - players.begin());
}

} // namespace

Puppet::Puppet(const std::string& name, const Value& settings, const std::filesystem::path& dataDirectory)
    : GameDriver(optionsFor(name, dataDirectory)) {
    build = BuildSettings::fromEnvironment();
    // There are three ways to start. Without a directory a fresh profile is stored and the puppet
    // goes on to the lobby. A directory without profiles is a newcomer's, so the game is only
    // launched and the orders do the rest. With stored profiles it stops at the castle.
    if (dataDirectory.empty()) {
        storeProfile(name, settings);
        launchToCastle();
        enterLobby();
    } else if (ValueFolder(dataDirectory).read(DB::PROFILES).isNull()) {
        launch();
    } else {
        launchToCastle();
    }
    MainUI::instance().showInGameHints = false;

    // The time at which the last card was seen must not count for this one, and grabs left over
    // from the last round are dropped.
    gameBus().addEventListener(GameEvent::NEW_CARD, this, [this] {
        cardSeenAt_.reset();
        planRound();
    });
    gameBus().addEventListener(GameEvent::GAME_RESET, this, [this] { winner_.clear(); });
    GameActions::addEventListener(GameActionsEvents::GAME_RESULT_UPDATED, this,
                                  [this](const GameResult& result) { winner_ = result.winner.name; });
}

void Puppet::serve() {
    for (std::string line;;) {
        const auto began = std::chrono::steady_clock::now();
        const Milliseconds before = scheduler().now();
        if (hasInput()) {
            // The end of the input or an empty line ends the run.
            if (!std::getline(std::cin, line) || line.empty())
                return;
            // `std::endl` flushes, without which the other side could wait for an answer that is
            // still in the buffer.
            std::cout << obey(Value::fromJson(line).value()).toJson() << std::endl;
        }
        device.advanceFrames();
        followPlan();
        if (churning_)
            churn();
        // The first error that the device has gathered ends the run as an exception.
        if (const auto errors = device.takeErrors(); !errors.empty())
            throw std::runtime_error(errors.front());
        // Sleeps off the virtual time that this turn took, less the real time already spent. An
        // order that waited five virtual seconds counts as 0.25 s, and at speed 2 the turn then
        // lasts 0.125 s. If that moment has passed, there is no sleep.
        std::this_thread::sleep_until(began + std::min<Seconds>(scheduler().now() - before, LONGEST_MOVE) / speed_);
    }
}

// Questions return their value, "tap" and "swipe" tell whether the target could be reached, and
// other orders return true once done. An order may run many frames itself, during which the plan
// is not followed.
Value Puppet::obey(const Value& order) {
    const std::string verb = order.at(0).asString().value();
    const Value& argument = order.at(1);
    const std::string text = argument.asString().value_or("");
    if (verb == "state")
        return state();
    if (verb == "shows")
        return device.find(text) != nullptr;
    if (verb == "chat") {
        Value lines = Value::list();
        collectChat(device.stage(), lines);
        return lines;
    }
    if (verb == "localize")
        return localize(text);
    if (verb == "tap" || verb == "swipe") {
        const auto point = reach(text);
        if (point)
            verb == "tap" ? device.tap(*point) : device.flick(*point, *point - Point{80, 0});
        return point.has_value();
    }
    if (verb == "type") {
        // Selects what the field already holds, so that the new text replaces it.
        device.pressKey(Key::SelectAll);
        device.type(text);
        device.pressKey(Key::Enter);
    } else if (verb == "say") {
        Multiplayer::sendChat(text);
    } else if (verb == "door") {
        waitUntil("the castle's door", [this] {
            DisplayObject* door = entry(Assets::DOOR_BUTTON);
            return door && !device.find("title") && device.stage().hitTest(door->globalBounds().center()) == door;
        });
        device.advance(1s);
        device.tap(*entry(Assets::DOOR_BUTTON));
    } else if (verb == "churn") {
        // Stays on for the rest of the run.
        churning_ = true;
    } else if (verb == "lobby") {
        waitUntil("the castle", [this] { return entry(Assets::CHIMNAY_BUTTON) && !device.find("cover"); });
        device.advance(1s);
        enterLobby();
    } else if (verb == "plan") {
        plan_ = argument;
        // Applies the new plan to the present card too, instead of waiting for the next one.
        planRound();
    } else if (verb == "leap") {
        // What was due in the gap happens at once, at its end; then the frames catch up with the clock.
        const Seconds leap(argument.asNumber().value());
        scheduler().advanceTo(scheduler().now() + std::chrono::duration_cast<Milliseconds>(leap));
        device.advance(leap);
    } else if (verb == "speed") {
        speed_ = argument.asNumber().value();
    } else if (verb == "screenshot") {
        device.saveScreenshot(text);
    } else {
        // An unknown verb is an error of the caller and is not answered.
        throw std::invalid_argument("No such order: " + verb);
    }
    return true;
}

Value Puppet::state() {
    Value state = Value::map({{"screen", MainUI::activeScreenId()},
                              {"winner", winner_},
                              {"rating", multiplayer().raiting().value_or(Rating()).value},
                              {"isPlaying", multiplayer().isGameStarted()},
                              {"isRoundOpen", GameViewController::instance().isRoundOpen()},
                              {"texts", fmt::format("{}", fmt::join(device.shownTexts(), " | "))}});
    for (const PlayerPtr& each : GameView::instance().players()) {
        state.mapAt("scores").set(each->name, each->score());
        state.mapAt("faces").set(each->name, each->avatarName);
        // Players who hold nothing have no entry under "held".
        if (each->holdFigure)
            state.mapAt("held").set(each->name, each->holdFigure->name);
    }
    for (const CardData& given : GameRun::instance().givenCards())
        state.listAt("cards").push(given.toOnlineText());
    return state;
}

std::optional<Point> Puppet::reach(const std::string& nameOrText) {
    // Held weakly, because the frames that follow may remove the object.
    const Weak<DisplayObject> target = device.find(nameOrText);
    if (!target)
        return std::nullopt;
    const Point point = target->globalBounds().center();
    // Three frames show whether the target is still moving; if it has gone or its centre has
    // shifted, it cannot be reached yet.
    device.advanceFrames(3);
    if (!target || target->globalBounds().center() != point)
        return std::nullopt;
    const DisplayObject* hit = device.stage().hitTest(point);
    // A label inside a button is often what the name or text finds. The nearest control around it
    // that keeps touches decides: it must be live, and the object that was hit must lie within it.
    for (const DisplayObject* each = target.get(); each; each = each->parent()) {
        if (const auto* control = dynamic_cast<const Control*>(each); control && control->keepsTouches())
            return control->isLive() && control->contains(*hit) ? std::optional(point) : std::nullopt;
    }
    // Without such a control, the target itself or something inside it must be what the finger
    // meets.
    for (; hit; hit = hit->parent())
        if (hit == target.get())
            return point;
    return std::nullopt;
}

// Runs once in each turn of `serve`: flips the music setting, so that the profile changes every
// time, then sends the game to the background and back. A missing setting counts as on.
void Puppet::churn() {
    const bool music = ProfileUtil::getActiveProfileSettings()["isMusicEnabled"].asBool().value_or(true);
    ProfileUtil::updateActiveProfileSettings(Value::map({{"isMusicEnabled", !music}}));
    device.minimise();
    device.restore();
}

void Puppet::planRound() {
    // The plan is indexed by the cards given so far, the present one included: the third card
    // takes entry 2.
    const Value grabs = plan_.at(GameRun::instance().givenCards().size() - 1);
    grabsDue_.assign(grabs.items().begin(), grabs.items().end());
}

void Puppet::followPlan() {
    // Waits until the card is visible and turned to its full width, as `waitForCard` does.
    if (!GameViewController::instance().isRoundOpen() || !CardPlace::cardVisible() ||
        globalVars().cardPlace->scaleX() != 1)
        return;
    // Keeps the first moment at which this card was seen; later frames leave it alone.
    cardSeenAt_ = cardSeenAt_.value_or(scheduler().now());
    // Only the front of the queue is looked at, so a grab with a shorter delay still waits for
    // those before it. At most one grab is made in a call.
    if (grabsDue_.empty() ||
        scheduler().now() < *cardSeenAt_ + Milliseconds(grabsDue_.front()["after"].asInt().value()))
        return;
    const Value next = grabsDue_.front();
    grabsDue_.pop_front();
    // A repeating grab goes to the back and the clock starts afresh at the next frame that shows
    // the card. With "after" at 500, it falls due again 500 ms after that frame, and any grab
    // queued before it is timed from there too.
    if (next["repeats"] == true) {
        grabsDue_.push_back(next);
        cardSeenAt_.reset();
    }
    // A "miss" of 0 takes the right figure and 1 the next in order. With five figures, a right
    // figure of order 3 and a miss of 4 give 7 % 5 = 2.
    const int figure = (rightFigure().order + next["miss"].asInt().value()) % FigureType::COUNT;
    grab(FigureType::TYPES[figure], seatOf(next["player"]));
}

} // namespace hd
