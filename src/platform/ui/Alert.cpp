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
    if (!title.empty()) {
        auto& header = add<Group>(Layout::vertical().withPadding(style.titlePadding));
        title_ = &header.add<Label>(std::move(title), style.titleFormat);
        title_->setOverflow(Overflow::Shrink);
    }
    message_ = &add<Label>(std::move(message), style.messageFormat);

    auto& buttons = add<Group>(style.buttonLayout);
    for (const Choice& choice : choices) {
        buttons.add<Button>(choice.label, &choice == &choices.front() ? style.firstButton : style.otherButtons)
            .onTriggered(this, [this, choice] { choose(choice); });
    }
    if (!choices.empty()) {
        Stage::instance().keyboard().take(Key::Back, *this, [this, last = choices.back()] { choose(last); });
    }
    Stage::instance().addEventListener(Stage::RESIZE, this, &Alert::fitStage);
    fitStage();
}

void Alert::choose(const Choice& choice) {
    removeFromParent();
    if (choice.action) {
        choice.action();
    }
}

void Alert::fitStage() {
    const Size stage = Stage::instance().stageSize();
    const double across = layout().padding.within(stage).width;
    if (title_ != nullptr) {
        title_->setMaxWidth(across);
    }
    message_->setMaxWidth(std::min(across, stage.height));
    message_->setMaxHeight(0);
    message_->setMaxHeight(stage.height - height());
}

} // namespace hd
