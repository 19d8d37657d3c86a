#pragma once

#include "game/data/PlayerData.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

#include <optional>
#include <string>

namespace hd {

class AvatarGraphicsContainer;
class AvatarProgress;
class Tween;

/// One player's seat: the face, the plates with score and name, and a pause button. The face stands on the seat's
/// position and the name hangs below it. Before a game the face can be swiped, and a long press picks the seat up.
class Player final : public Sprite {
public:
    static constexpr double KNOCKED_OUT_ALPHA = 0.45;

    Player(PlayerPtr data, std::string faceName);

    const PlayerPtr& data() const { return data_; }
    const std::string& faceName() const { return faceName_; }
    /// The face as it is drawn, without the plates.
    const DisplayObject& face() const;

    /// The seat point, on which the seat rests unless it is being carried or is on its way there.
    Point startPosition() const { return startPosition_; }
    void setStartPosition(Point point, bool withoutAnimation);

    /// Pulses the score, green or red.
    void animateScoreField(bool correct);
    /// Shows a face that was chosen elsewhere, without announcing it. Ignores a name that is none of the eight.
    void changeAvatarFace(const std::string& name, Seconds duration = {});

    /// A locked seat can neither be moved nor change its face.
    void setLocked(bool locked);
    void showPauseButton(bool shown);
    void removePlayer();

protected:
    DisplayObject* hitContent(Point point) override;

private:
    void setNewAvatarFace(const std::string& name);
    void onScore(int score);
    void updateAiLevel();
    void updateAvatar();
    void onTouch(const Touch& touch);
    void followFinger(const Touch& touch);
    void pickUp();
    void letGo();

    PlayerPtr data_;
    std::string faceName_;
    AvatarGraphicsContainer& faces_;
    AvatarProgress& plates_;
    DisplayObject& pauseButton_;
    Point startPosition_;
    bool locked_ = false;
    std::optional<int> finger_;
    Timer hold_;
    Weak<Tween> glide_;
};

} // namespace hd
