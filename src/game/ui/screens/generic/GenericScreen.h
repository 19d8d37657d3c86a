#pragma once

#include "game/ui/screens/generic/MenuFrame.h"

namespace hd {

class ParticleSystem;

/// The base of every menu screen: the frame, with Back and Home in the bottom left corner. The back key runs
/// onBackClick(), unless initializeScreen() sets another handler or none.
class GenericScreen : public MenuFrame {
protected:
    GenericScreen();

    /// Raises COMPLETE.
    virtual void onBackClick();
    /// Leaves the game for the start screen.
    virtual void onHomeClick();
    /// Slides the whole menu away.
    void onCloseClick() override;

    /// For a tab within another screen: hides veil, titles and buttons, and leaves the back key to that screen.
    void hideFrame();

    /// Starts the shared drift of particles from the middle of this screen, unless it runs. It ends with the screen.
    void addParticles();
    static void removeParticles();

    void initialize() override;
    void draw() override;

    ImageButton& btnBack;
    ImageButton& btnHome;
    /// Set it before onCloseClick(). It runs once after the closing slide, when the screen is gone.
    std::function<void()> onCloseAnimationComplete;

private:
    Weak<ParticleSystem> particles_;
};

} // namespace hd
