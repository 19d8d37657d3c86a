#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <span>

namespace hd {

/// A few pictures that belong to the castle, in the frame of its own picture. Each counts towards the end of start-up
/// when it first arrives, and they can be let go of while the table is shown.
class CastlePiece : public Sprite {
public:
    struct Picture {
        std::string_view texture;
        Point place; ///< design units
    };

    /// Lets go of the textures. The images stay, with all their state.
    void removePictures();
    /// Fetches the textures again after `removePictures`.
    void update();

protected:
    /// Makes an image for each row of the table, named after its texture.
    explicit CastlePiece(std::span<const Picture> pictures);

    /// Fetches all pictures, or one of them, when the start-up bus raises the event.
    void loadAt(const Event<>& event);
    void loadAt(const Event<>& event, Image& image);
    /// Called once for each image, when its texture has first arrived.
    virtual void arrived(Image& image);

    const std::vector<Image*>& images() const { return images_; }

private:
    std::vector<Image*> images_;
};

} // namespace hd
