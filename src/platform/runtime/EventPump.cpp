/*
 * Drains SDL's queue and turns each event into calls on the runtime, its touch router or its
 * keyboard. An event first passes the handler for changes of life, and goes on to the pointer and
 * keyboard handlers only if the runtime is active after that. The mouse is treated as one more
 * finger, with a number that no real finger gets. Keys go through a table of bindings, while typed
 * text arrives separately as SDL's text events.
 */
#include "platform/runtime/EventPump.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Window.h"

namespace hd {
namespace {

constexpr int MOUSE_FINGER = 0;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr auto KEY_BINDINGS = std::to_array<KeyBinding>({
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},      {SDLK_APPLICATION, Key::Menu},
    {SDLK_MENU, Key::Menu},      {SDLK_F10, Key::Menu},          {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
});

std::optional<KeyPress> keyPressOf(const SDL_KeyboardEvent& event) {
    const bool control = event.keysym.mod & KMOD_CTRL;
    // On a keyboard without Latin letters, the shortcuts go by the place of the key.
    const SDL_Scancode place = event.keysym.scancode;
    // Arrows and function keys also have codes above SDLK_DELETE, so the place must lie among the
    // letters too. The Cyrillic letter on the C key has code 1089 and place A + 2, which makes it
    // 'c'; a Latin letter keeps the code of its own layout.
    const bool foreignLetter = event.keysym.sym > SDLK_DELETE && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z;
    const SDL_Keycode code = foreignLetter ? SDLK_a + (place - SDL_SCANCODE_A) : event.keysym.sym;

    const auto binding = std::ranges::find(KEY_BINDINGS, code, &KeyBinding::code);
    // Without Control the letters are no key presses here; they come in as text input instead.
    if (binding == KEY_BINDINGS.end() || (binding->needsControl && !control))
        return std::nullopt;
    // Holding the key down would otherwise go back, or call the menu, again and again.
    if (event.repeat && (binding->key == Key::Back || binding->key == Key::Menu))
        return std::nullopt;
    return KeyPress{binding->key, (event.keysym.mod & KMOD_SHIFT) != 0, control};
}

int fingerOf(const SDL_TouchFingerEvent& event) {
    // The mask keeps the low 24 bits, so any id fits an int and stays positive; adding 1 keeps it
    // apart from the mouse: id 0 becomes finger 1.
    return MOUSE_FINGER + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
}

Point pointOf(double x, double y) {
    return {x, y};
}

} // namespace

void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Caught for each event, so an error in one handler costs the rest of that event but not
        // those still waiting.
        runtime_.catchErrors([&] {
            handleLifeEvent(event);
            if (runtime_.active()) {
                handlePointerEvent(event);
                handleKeyboardEvent(event);
            }
        });
    }
}

void EventPump::handleLifeEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return runtime_.quit();
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET)
        return runtime_.loseGpuContext();
    if (event.type != SDL_WINDOWEVENT)
        return;
    // Losing the focus is not handled, so a visible window goes on running in the background. One
    // return may bring several of the events that activate; setActive ignores the repeats.
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return runtime_.setActive(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return runtime_.setActive(true);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return runtime_.resizeWindow(screen_.window().size());
    }
}

void EventPump::handlePointerEvent(const SDL_Event& event) {
    TouchRouter& touches = runtime_.stage().touches();
    // Called only in the finger cases: SDL_Event is a union, and tfinger means nothing for other
    // types.
    const auto finger = [&] { return screen_.fingerToStage({event.tfinger.x, event.tfinger.y}); };
    const auto mouse = [&](int x, int y) { return screen_.mouseToStage(pointOf(x, y)); };
    switch (event.type) {
    case SDL_FINGERDOWN:
        return touches.begin(fingerOf(event.tfinger), finger());
    case SDL_FINGERMOTION:
        return touches.move(fingerOf(event.tfinger), finger());
    case SDL_FINGERUP:
        return touches.end(fingerOf(event.tfinger), finger());
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            touches.begin(MOUSE_FINGER, mouse(event.button.x, event.button.y));
        return;
    // Passed on with or without a button held, so the router also gets moves that no begin came
    // before.
    case SDL_MOUSEMOTION:
        return touches.move(MOUSE_FINGER, mouse(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touches.end(MOUSE_FINGER, mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the user as positive and the stage gets the opposite: a
        // preciseY of 1.5 arrives as -1.5.
        return touches.turnWheel(mouse(event.wheel.mouseX, event.wheel.mouseY),
                                 {event.wheel.preciseX, -event.wheel.preciseY});
    }
}

void EventPump::handleKeyboardEvent(const SDL_Event& event) {
    Keyboard& keyboard = runtime_.stage().keyboard();
    switch (event.type) {
    case SDL_KEYDOWN:
        if (const std::optional<KeyPress> press = keyPressOf(event.key))
            runtime_.pressKey(*press);
        return;
    case SDL_TEXTINPUT:
        return keyboard.dispatchEvent(Keyboard::TEXT_INPUT, event.text.text);
    case SDL_TEXTEDITING:
        return keyboard.dispatchEvent(Keyboard::COMPOSITION, {event.edit.text, event.edit.start});
    }
}

} // namespace hd
