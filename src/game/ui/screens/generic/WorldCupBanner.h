#pragma once

#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

class ShrinkBox;

/// The base of the world cup's popups: a band along the top of the stage, as high as its titles and its controls.
class WorldCupBanner : public GenericPopup {
protected:
    /// `gapShare` is of the stage's height.
    explicit WorldCupBanner(double gapShare);

    /// Adds the row under the titles, for the caller to fill.
    Group& addControls();

private:
    void draw() override;

    const double gapShare_;
    ShrinkBox* controlsBox_ = nullptr;
};

} // namespace hd
