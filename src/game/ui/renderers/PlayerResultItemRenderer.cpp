/*
 * Stacks a name, a face and a score in a column as wide as the slot. For a row of such tiles,
 * nameFormatFor is called first with all the names, and its result is passed to each tile's
 * setData, so that the names come out in one size.
 */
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

// A name shrinks only so far at a time; one that is long enough goes on shrinking from there in its label.
SharedFormat PlayerResultItemRenderer::nameFormatFor(std::span<const std::string> names, double slotSize) {
    constexpr int ROUNDS = 3;
    // A copy, so that the theme's own format stays untouched.
    TextFormat shared = *Theme::instance().label(MainTheme::LABEL_SMALL_BOLD_LIGHT_CENTERED);
    for (int round = 0; round < ROUNDS; ++round) {
        // All names of a round start from the same size, and the smallest result starts the next
        // round. If one name brings 30 down to 24 and all fit at 24, the second round changes
        // nothing and ends the loop. With no names the theme's size is returned.
        const TextFormat start = shared;
        for (const std::string& name : names) {
            TextField fitted(name, start);
            // Only the width is limited, so the height never makes a name shrink.
            fitted.setRoom({slotSize, TextField::ANY_ROOM.height}, Overflow::Shrink);
            shared.size = std::min(shared.size, fitted.layout().fontSize());
        }
        if (shared == start)
            break;
    }
    return std::make_shared<const TextFormat>(shared);
}

void PlayerResultItemRenderer::setData(const FinishedPlayer& player, const SharedFormat& nameFormat) {
    face_->setTexture(MainUI::faceTexture(player.avatarName));
    face_->setSize(slotSize_, slotSize_);
    name_->setFormat(nameFormat);
    name_->setText(player.name);
    score_->setText(std::to_string(player.allScore()));
}

} // namespace hd
