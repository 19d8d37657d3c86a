/*
 * Swaps named screens: the new one is built by its factory, and the old one stays as a second
 * child until the transition is over. showScreen() wires the routes, ends a running transition,
 * moves active_ to leaving_ and only then adds the new screen. The child list owns the screens,
 * while active_ and leaving_ merely refer to them. The tween, an interruption and clearScreen()
 * all finish through endTransition().
 */
#include "platform/ui/ScreenNavigator.h"

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace hd {

ScreenNavigator::ScreenNavigator(Transition transition) : transition_(transition) {
    Stage::instance().addEventListener(Stage::RESIZE, this, &Control::invalidate);
}

void ScreenNavigator::addScreen(std::string_view id, Factory make) {
    entries_.push_back({std::string{id}, std::move(make)});
}

void ScreenNavigator::showScreen(std::string_view id) {
    const int index = indexOf(id);
    if (index < 0 || id == activeScreenID()) {
        return;
    }
    // Must be worked out before active_ changes. From tab 2 to tab 0 the direction is -1: the new
    // screen starts at minus the width and the old one leaves to the right.
    const bool backwards = transition_.kind == Transition::Kind::Tabs && index < activeIndex();
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    std::unique_ptr<ScreenControl> made = entry.make();
    const Weak<ScreenControl> screen{*made};
    screen->setScreenID(entry.id);
    screen->setSize(size().width, size().height);
    for (const Route& route : routes_) {
        screen->addEventListener(route.event, this, [this, screen, route] {
            // A screen that is already leaving can still raise events, but no longer leads
            // anywhere.
            if (active_ == screen.get() && screen->screenID() == route.from) {
                showScreen(route.to);
            }
        });
    }

    // Finishing the running transition first keeps it to two screens at a time.
    endTransition();
    leaving_ = std::exchange(active_, screen);
    if (leaving_) {
        // Comes before addChild(), so that the new screen is already in its starting place when it
        // joins the stage.
        startTransition(backwards ? -1 : 1);
    }
    addChild(std::move(made));
    // A screen may lead on to another while it is being built.
    if (screen && active_ == screen.get()) {
        dispatchEvent(CHANGE);
    }
}

void ScreenNavigator::clearScreen() {
    endTransition();
    if (const Weak<ScreenControl> screen = std::exchange(active_, nullptr)) {
        screen->removeFromParent();
        dispatchEvent(CHANGE);
    }
}

Size ScreenNavigator::measure() {
    return Stage::instance().stageSize();
}

void ScreenNavigator::draw() {
    for (DisplayObject* screen : children()) {
        screen->setSize(size().width, size().height);
    }
}

int ScreenNavigator::indexOf(std::string_view id) const {
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    return entry != entries_.end() ? static_cast<int>(entry - entries_.begin()) : -1;
}

void ScreenNavigator::startTransition(double direction) {
    const auto apply = [this, direction](double done) {
        const double way = direction * size().width;
        // With a width of 800, direction 1 and a quarter done, the new screen is at 600 and, with
        // Tabs, the old one at -200.
        if (active_) {
            active_->setX(way * (1 - done));
        }
        if (leaving_) {
            transition_.kind == Transition::Kind::Tabs ? leaving_->setX(-way * done) : leaving_->setAlpha(1 - done);
        }
    };
    leaving_->setTouchable(false);
    apply(0);
    juggler()
        .tween(moving_, transition_.duration)
        .ownedBy(*this)
        .delay(transition_.delay)
        .value(0, 1, apply)
        .ease(Ease::Out)
        .then([this] { endTransition(); });
}

void ScreenNavigator::endTransition() {
    moving_.cancel();
    if (const Weak<ScreenControl> screen = std::exchange(leaving_, nullptr)) {
        screen->removeFromParent();
    }
    // An interrupted slide would otherwise leave the screen off to the side.
    if (active_) {
        active_->setX(0);
    }
}

} // namespace hd
