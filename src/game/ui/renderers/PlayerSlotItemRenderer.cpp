/*
 * Shows a seat as a picture with a line of text below, which is either a plain label or a field to
 * type in. setData fills both and shows one of them. When the field loses focus with a changed
 * text, the tile raises INPUT_TEXT_CHANGED with the new name and stores nothing itself.
 */
#include "game/ui/renderers/PlayerSlotItemRenderer.h"

#include "game/data/SoundController.h"
#include "game/ui/MainTheme.h"
#include "game/ui/MainUI.h"
#include "game/ui/screens/data/SeatPlan.h"
#include "particles/Click.h"

namespace hd {

PlayerSlotItemRenderer::PlayerSlotItemRenderer(double slotSize)
    : slotSize_(slotSize), picture_(add<Image>()), label_(add<Label>("", MainTheme::LABEL_SMALL_LIGHT_CENTERED)),
      input_(add<TextInput>(MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED)) {
    setShrinksWhenPressed(true);
    label_.setOverflow(Overflow::Shrink);
    label_.setWidth(slotSize);
    input_.setName("seatName");
    input_.setPadding({0, slotSize / 20, 0, slotSize / 20});
    input_.setWidth(slotSize);
    // A new seat's name is only a stand-in: what the player types takes its place.
    input_.setSelectsAllOnFocus(true);
    // Enter only gives up the focus, so a name is reported in one place, onFocusOut, however the
    // typing ends.
    input_.addEventListener(TextInput::ENTER, &input_, &TextInput::clearFocus);
    input_.addEventListener(TextInput::FOCUS_OUT, this, &PlayerSlotItemRenderer::onFocusOut);
}

void PlayerSlotItemRenderer::setData(const Data& data) {
    isFree_ = data.type == SeatPlan::EMPTY;
    picture_.setTexture(MainUI::texture(data.texture));
    picture_.setSize(slotSize_, slotSize_);
    // The label gets the text even while hidden, because onFocusOut compares the field with it.
    label_.setText(data.text);
    label_.setVisible(!data.isEditable);
    input_.setText(data.text);
    input_.setVisible(data.isEditable);
}

Size PlayerSlotItemRenderer::measure() {
    // The line's height comes from the default name, so tiles stay equally high whatever text they
    // hold.
    return {slotSize_,
            slotSize_ + Label::sizeOf(SeatPlan::defaultName(), MainTheme::LABEL_SMALL_LIGHT_LEFTALIGNED).height};
}

void PlayerSlotItemRenderer::draw() {
    const double lineHeight = size().height - slotSize_;
    input_.setHeight(lineHeight);
    input_.setY(slotSize_);
    // The field fills the whole line, while the label is centred in it by its own height, which
    // may be smaller once its text has shrunk.
    label_.setY(slotSize_ + (lineHeight - label_.height()) / 2);
}

void PlayerSlotItemRenderer::trigger() {
    // A free seat skips the sound and the click effect, but still triggers like the others.
    if (!isFree_) {
        SoundController::playButtonSound();
        Click::click(*this);
    }
    ItemRenderer::trigger();
}

void PlayerSlotItemRenderer::onFocusOut() {
    // label_ keeps the text from the last setData, so leaving the field unchanged raises nothing.
    if (input_.text() != label_.text())
        dispatchEvent(INPUT_TEXT_CHANGED, input_.text());
}

} // namespace hd
