#pragma once

#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

class ShrinkBox;

/// The base of the world cup's popups: a band along the top of the stage, as high as its titles and its controls. It
/// belongs to the view that it was opened over, and closes when another takes its place.
class WorldCupBanner : public GenericPopup {
protected:
    /// `gapShare` is of the stage's height.
    explicit WorldCupBanner(double gapShare);

    /// Adds the row under the titles, for the caller to fill.
    Group& addControls();
    /// Words over the subtitle, which say what it counts.
    void setCaption(std::string text);

private:
    void draw() override;

    const double gapShare_;
    Label& caption_;
    ShrinkBox* controlsBox_ = nullptr;
};

} // namespace hd
