#pragma once

#include "platform/ui/ImageButton.h"

namespace hd {

/// A square button that shows whether effects, music or both are on, flips them, and stores that in the profile.
class SoundSwitch : public ImageButton {
public:
    bool isOn() const;

protected:
    struct Switched {
        bool effects = false;
        bool music = false;
    };

    SoundSwitch(double side, Switched switched);
    void drawContent(RenderBatch& batch) override;

private:
    void onTouch(const Touch& touch);

    Switched switched_;
    Texture onPicture_;
    Texture offPicture_;
};

/// Switches the sound effects.
class ButtonSfx final : public SoundSwitch {
public:
    explicit ButtonSfx(double side) : SoundSwitch(side, {.effects = true}) { setName("effects"); }
};

/// Switches the music.
class ButtonMusic final : public SoundSwitch {
public:
    explicit ButtonMusic(double side) : SoundSwitch(side, {.music = true}) { setName("music"); }
};

/// Switches effects and music together; it counts as on while either is.
class ButtonSound final : public SoundSwitch {
public:
    explicit ButtonSound(double side) : SoundSwitch(side, {.effects = true, .music = true}) { setName("sound"); }
};

} // namespace hd
