#include "game/ui/renderers/PlayerResultItemRenderer.h"

#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "platform/ui/Group.h"

namespace hd {

PlayerResultItemRenderer::PlayerResultItemRenderer(double slotSize, double spacing) : slotSize_(slotSize) {
    auto& column = add<Group>(Layout::vertical(spacing));
    name_ = &column.add<Label>("", MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);
    face_ = &column.add<Image>();
    score_ = &column.add<Label>("", MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);
    for (Label* label : {name_, score_}) {
        label->setOverflow(Overflow::Shrink);
        label->setWidth(slotSize);
    }
    setShrinksWhenPressed(true);
}

void PlayerResultItemRenderer::setData(const FinishedPlayer& player) {
    face_->setTexture(MainUI::faceTexture(player.avatarName));
    face_->setSize(slotSize_, slotSize_);
    name_->setText(player.name);
    score_->setText(std::to_string(player.allScore()));
}

} // namespace hd
