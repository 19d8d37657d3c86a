/*
 * Builds one column, the name over a figure of face and score; whatever is added to the panel
 * later stands beside it.
 */
#include "game/ui/control/PlayerPanel.h"

#include "game/ui/MainUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace hd {

namespace {

// In design units.
constexpr double GAP = 40;
constexpr double SCORE_OVERLAP = 24;
constexpr double LONGEST_NAME = 480;

} // namespace

PlayerPanel::PlayerPanel(const FinishedPlayer& player, double faceSide, StyleNames nameStyle)
    : Panel(Layout::horizontal(GAP * baseScale(), Align::Center)) {
    auto& column = add<Group>(Layout::vertical());
    auto& name = column.add<Label>(player.name, nameStyle);
    // A name beyond the limit shrinks and does not widen the column.
    name.setOverflow(Overflow::Shrink);
    name.setMaxWidth(LONGEST_NAME * baseScale());

    // The negative gap pulls the score up over the foot of the face.
    auto& figure = column.add<Group>(Layout::vertical(-SCORE_OVERLAP * baseScale()));
    face_ = &figure.add<Image>(MainUI::faceTexture(player.avatarName));
    face_->setSize(faceSide, faceSide);
    auto& score = figure.add<TextInput>(MainTheme::AQUA_DROPSHADOW_INPUT_WINNER);
    // The input field only displays the total here.
    score.setEditable(false);
    score.setText(std::to_string(player.allScore()));
    score.setWidth(faceSide);
}

} // namespace hd
