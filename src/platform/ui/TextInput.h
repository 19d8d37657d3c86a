#pragma once

#include "platform/core/Time.h"
#include "platform/display/Keyboard.h"
#include "platform/display/text/TextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/Theme.h"

namespace hd {

/// A field for one line of text. A tap gives it the focus and a touch elsewhere takes it away; Enter does not.
/// It raises CHANGE for every change of its text.
class TextInput : public Control {
public:
    static constexpr Event<> ENTER{"enter"};
    static constexpr Event<> FOCUS_IN{"focusIn"};
    /// Not raised for an input that loses the focus by being removed, hidden or disabled.
    static constexpr Event<> FOCUS_OUT{"focusOut"};
    /// An on-screen keyboard has opened, with its height, or closed, while the input has the focus.
    static constexpr Event<double> SOFT_KEYBOARD_ACTIVATE{"softKeyboardActivate"};
    static constexpr Event<> SOFT_KEYBOARD_DEACTIVATE{"softKeyboardDeactivate"};

    explicit TextInput(StyleNames style = {});

    std::string text() const;
    void setText(std::string_view text);
    /// Shown while the input is empty and does not have the focus.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    /// The input is wide enough for this text and for its prompt.
    void setTypicalText(std::string text);
    void setPadding(Insets padding);

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    /// A read-only input takes the focus, and its text can be selected and copied, but not changed by the player.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void setDisplayAsPassword(bool masked);
    /// Only characters that it accepts can be typed or pasted.
    void setFilter(TextEditor::Filter accepts) { editor_.setFilter(std::move(accepts)); }
    /// In code points.
    void setMaxLength(std::size_t length) { editor_.setMaxLength(length); }
    /// The text is selected whole when the input gains the focus, so that typing replaces it; a further tap places
    /// the caret. For a text that stands in until the player gives one of their own.
    void setSelectsAllOnFocus(bool selects) { selectsAllOnFocus_ = selects; }

    bool hasFocus() const { return focused_ == this; }
    void setFocus();
    void clearFocus();
    /// Tab leads to `next`, and Shift-Tab back from it.
    void setNextTabFocus(TextInput& next);

    bool keepsTouches() const override { return editable_; }

protected:
    Size measure() override;
    void draw() override;
    DisplayObject* hitContent(Point point) override { return hitBox(point); }
    void drawContent(RenderBatch& batch) override;
    void removedFromStage() override;

private:
    void listenWhileFocused();
    void listenForTheEndOfTheFocus();
    void dropFocus();
    void onTouch(const Touch& touch);
    void onKey(const KeyPress& press);
    void applyKey(const KeyPress& press);
    void edit(const std::function<void()>& change);

    std::string displayedText() const;
    double caretX(std::size_t offset) const;
    std::size_t offsetAt(double x) const;
    void drawCaretAndSelection(RenderBatch& batch) const;

    static inline Weak<TextInput> focused_;

    TextInputStyle style_;
    TextEditor editor_;
    TextField& field_;
    std::string prompt_;
    std::u32string composition_;
    Weak<TextInput> next_;
    Weak<TextInput> previous_;
    Scope focus_;
    Milliseconds blinkStart_{};
    bool editable_ = true;
    bool readOnly_ = false;
    bool masked_ = false;
    bool softKeyboardOpen_ = false;
    bool selectsAllOnFocus_ = false;
    /// The touch that gave the focus leaves the whole text selected until it ends.
    bool keepsSelection_ = false;
};

} // namespace hd
