#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Weak.h"
#include "platform/display/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hd {

/// The keys that mean something other than a letter. Back is Escape; Menu is the Menu key or F10; the last four are
/// the usual shortcuts with Ctrl.
enum class Key {
    Back,
    Menu,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct KeyPress {
    Key key = Key::Enter;
    bool shift = false;
    bool control = false;
};

/// What an input method has put together but not yet entered; empty when it has finished.
struct Composition {
    std::string text;
    int cursor = 0; ///< in characters
};

/// Keys, typed text and the clipboard; reached through Stage::keyboard().
class Keyboard : public EventDispatcher {
public:
    /// Every key but Back and Menu, again and again while it is held.
    static constexpr Event<KeyPress> KEY_DOWN{"keyDown"};
    /// UTF-8, between startTextInput() and stopTextInput().
    static constexpr Event<std::string> TEXT_INPUT{"textInput"};
    static constexpr Event<Composition> COMPOSITION{"composition"};
    /// An on-screen keyboard now covers this much of the stage's height; 0 when it has closed. A desktop has none.
    static constexpr Event<double> SOFT_KEYBOARD{"softKeyboard"};

    /// The system's side of text entry.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void setTextInputArea(std::optional<Rect> area) = 0;
        virtual std::string clipboard() const = 0;
        virtual void setClipboard(const std::string& text) = 0;
    };

    explicit Keyboard(Host& host) : host_(host) {}

    /// Makes `owner` a taker of Back or Menu, in place of its earlier handler, until it is gone or releases the key.
    /// A press goes to one taker only. Display objects count while they are shown, and the one that is drawn last
    /// wins; other owners come after all of those, the latest first.
    void take(Key key, const Owner& owner, std::function<void()> handler);
    void release(Key key, const Owner& owner);

    /// `area` is the text field on the stage, beside which an input method shows its candidates.
    void startTextInput(const Rect& area);
    void stopTextInput();
    bool textInputActive() const { return textInputActive_; }

    std::string clipboard() const { return host_.clipboard(); }
    void setClipboard(const std::string& text) { host_.setClipboard(text); }

    /// Delivers a key; false for a Back or Menu that nobody takes.
    bool press(const KeyPress& press);

private:
    struct Taker {
        Key key;
        Weak<const Owner> owner;
        std::function<void()> handler;
    };

    const Taker* topmostTaker(Key key) const;

    Host& host_;
    std::vector<Taker> takers_;
    bool textInputActive_ = false;
};

} // namespace hd
