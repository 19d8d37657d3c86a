/*
 * Builds a modal box of title, message and buttons from the theme, and puts an optional panel
 * behind them. The constructor creates the children and limits the text to the stage; fitStage()
 * repeats that on every resize. draw() then measures the placed children and wraps the panel
 * around them. Buttons and the back key both end in choose().
 */
#include "platform/ui/Alert.h"

#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUpManager.h"

namespace hd {

Alert& Alert::show(std::string message, std::string title, std::vector<Choice> choices, StyleNames buttonGroup) {
    return PopUpManager::addPopUp(
        std::make_unique<Alert>(std::move(message), std::move(title), std::move(choices), buttonGroup));
}

Alert::Alert(std::string message, std::string title, std::vector<Choice> choices, StyleNames buttonGroup) {
    const AlertStyle style = Theme::instance().alert(buttonGroup);
    setName("alert");
    setLayout(style.layout);
    if (style.panel.texture) {
        panelMargin_ = style.panelMargin;
        panel_ = &add<Control>();
        panel_->setBackground(style.panel);
        // draw() places the panel by hand; in the layout it would take up room among the texts.
        panel_->setIncludeInLayout(false);
    }
    if (!title.empty()) {
        auto& header = add<Group>(Layout::vertical().withPadding(style.titlePadding));
        title_ = &header.add<Label>(std::move(title), style.titleFormat);
        title_->setOverflow(Overflow::Shrink);
    }
    message_ = &add<Label>(std::move(message), style.messageFormat);

    buttons_ = &add<Group>(style.buttonLayout);
    for (const Choice& choice : choices) {
        // The first button is recognised by its address, so the loop must go by reference. The
        // listener copies the choice, because `choices` ends with the constructor.
        buttons_->add<Button>(choice.label, &choice == &choices.front() ? style.firstButton : style.otherButtons)
            .onTriggered(this, [this, choice] { choose(choice); });
    }
    if (!choices.empty()) {
        Stage::instance().keyboard().take(Key::Back, *this, [this, last = choices.back()] { choose(last); });
    }
    Stage::instance().addEventListener(Stage::RESIZE, this, &Alert::fitStage);
    fitStage();
}

void Alert::draw() {
    Group::draw();
    if (panel_ == nullptr) {
        return;
    }
    // The groups inside are laid out after this one, and their children must stand in place to be hugged.
    for (DisplayObject* child : children()) {
        if (auto* group = dynamic_cast<Group*>(child)) {
            group->validate();
        }
    }
    Rect hugged = message_->boundsIn(*this);
    if (title_ != nullptr) {
        hugged = hugged.united(title_->boundsIn(*this));
    }
    // The buttons are measured one by one, as their group's bounds could include its spacing.
    for (const DisplayObject* button : buttons_->children()) {
        hugged = hugged.united(button->boundsIn(*this));
    }
    // The spacing below the buttons is larger than above the title: the panel, not the box, stands in the middle.
    const Point shift{0, Rect::of(size()).center().y - hugged.center().y};
    placeChildren(shift);
    // `hugged` was measured before the move, so the shift is added here; with a top margin of 20
    // the panel starts at 130.
    panel_->setPosition(hugged.x - panelMargin_.left, hugged.y + shift.y - panelMargin_.top);
    const Size framed = panelMargin_.around(hugged.size());
    panel_->setWidth(framed.width);
    panel_->setHeight(framed.height);
}

void Alert::choose(const Choice& choice) {
    // The alert leaves first, so an action that shows another one does not find this one still up.
    removeFromParent();
    if (choice.action) {
        choice.action();
    }
}

void Alert::fitStage() {
    const Size stage = Stage::instance().stageSize();
    const double across = std::max(0.0, layout().padding.within(stage).width - panelMargin_.left - panelMargin_.right);
    if (title_ != nullptr) {
        title_->setMaxWidth(across);
    }
    // On a wide stage the height is the limit, which keeps lines short: 800 on 1280 by 800.
    message_->setMaxWidth(std::min(across, stage.height));
    // With the message held at 0, height() tells what the rest needs. If that is 300 on a stage
    // 800 high, the message may have 500.
    message_->setMaxHeight(0);
    message_->setMaxHeight(stage.height - height());
}

} // namespace hd
