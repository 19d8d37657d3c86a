#pragma once

#include "game/data/GameMode.h"
#include "platform/ui/ImageButton.h"

namespace hd {

/// Opens the tweet sheet with a prepared text. It hides itself on a device without one.
class TwitterShareButton final : public ImageButton {
public:
    explicit TwitterShareButton(double side);

    static bool isSupported();
    /// What a player tells the world of a game: its mode, the score, and the place among so many.
    static std::string shareText(GameMode mode, int score, int rank, int entries);

    std::string status = "status";

private:
    void onTap();
};

} // namespace hd
