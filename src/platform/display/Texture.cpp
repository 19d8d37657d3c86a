#include "platform/display/Texture.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Renderer.h"
#include "platform/display/TextureSource.h"

namespace hd {
namespace {

Texture::Painter painterOf(std::filesystem::path file, std::function<void(Bitmap&)> effect) {
    return [file = std::move(file), effect = std::move(effect)] {
        Bitmap bitmap = Bitmap::load(file);
        if (effect)
            effect(bitmap);
        return bitmap;
    };
}

struct LoadedFile {
    Size size;
    std::optional<Bitmap> pixels;
};

} // namespace

Texture::Texture(std::shared_ptr<TextureSource> source, double scale)
    : source_(std::move(source)), region_(Rect::of(source_->size())), frame_(source_->size()), scale_(scale) {}

void Texture::load(const Owner& owner, const std::filesystem::path& file, TextureOptions options,
                   std::function<void(Texture)> done) {
    const Painter paint = painterOf(file, std::move(options.effect));
    // Without a renderer the picture may never be drawn, and its size is all that is needed for now.
    const auto read = [file, paint, decode = Renderer::exists()]() -> std::optional<LoadedFile> {
        try {
            if (!decode)
                return LoadedFile{Bitmap::measure(file)};
            Bitmap pixels = paint();
            return LoadedFile{pixels.size(), std::move(pixels)};
        } catch (const std::runtime_error& error) {
            logWarning("{}", error.what());
            return std::nullopt;
        }
    };
    const auto deliver = [paint, scale = options.scale, done = std::move(done)](std::optional<LoadedFile> loaded) {
        if (!loaded)
            return done({});
        auto source = std::make_shared<TextureSource>(loaded->size, paint);
        if (loaded->pixels)
            Renderer::instance().upload(*source, *loaded->pixels);
        loaded.reset();
        done(Texture(std::move(source), scale));
    };
    scheduler().inBackground(owner, read, deliver);
}

Texture Texture::fromFile(const std::filesystem::path& file, TextureOptions options) {
    return {std::make_shared<TextureSource>(Bitmap::measure(file), painterOf(file, std::move(options.effect))),
            options.scale};
}

Texture Texture::fromBitmap(Bitmap bitmap, double scale) {
    const Size size = bitmap.size();
    return {std::make_shared<TextureSource>(size, std::move(bitmap)), scale};
}

Texture Texture::fromPainter(int width, int height, Painter paint, double scale) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    return {std::make_shared<TextureSource>(size, std::move(paint)), scale};
}

Texture Texture::fromObject(DisplayObject& object, Size size, double scale) {
    DrawList list;
    const Size pixels{std::ceil(size.width * scale), std::ceil(size.height * scale)};
    RenderBatch batch(list, pixels);
    batch.concatenate(Matrix::scaling(scale, scale));
    object.render(batch);
    return Texture(std::make_shared<TextureSource>(pixels, std::move(list)), scale).subTexture(Rect::of(size));
}

Texture Texture::subTexture(const Rect& area) const {
    return trimmedRegion(Matrix::scaling(scale_, scale_).apply(area), {}, area.size() * scale_);
}

Texture Texture::trimmedRegion(const Rect& pixels, Point offset, Size frame) const {
    const Rect kept = pixels.intersection({offset_.x, offset_.y, region_.width, region_.height});
    Texture part = *this;
    part.region_ = Matrix::translation(region_.topLeft() - offset_).apply(kept);
    part.offset_ = offset + kept.topLeft() - pixels.topLeft();
    part.frame_ = frame;
    return part;
}

void Texture::write(const Bitmap& patch, int x, int y) const {
    source_->write(patch, x, y);
}

} // namespace hd
