/*
 * Builds textures from files, painters, bitmaps and display objects, and cuts parts from them.
 * Each factory pairs a size with a recipe for the pixels in a TextureSource, and the handles made
 * from it share that source and differ in region, offset, frame and scale. load() goes through
 * loadBy(), which only measures the file when drawing is not near, and otherwise passes it to
 * decodeInTurn(): a place in the queue, work in the background, a turn at the renderer, the
 * upload, then `done`. reload() takes the same path for a source that has lost its pixels.
 */
#include "platform/display/Texture.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBatch.h"
#include "platform/display/Renderer.h"
#include "platform/display/TextureSource.h"

#include <future>

namespace hd {
namespace {

// The file is read anew on each call and the effect applied again, so pixels made a second time
// look like the first.
Texture::Painter painterOf(std::filesystem::path file, std::function<void(Bitmap&)> effect) {
    return [file = std::move(file), effect = std::move(effect)] {
        Bitmap bitmap = Bitmap::load(file);
        if (effect)
            effect(bitmap);
        return bitmap;
    };
}

/// Begins `decode` at once on a thread of its own, so that the first drawing waits only for what is left of it. Drawn
/// again, as after a lost context, the picture is decoded anew.
Texture::Painter decodingAhead(std::function<Bitmap()> decode) {
    // The future sits behind a shared pointer because a Painter must be copyable and a future is
    // not. The last copy to go waits for the thread if it is still decoding.
    auto decoding = std::make_shared<std::future<Bitmap>>(std::async(std::launch::async, decode));
    // get() leaves the future invalid, so the first call takes the picture made ahead, or its
    // exception, and later calls decode on their own thread.
    return [decoding, decode] { return decoding->valid() ? decoding->get() : decode(); };
}

/// For a worker: `read`, whose failure is told in the log and gives nothing.
template <typename Read>
auto orNothing(Read read) {
    // Only std::runtime_error and what derives from it, such as a filesystem error, turns into an
    // empty result; other exceptions pass through.
    return [read = std::move(read)]() -> std::optional<std::invoke_result_t<Read&>> {
        try {
            return read();
        } catch (const std::runtime_error& error) {
            logWarning("{}", error.what());
            return std::nullopt;
        }
    };
}

/// Decodes or reads on a worker once the queue lets `bytes` through, and hands the picture to `use`, which puts it on
/// the GPU; the picture counts against the queue until then.
template <typename Picture>
void decodeInTurn(const Owner& owner, std::size_t bytes, std::function<Picture()> make,
                  std::function<void(std::optional<Picture>)> use) {
    // The queue may run this later, when the owner is gone. `owner` is held by address, so the
    // lifetime must be asked before it is touched; for a dead owner `use` is never called.
    const auto start = [lifetime = owner.lifetime(), &owner, bytes, make = std::move(make),
                        use = std::move(use)](DecodeQueue::Ticket ticket) {
        if (!lifetime.isAlive())
            return;
        scheduler().inBackground(owner, orNothing(make),
                                 [&owner, bytes, ticket, use](std::optional<Picture> picture) mutable {
                                     // Behind a shared pointer, the closure can be copied without
                                     // copying the pixels.
                                     auto upload = std::make_shared<std::optional<Picture>>(std::move(picture));
                                     Renderer::instance().inTurn(owner, bytes, [upload, ticket, use]() mutable {
                                         use(std::move(*upload));
                                         // Given back only after `use` has run, so that a picture
                                         // waiting for its turn still counts against the queue.
                                         ticket.reset();
                                     });
                                 });
    };
    Renderer::instance().decodes().enter(bytes, start);
}

std::size_t bytesOf(Size pixels) {
    return static_cast<std::size_t>(pixels.width * pixels.height) * sizeof(Pixel);
}

Size sizeOf(const std::array<int, 2>& sides) {
    return {static_cast<double>(sides[0]), static_cast<double>(sides[1])};
}

Size sizeOf(const Bitmap& pixels) {
    return pixels.size();
}

Size sizeOf(const PackedPicture& picture) {
    return sizeOf(std::array{picture.width(), picture.height()});
}

/// What the file will take once decoded; nothing for a file that is no picture, whose reading will fail.
std::size_t decodedBytesOf(const std::filesystem::path& file) {
    // The failure is swallowed here because the decoding that follows meets it again, and
    // orNothing() logs it there.
    try {
        return bytesOf(Bitmap::measure(file));
    } catch (const std::runtime_error&) {
        return 0;
    }
}

} // namespace

// A new handle shows the whole source, at offset zero. The size is read through `source_`, since
// the parameter has been moved from; this relies on `source_` being declared before `region_` and
// `frame_`. The source must not be null.
Texture::Texture(std::shared_ptr<TextureSource> source, double scale)
    : source_(std::move(source)), region_(Rect::of(source_->size())), frame_(source_->size()), scale_(scale) {}

void Texture::load(const Owner& owner, const std::filesystem::path& file, TextureOptions options,
                   std::function<void(Texture)> done) {
    if (PackedPicture::isPacked(file)) {
        // A packed picture stays packed in memory, so its size on disk is what counts. If that
        // cannot be found it counts as 0, without throwing.
        const auto fileBytes = [file] {
            std::error_code unknown;
            const std::uintmax_t bytes = std::filesystem::file_size(file, unknown);
            return unknown ? 0 : static_cast<std::size_t>(bytes);
        };
        return loadBy<PackedPicture>(
            owner, [file] { return PackedPicture::read(file); },
            [file] { return sizeOf(PackedPicture::measure(file)); }, fileBytes, options, std::move(done));
    }
    // The effect moves into the painter; loadBy() reads only the scale and the deferral from what
    // is left of the options.
    loadBy<Bitmap>(
        owner, painterOf(file, std::move(options.effect)), [file] { return Bitmap::measure(file); },
        [file] { return decodedBytesOf(file); }, options, std::move(done));
}

std::shared_ptr<void> Texture::loadMoreAtOnce(std::size_t bytes) {
    // Null is a valid handle here: there is no renderer whose limit could be raised.
    return Renderer::exists() ? Renderer::instance().allowMoreAtOnce(bytes) : nullptr;
}

template <typename Picture>
void Texture::loadBy(const Owner& owner, std::function<Picture()> make, std::function<Size()> measure,
                     const std::function<std::size_t()>& bytes, const TextureOptions& options,
                     std::function<void(Texture)> done) {
    const double scale = options.scale;
    // Without a renderer the picture may never be drawn, and its size is all that is needed for now.
    if (!Renderer::exists() || options.deferred) {
        // Only the size is found out now. `make` goes into the source uncalled, to run when the
        // pixels are needed.
        return scheduler().inBackground(owner, orNothing(measure), [make, scale, done](std::optional<Size> size) {
            done(size ? Texture(std::make_shared<TextureSource>(*size, make), scale) : Texture());
        });
    }
    // `bytes` is called here, on the caller's thread, because the queue needs the number before
    // any worker starts.
    decodeInTurn<Picture>(owner, bytes(), make, [make, scale, done](std::optional<Picture> picture) {
        if (!picture)
            return done({});
        // The size comes from the picture in hand, not from `measure`. `make` stays as the recipe,
        // so the pixels can be made again after an unload.
        auto source = std::make_shared<TextureSource>(sizeOf(*picture), make);
        Renderer::instance().upload(*source, *picture);
        // Frees the pixels before `done` runs, which may go on to load more.
        picture.reset();
        done(Texture(std::move(source), scale));
    });
}

Texture Texture::fromFile(const std::filesystem::path& file, TextureOptions options) {
    return {std::make_shared<TextureSource>(Bitmap::measure(file), painterOf(file, std::move(options.effect))),
            options.scale};
}

Texture Texture::fromFilePart(const std::filesystem::path& file, const Rect& part, double zoom) {
    const Size whole = Bitmap::measure(file);
    // Here the part is decoded at full size and `zoom` has no effect on the texture.
    if (zoom == 1 || file.extension() != ".webp") {
        const Rect kept = part.intersection(Rect::of(whole));
        auto source = std::make_shared<TextureSource>(kept.size(),
                                                      decodingAhead([file, kept] { return Bitmap::load(file, kept); }));
        // For a part of 300 by 200 at (100, 50) in a picture of 1000 by 800, the source holds 300
        // by 200 pixels, shown at offset (100, 50) in a frame of 1000 by 800.
        return Texture(std::move(source), 1).trimmedRegion(Rect::of(kept.size()), kept.topLeft(), whole);
    }
    // Rounds down to an even number: 7 gives 6, and 6 stays 6.
    const auto even = [](double side) { return 2 * std::floor(side / 2); };
    // Only the left and top edges move, and only outwards, so nothing of the part is lost; the
    // intersection then cuts off what lies outside the picture.
    const Rect kept =
        Rect::between(even(part.x), even(part.y), part.right(), part.bottom()).intersection(Rect::of(whole));
    // Rounded to whole pixels, the part may reach up to half a pixel further or less far at its right and bottom.
    const Size pixels{std::max(1.0, std::round(kept.width * zoom)), std::max(1.0, std::round(kept.height * zoom))};
    auto source = std::make_shared<TextureSource>(
        pixels, decodingAhead([file, kept, pixels] { return Bitmap::loadShrunk(file, kept, pixels); }));
    // Frame and scale both carry the zoom, so it cancels out: a width of 1000 at zoom 0.5 makes a
    // frame of 500 pixels, and 500 / 0.5 is 1000 points again.
    return Texture(std::move(source), zoom).trimmedRegion(Rect::of(pixels), kept.topLeft() * zoom, whole * zoom);
}

Texture Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Read before the bitmap is moved into the source.
    const Size size = bitmap.size();
    return {std::make_shared<TextureSource>(size, std::move(bitmap)), scale};
}

Texture Texture::fromPainter(int width, int height, Painter paint, double scale) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    return {std::make_shared<TextureSource>(size, std::move(paint)), scale};
}

Texture Texture::fromObject(DisplayObject& object, Size size, double scale) {
    DrawList list;
    // A target has whole pixels, so the size is rounded up: 10.5 points at scale 1.5 are 15.75
    // pixels and take 16.
    const Size pixels{std::ceil(size.width * scale), std::ceil(size.height * scale)};
    RenderBatch batch(list, pixels);
    batch.concatenate(Matrix::scaling(scale, scale));
    object.render(batch);
    batch.finish();
    // The cut takes the rounding back: the frame is 15.75 pixels again, which is 10.5 points. The
    // recipe is a draw list, with neither painter nor reader, so reload() has nothing to do for
    // it.
    return Texture(std::make_shared<TextureSource>(pixels, std::move(list)), scale).subTexture(Rect::of(size));
}

Texture Texture::subTexture(const Rect& area) const {
    // At scale 2, an area of 20 by 10 points at (10, 5) becomes 40 by 20 pixels at (20, 10). The
    // frame keeps the full size asked for, even where the area reaches past the picture.
    return trimmedRegion(Matrix::scaling(scale_, scale_).apply(area), {}, area.size() * scale_);
}

Texture Texture::trimmedRegion(const Rect& pixels, Point offset, Size frame) const {
    // `pixels` counts from the corner of this texture's frame, not of the source, so it is clipped
    // to where the region lies in that frame.
    const Rect kept = pixels.intersection({offset_.x, offset_.y, region_.width, region_.height});
    Texture part = *this;
    // From frame to source coordinates. With a region at (100, 100) shown at offset (5, 5), asking
    // for 20 by 20 at (0, 0) keeps 15 by 15 at (5, 5), which is (100, 100) in the source.
    part.region_ = Matrix::translation(region_.topLeft() - offset_).apply(kept);
    // What was clipped at the left and top becomes margin: (5, 5) in that example.
    part.offset_ = offset + kept.topLeft() - pixels.topLeft();
    part.frame_ = frame;
    return part;
}

void Texture::grow(int width, int height) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    source_->resize(size);
    // The upload has the old size, so it is dropped and the next drawing makes the pixels at the
    // new one.
    if (Renderer::exists())
        Renderer::instance().unload(*source_);
    region_ = Rect::of(size);
    offset_ = {};
    frame_ = size;
}

void Texture::unload() const {
    if (source_ && Renderer::exists())
        Renderer::instance().unload(*source_);
}

void Texture::reload(const Owner& owner, std::function<void()> done) const {
    const Reader* read = source_ ? source_->reader() : nullptr;
    const Painter* paint = source_ ? source_->painter() : nullptr;
    // A bitmap or draw list has neither reader nor painter. In all these cases `done` runs before
    // reload() returns.
    if ((!read && !paint) || !Renderer::exists() || Renderer::instance().holds(*source_))
        return done();
    // It may have been drawn, and so made again, by the time that the picture is at hand.
    const auto upload = [source = source_, done = std::move(done)](auto picture) {
        // After a failed read nothing is uploaded, but `done` is still called.
        if (picture && !Renderer::instance().holds(*source))
            Renderer::instance().upload(*source, *picture);
        picture.reset();
        done();
    };
    // The branches differ in the type of picture, which decodeInTurn() needs by name; `upload`
    // takes either.
    if (read)
        decodeInTurn<PackedPicture>(owner, bytesOf(source_->size()), *read, upload);
    else
        decodeInTurn<Bitmap>(owner, bytesOf(source_->size()), *paint, upload);
}

void Texture::write(const Bitmap& patch, int x, int y) const {
    // The place counts from the corner of the whole source, even when this handle shows only a
    // part of it.
    source_->write(patch, x, y);
}

} // namespace hd
