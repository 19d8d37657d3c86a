#pragma once

#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <string_view>

namespace hd {

class Callout;
class ChatScreen;
class PopupItemsContainer;

/// The menu in the bottom left corner, on the start screen and the table alike. While it is open a local game pauses.
class SettingsContainer final : public Sprite {
public:
    /// The menu has opened or closed, by a touch or from code; the payload is whether it is open.
    static constexpr Event<bool> TOGGLED{"toggled"};

    /// Registers itself, and builds its buttons as soon as the menu layer is ready.
    SettingsContainer();

    // These three are safe while there is no menu yet.
    static bool isOpen();
    static void setOpen(bool open);
    static void close() { setOpen(false); }

    /// Where the menu is or may open, in the coordinates of its parent: a menu's veil keeps its holes off it, lest a
    /// button behind the veil light up as if it could be pressed. Empty while the menu is hidden or not yet built.
    static std::vector<Rect> reach();

    /// The toggle and its two panels; null until the menu is built.
    PopupItemsContainer* container() const { return container_; }

private:
    void build();
    void addButtons(double side);
    DisplayObject& makeButton(std::string_view picture, double side, std::function<void()> action);
    void addChatScreen();
    void subscribe();
    void place();

    void onGameModeChanged();
    void updateWhenAtRest();
    void updateContainer();

    void onToggle();
    /// How high the open menu may reach above the bottom edge.
    double roomBelowTheSeats() const;
    void showWhenIntroIsOver();
    void askForProfile();
    void openScreen(std::string_view screen);
    void openChat();
    void announceMessages(int unread);
    void confirm(std::string_view titleKey, void (SettingsContainer::*action)());
    void restart();
    void goHome();

    PopupItemsContainer* container_ = nullptr;
    DisplayObject* restart_ = nullptr;
    DisplayObject* chat_ = nullptr;
    DisplayObject* home_ = nullptr;
    DisplayObject* profile_ = nullptr;
    Weak<ChatScreen> chatScreen_;
    Weak<Callout> chatCallout_;
};

} // namespace hd
