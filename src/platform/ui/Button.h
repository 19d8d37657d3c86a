#pragma once

#include "platform/display/Image.h"
#include "platform/display/text/TextField.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/Theme.h"

namespace hd {

/// A button in one of the theme's skins, with a label that becomes smaller where it would not fit.
class Button : public Pressable {
public:
    enum class IconPosition { Left, Bottom };

    explicit Button(std::string label = {}, StyleNames style = {});

    const std::string& label() const { return label_.text(); }
    void setLabel(std::string label);
    /// With the icon at the bottom, the label wraps.
    void setIconPosition(IconPosition position);
    void setPadding(Insets padding);

protected:
    Button(std::string label, ButtonStyle style);

    Size measure() override;
    void draw() override;
    void trigger() override;
    void stateChanged() override;
    void drawContent(RenderBatch& batch) override;

private:
    Layout fitContent(Size box);

    ButtonStyle style_;
    Image& icon_;
    TextField& label_;
    IconPosition iconPosition_ = IconPosition::Left;
};

} // namespace hd
