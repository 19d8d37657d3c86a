#pragma once

#include "game/ui/screens/generic/GenericScreen.h"

namespace hd {

class ShrinkBox;

/// A screen that never scrolls: its `body` stands in the middle of the content area, clear of the corner buttons, and
/// is drawn smaller where a language or the shape of the stage leaves too little room.
class FittedScreen : public GenericScreen {
protected:
    /// The gap of the screens that have much to show, in design units.
    static constexpr double NARROW_GAP = 24;

    FittedScreen();

    /// Hides the frame's other buttons.
    void showButtons(std::initializer_list<const ImageButton*> shown);
    /// What `body` may take, as of the frame's last layout.
    Size bodyRoom() const;
    bool isLandscape() const { return size().width > size().height; }
    /// Makes `body` a column of buttons of one width.
    void useButtonColumn();

    void draw() override;

private:
    ShrinkBox& box_;

protected:
    /// At first a column with the narrow gap.
    Group& body;
};

} // namespace hd
