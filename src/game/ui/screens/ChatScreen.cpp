/*
 * Shows the lines of a room's chat above an input field and sends what the player types. Lines
 * come in as multiplayer events even while the panel is hidden, when they are also counted and
 * reported through NEW_MESSAGE; show() resets that count. Commands share the channel with the talk
 * and are filtered out in both directions. Closing slides the panel up and ends in hide(), which
 * puts it back in place for the next show().
 */
#include "game/ui/screens/ChatScreen.h"

#include "game/multiplayer/Multiplayer.h"
#include "game/multiplayer/MultiplayerCommand.h"
#include "game/ui/MainUI.h"
#include "game/ui/renderers/ChatItemRenderer.h"
#include "platform/display/Juggler.h"

namespace hd {
namespace {

constexpr double GAP = 15;
constexpr Seconds SCROLL_DELAY = 0.1s;
constexpr Seconds SLIDE = 0.5s;
/// Characters. Players talk in short lines, and the chat server takes only short ones.
constexpr std::size_t LONGEST_LINE = 500;

} // namespace

ChatScreen::ChatScreen()
    : lines_(add<ScrollContainer>(Layout::vertical(GAP / 3, Align::Justify).withPadding(Insets::all(GAP)))),
      input_(add<TextInput>()) {}

void ChatScreen::initializeScreen() {
    // The lines and the field are children of the screen itself, so the usual content group stays
    // out of sight. The OK button appears once there is text to send.
    for (DisplayObject* unused : std::initializer_list<DisplayObject*>{&btnHome, &btnBack, &btnOk, &content})
        unused->setVisible(false);
    gap = GAP;
    lines_.setBackground(MainTheme::defaultBgTexture());
    btnOk.setName("sendChat");
    input_.setName("chatInput");
    input_.setMaxLength(LONGEST_LINE);
    input_.addEventListener(CHANGE, this, [this] { btnOk.setVisible(!input_.text().empty()); });
    input_.addEventListener(TextInput::ENTER, this, [this] {
        input_.clearFocus();
        onOkClick();
    });
    setTexts();
    ResourceManager::instance().addEventListener(ResourceManager::CHANGE, this, &ChatScreen::setTexts);
    // Recovered lines take the same path as new ones, so they count as unread too.
    for (const auto& event : {MultiplayerEvent::CHAT_MESSAGE_RECEIVED, MultiplayerEvent::CHAT_MESSAGE_RECOVERED})
        multiplayer().addEventListener(event, this, &ChatScreen::onMessage);
    // Log lines go straight to append(): they are neither counted as unread nor scrolled to.
    MainUI::instance().addEventListener(UIEvent::LOG, this,
                                        [this](const std::string& text) { append("<LOG> : " + text); });
}

void ChatScreen::setTexts() {
    header.setText(localize("chat.title"));
    input_.setPrompt(localize("chat.enter_messasge"));
}

void ChatScreen::drawDefault() {
    const auto [width, height] = size();
    const double margin = btnSize / 3;
    // The lines lie between two strips one button high: with a height of 600 and buttons of 60
    // they run from 60 to 540, and the field is centred in the lowest 60.
    const double floor = height - btnSize;
    header.setY((btnSize - header.height()) / 2);
    lines_.setPosition(margin, btnSize);
    lines_.setSize(width - 2 * margin, floor - btnSize);
    // Leaves a gap and the width of a button free on the right.
    input_.setWidth(width - margin - gap - btnSize);
    input_.setPosition(margin, floor + (btnSize - input_.height()) / 2);
}

void ChatScreen::show() {
    input_.setEnabled(true);
    unread_ = 0;
    lines_.scrollToEnd();
    setVisible(true);
}

void ChatScreen::hide() {
    // hide() can come in the middle of the slide, for instance from the back button. The tween has
    // to go first, or it would keep moving the panel after its position is reset below.
    juggler().removeTweens(*this);
    input_.setEnabled(false);
    setVisible(false);
    setTouchable(true);
    setPosition(0, 0);
}

void ChatScreen::onMessage(const ChatLine& line) {
    // Dropped before the count, so a command does not announce a new message.
    if (MultiplayerCommand::appearsIn(line.message))
        return;
    // Raised before it is sent: the first line missed carries 1.
    if (!visible())
        dispatchEvent(NEW_MESSAGE, ++unread_);
    append(line.sender.empty() ? line.message : line.sender + ": " + line.message);
    // The new row needs to be laid out before the end of the list is known, hence the short wait.
    juggler().delayCall(*this, SCROLL_DELAY, [this] { lines_.scrollToEnd(); });
}

void ChatScreen::append(std::string text) {
    lines_.add<ChatItemRenderer>(std::move(text));
}

void ChatScreen::onOkClick() {
    const std::string text = input_.text();
    // A text with a command in it stays in the field unsent; onMessage() would not show it at the
    // other end either.
    if (text.empty() || MultiplayerCommand::appearsIn(text))
        return;
    Multiplayer::sendChat(text);
    input_.setText({});
}

void ChatScreen::onCloseClick() {
    // No touches while the panel slides out; hide() allows them again.
    setTouchable(false);
    juggler().tween(*this, SLIDE).to(Prop::y, -height()).ease(Ease::In).then([this] { hide(); });
}

} // namespace hd
