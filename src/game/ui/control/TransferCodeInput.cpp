/*
 * Splits a 36-character code over five text fields with dashes between them. Each edit runs
 * through onFieldChanged, which spreads a whole code over the fields or tidies the one field that
 * changed, and then raises a single CHANGE. fill is where text is filtered and cut to its group's
 * length.
 */
#include "game/ui/control/TransferCodeInput.h"

#include "game/ui/MainTheme.h"
#include "platform/core/Codecs.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

#include <fmt/format.h>

namespace hd {

namespace {

/// What a field needs besides its text, in characters.
constexpr double FIELD_MARGIN = 2;

} // namespace

TransferCodeInput::TransferCodeInput() : Group(Layout::horizontal()) {
    for (std::size_t index = 0; index < GROUP_LENGTHS.size(); ++index) {
        if (index > 0)
            add<Label>("-");
        auto& field = add<TextInput>(MainTheme::LABEL_TINY_LIGHT_LEFTALINED);
        field.setName(fmt::format("code{}", index + 1));
        field.addEventListener(CHANGE, this, [this, index] { onFieldChanged(index); });
        if (index > 0)
            fields_.back()->setNextTabFocus(field);
        fields_.push_back(&field);
    }
}

// An empty field still keeps its dashes, so an untouched input gives "----". As fill caps each
// group, the full length is reached only when all five are full.
std::string TransferCodeInput::code() const {
    std::vector<std::string> groups;
    for (const TextInput* field : fields_)
        groups.push_back(field->text());
    return fmt::to_string(fmt::join(groups, "-"));
}

void TransferCodeInput::fitTo(double width) {
    constexpr double DASHES = GROUP_LENGTHS.size() - 1;
    // The unit is the width of one character: 32 characters and 5 margins of 2 make 42 units. With
    // a width of 440 and dashes 5 wide, (440 - 20) / 42 = 10, so the fields are 100, 60, 60, 60
    // and 140 wide.
    const double character =
        (width - DASHES * Label::sizeOf("-").width) / (CODE_LENGTH - DASHES + GROUP_LENGTHS.size() * FIELD_MARGIN);
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        fields_[index]->setWidth((GROUP_LENGTHS[index] + FIELD_MARGIN) * character);
        fields_[index]->setPadding({character, 0.6 * character, character, 0.6 * character});
    }
}

void TransferCodeInput::onFieldChanged(std::size_t index) {
    // A CHANGE that arrives while the fields are being filled stops here, so it neither starts
    // another fill nor reaches the listeners twice.
    if (std::exchange(filling_, true))
        return;
    const std::string text(trim(fields_[index]->text()));
    if (text.size() == CODE_LENGTH) {
        // Groups beyond the fifth are dropped, and with fewer groups the remaining fields keep
        // their text.
        const auto groups = split(text, '-');
        for (std::size_t i = 0; i < std::min(groups.size(), fields_.size()); ++i)
            fill(i, groups[i]);
    } else {
        fill(index, text);
        // Focus moves on only if the text is exactly full and fill left it as it was. Nine letters
        // in the first field are cut to eight, and the focus stays.
        if (fields_[index]->text() == text && text.size() == GROUP_LENGTHS[index] && index + 1 < fields_.size())
            fields_[index + 1]->setFocus();
    }
    filling_ = false;
    dispatchEvent(CHANGE);
}

void TransferCodeInput::fill(std::size_t index, std::string_view text) {
    std::string group(text);
    // Filtering comes before the cut, so dropped characters take up no room. Capitals are dropped,
    // not lowered: "AB12cd" becomes "12cd".
    std::erase_if(group, [](char letter) { return (letter < '0' || letter > '9') && (letter < 'a' || letter > 'z'); });
    fields_[index]->setText(group.substr(0, GROUP_LENGTHS[index]));
}

} // namespace hd
