#pragma once

#include "game/ui/screens/generic/GenericScreen.h"
#include "platform/ui/TextInput.h"

namespace hd {

struct ChatLine;

/// The chat of an online room, over the whole table. It keeps its lines while it is hidden.
class ChatScreen final : public GenericScreen {
public:
    /// A line has come while the panel is hidden; carries how many have since it was last shown.
    static constexpr Event<int> NEW_MESSAGE{"newMessage"};

    ChatScreen();

    void show();
    void hide();
    void clearChat() { lines_.removeChildren(); }

protected:
    void initializeScreen() override;
    void drawDefault() override;
    void onOkClick() override;
    void onCloseClick() override;
    void onBackClick() override { hide(); }

private:
    void setTexts();
    void onMessage(const ChatLine& line);
    void append(std::string text);

    ScrollContainer& lines_;
    TextInput& input_;
    int unread_ = 0;
};

} // namespace hd
