#include "game/data/TexturLoader.h"

#include "event/InitializationProgress.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"

namespace hd {

namespace {

constexpr int ATTEMPTS = 3;
constexpr Milliseconds RETRY_PAUSE = 200ms;
/// The beginning of the names of the figures' atlases.
constexpr std::string_view TABLE_ONLY = "inGameFigures";

/// What is done to a picture as it is decoded: the plain sky is turned into a faint blue veil.
std::function<void(Bitmap&)> checkGorEffects(std::string_view name) {
    if (name == Assets::SKY_BG_LAYER_3)
        return [](Bitmap& picture) { picture.multiply(0.38, 0.6, 1, 0.3); };
    return {};
}

void attempt(int number, const Owner& owner, const std::string& name, const std::function<void(Texture)>& done) {
    const TextureOptions options{1 / gameSettings().atlasScaleFactor, checkGorEffects(name),
                                 TexturLoader::isTableOnly(name)};
    Texture::load(owner, Assets::contentUrl(name), options, [number, &owner, name, done](Texture texture) {
        if (texture)
            done(std::move(texture));
        else if (number < ATTEMPTS)
            scheduler().after(owner, RETRY_PAUSE, [=, &owner] { attempt(number + 1, owner, name, done); });
        else
            InitializationProgress::contentFailed(Assets::contentUrl(name).string());
    });
}

} // namespace

bool TexturLoader::isTableOnly(std::string_view name) {
    return name.starts_with(TABLE_ONLY);
}

void TexturLoader::load(const Owner& owner, const std::string& name, std::function<void(Texture)> done) {
    attempt(1, owner, name, done);
}

} // namespace hd
