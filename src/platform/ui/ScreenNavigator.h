#pragma once

#include "platform/core/Time.h"
#include "platform/ui/ScreenControl.h"

#include <vector>

namespace hd {

/// Shows one of its named screens at a time, built anew for each showing, and raises CHANGE when that becomes another.
/// It is as large as the stage unless it is given a size.
class ScreenNavigator : public Control {
public:
    using Factory = std::function<std::unique_ptr<ScreenControl>()>;

    struct Transition {
        enum class Kind {
            /// The old screen fades while the new one slides in from the right.
            FadeAndSlide,
            /// Both slide, as if the screens stood side by side in the order in which they were added.
            Tabs
        };
        Kind kind = Kind::Tabs;
        Seconds duration = 0.4s;
        Seconds delay{};
    };

    explicit ScreenNavigator(Transition transition);

    void addScreen(std::string_view id, Factory make);
    /// When the screen `from` raises the event, the navigator shows `to`. The three names must be constants.
    void addRoute(std::string_view from, Event<> event, std::string_view to) { routes_.push_back({from, event, to}); }
    bool hasScreen(std::string_view id) const { return indexOf(id) >= 0; }

    /// Nothing happens for the id that is shown already, or for an unknown one. The first screen comes without a
    /// transition. The one that is replaced takes no more input, and is discarded when the transition ends.
    void showScreen(std::string_view id);
    void clearScreen();

    ScreenControl* activeScreen() const { return active_.get(); }
    /// Empty without a screen.
    std::string activeScreenID() const { return active_ ? active_->screenID() : std::string{}; }
    /// The place of the shown screen in the order of adding, which is its tab's; -1 without a screen.
    int activeIndex() const { return indexOf(activeScreenID()); }

protected:
    Size measure() override;
    void draw() override;

private:
    struct Entry {
        std::string id;
        Factory make;
    };

    struct Route {
        std::string_view from;
        Event<> event;
        std::string_view to;
    };

    int indexOf(std::string_view id) const;
    void startTransition(double direction);
    void endTransition();

    Transition transition_;
    std::vector<Entry> entries_;
    std::vector<Route> routes_;
    Weak<ScreenControl> active_;
    Weak<ScreenControl> leaving_;
    Scope moving_;
};

} // namespace hd
