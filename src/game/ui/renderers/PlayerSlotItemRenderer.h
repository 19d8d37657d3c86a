#pragma once

#include "platform/display/Image.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace hd {

/// A tile of the create tab, for a seat or a kind of player: a square picture with a name below it.
class PlayerSlotItemRenderer final : public ItemRenderer {
public:
    /// The field has lost the focus with another name in it.
    static constexpr Event<std::string> INPUT_TEXT_CHANGED{"inputTextChanged"};

    struct Data {
        std::string_view type;
        std::string text;
        /// A picture of the menu atlas.
        std::string texture;
        bool isEditable = false;
    };

    explicit PlayerSlotItemRenderer(double slotSize);

    void setData(const Data& data);

protected:
    Size measure() override;
    void draw() override;
    void trigger() override;

private:
    void onFocusOut();

    double slotSize_;
    Image& picture_;
    Label& label_;
    TextInput& input_;
    bool isFree_ = true;
};

} // namespace hd
