#pragma once

#include <functional>
#include <string>

namespace hd {

/// One line of text with a caret and a selection: the editing rules of a text input. Offsets count code points.
class TextEditor {
public:
    using Filter = std::function<bool(char32_t)>;

    const std::u32string& text() const { return text_; }
    /// Leaves the caret at the end.
    void setText(std::u32string text);
    void setFilter(Filter accepts) { accepts_ = std::move(accepts); }
    /// What is typed or pasted beyond so many code points is left out.
    void setMaxLength(std::size_t length) { maxLength_ = length; }

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u32string selection() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

    /// With `select`, the selection grows or shrinks to the caret's new place.
    void moveTo(std::size_t offset, bool select);
    void moveLeft(bool select);
    void moveRight(bool select);
    void selectAll();

    /// Replaces the selection. Control characters, and what the filter refuses, are left out.
    void insert(std::u32string text);
    /// Erase the selection, or else one character as the reader sees it.
    void eraseBefore();
    void eraseAfter();

private:
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    Filter accepts_;
    std::size_t maxLength_ = std::u32string::npos;
};

} // namespace hd
