#pragma once

#include "views/start_screen_animation/CastlePiece.h"

namespace hd {

/// The door and the two chimneys as touch areas. They are transparent until they are touched.
class EnterGameButtons final : public CastlePiece {
public:
    EnterGameButtons();

    /// Puts out what a touch has lit, and opens the chimneys unless a new player has yet to choose.
    void setDefaultState();

private:
    void reset(bool chimneysOpen);
    void showDoorTip();
    void placeTipAnchor();

    DisplayObject& tipAnchor_;
    bool firstVisit_;
};

} // namespace hd
