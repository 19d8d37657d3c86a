#pragma once

union SDL_Event;

namespace hd {

class Runtime;
class Screen;

/// Turns the window system's events into what a device does: touches, keys, resizes and changes of life.
class EventPump {
public:
    EventPump(Runtime& runtime, Screen& screen) : runtime_(runtime), screen_(screen) {}

    /// Handles all the events that are waiting.
    void pump();

private:
    void handleLifeEvent(const SDL_Event& event);
    void handlePointerEvent(const SDL_Event& event);
    void handleKeyboardEvent(const SDL_Event& event);

    Runtime& runtime_;
    Screen& screen_;
};

} // namespace hd
