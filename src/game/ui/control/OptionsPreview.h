#pragma once

#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/Label.h"

namespace hd {

/// The options button of the multiplayer screen. While the game options differ from their defaults it fades, over and
/// over, into pictures of them, and an arrow points out baby mode and knockout to a player who may have forgotten them.
class OptionsPreview final : public Sprite {
public:
    explicit OptionsPreview(double side);

    ImageButton& button() { return button_; }
    /// Begins again, with the options as they are now.
    void showOptionsPreview();

private:
    enum class Step { BabyMode, Knockout, Cards, Countdown, Button };

    Image& addPicture(Texture texture, double shareOfSide);
    void showNumber(Label& label, std::string text) const;
    void swingArrow();
    void loopTweens(Step step);
    Tween& fade(DisplayObject& target, double alpha, Seconds duration);
    /// Fades in, rests and fades out.
    Tween& flash(DisplayObject& target, double alpha, Seconds rise = 2s, Seconds rest = 1s);

    double side_;
    Image& arrow_;
    Image& cardIcon_;
    Image& knockoutIcon_;
    Image& cardBack_;
    Image& foot_;
    Label& cardsLabel_;
    Label& countdownLabel_;
    ImageButton& button_;
    Scope loop_;
};

} // namespace hd
