/*
 * Makes its images empty and fills them later, on a start-up event or through `update`. Textures
 * can come and go while the images keep their names, places and visibility.
 */
#include "views/start_screen_animation/CastlePiece.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"

namespace hd {

CastlePiece::CastlePiece(std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) {
        Image& image = *images_.emplace_back(&add<Image>());
        // The name is also the key by which `loadAt` and `update` fetch the texture, so renaming
        // an image breaks its loading.
        image.setName(std::string(picture.texture));
        image.setPosition(picture.place * baseScale());
    }
}

void CastlePiece::loadAt(const Event<>& event) {
    for (Image* image : images_)
        loadAt(event, *image);
}

void CastlePiece::loadAt(const Event<>& event, Image& image) {
    InitializationProgress::once(event, this, [this, &image] {
        Assets::getTexturFromAtlas(*this, image.name(), [this, &image](Texture texture) {
            image.setTexture(std::move(texture));
            arrived(image);
        });
    });
}

void CastlePiece::arrived(Image&) {
    InitializationProgress::secondStartScreenStepInitialization();
}

void CastlePiece::removePictures() {
    for (Image* image : images_)
        image->setTexture({});
}

void CastlePiece::update() {
    // Skips `arrived`, so a picture fetched again is not counted as another start-up step.
    for (Image* image : images_)
        Assets::getTexturFromAtlas(*this, image->name(), [image](Texture texture) { image->setTexture(texture); });
}

} // namespace hd
