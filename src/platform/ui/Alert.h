#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Theme.h"

namespace hd {

class Label;

/// A modal question or message. Any button closes it and then runs its action; the back key acts as the last button.
///
///     Alert::show(localize("are_you_sure"), localize("quit_game"),
///                 {{localize("game.popup.yes"), guard([this] { quit(); })}, {localize("game.popup.no")}});
class Alert : public Group {
public:
    struct Choice {
        std::string label;
        /// The alert may outlive whoever showed it: wrap the action in that owner's guard().
        std::function<void()> action{};
    };

    static Alert& show(std::string message, std::string title, std::vector<Choice> choices,
                       StyleNames buttonGroup = {});

    Alert(std::string message, std::string title, std::vector<Choice> choices, StyleNames buttonGroup);

protected:
    void draw() override;

private:
    void choose(const Choice& choice);
    void fitStage();

    Insets panelMargin_;
    /// Hugs what is written and what can be pressed, and leaves out the spacing of the groups that hold them.
    Control* panel_ = nullptr;
    Label* title_ = nullptr;
    Label* message_ = nullptr;
    Group* buttons_ = nullptr;
};

} // namespace hd
