#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/PackedPicture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hd {

class DisplayObject;
class Owner;
class TextureSource;

struct TextureOptions {
    /// Pixels to a point: a texture's size on the stage is its size in pixels divided by this.
    double scale = 1;
    /// Alters the picture each time that it has been decoded, possibly on a worker thread. A packed picture is not
    /// decoded, and stays as it is.
    std::function<void(Bitmap&)> effect;
    /// The pixels are not decoded now, but when the picture is first drawn or reloaded: for one that is not shown soon.
    bool deferred = false;
};

/// A shared handle to a picture on the GPU, or to a part of one. Copies are cheap, and the memory is freed with the
/// last of them. Every texture knows how to make its pixels again, so all survive a lost GPU context.
class Texture {
public:
    using Painter = std::function<Bitmap()>;
    /// Reads a packed picture again from its file.
    using Reader = std::function<PackedPicture()>;

    /// No picture: false, of size 0, and draws nothing.
    Texture() = default;

    /// Reads and decodes a WebP or PNG file on a worker, or reads a packed one (".ktx"), which the GPU takes as it is.
    /// A failure is logged and answered with no picture.
    static void load(const Owner& owner, const std::filesystem::path& file, TextureOptions options,
                     std::function<void(Texture)> done);
    /// While the handle is held, pictures loaded may lie `bytes` more in memory, read but not yet on the GPU, and
    /// `bytes` more may be put on the GPU in a frame, than at other times: for many that are wanted together while
    /// little else is in memory and a longer frame is not seen, which can then all be read at once and shown a frame or
    /// two sooner. Without a renderer it changes nothing.
    [[nodiscard]] static std::shared_ptr<void> loadMoreAtOnce(std::size_t bytes);
    /// A file that is decoded when it is first drawn; for small pictures. Throws when the file is no picture.
    static Texture fromFile(const std::filesystem::path& file, TextureOptions options = {});
    /// The same for a large picture of which the screen shows only `part`, in whole pixels: no more is decoded, and the
    /// rest of the picture is transparent. A WebP picture that is shown at `zoom` times its size is decoded at that
    /// size, its part widened to begin on even pixels; the texture keeps the size in points of the whole picture. The
    /// decoding begins at once, beside the caller.
    static Texture fromFilePart(const std::filesystem::path& file, const Rect& part, double zoom = 1);
    /// Keeps the bitmap, so that write() can change it.
    static Texture fromBitmap(Bitmap bitmap, double scale = 1);
    /// `paint` is called when the texture is first drawn, and after a lost context; it must give this size.
    static Texture fromPainter(int width, int height, Painter paint, double scale = 1);
    /// A render target of `size` points that shows `object` as it looks now, placed by its own position and scale.
    /// The object is not needed afterwards; the textures that it showed stay alive.
    static Texture fromObject(DisplayObject& object, Size size, double scale = 1);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In points, with the margins that an atlas has trimmed away.
    Size size() const { return frame_ * (1 / scale_); }
    double width() const { return size().width; }
    double height() const { return size().height; }
    double scale() const { return scale_; }

    /// The part that lies in `area`, given in points.
    Texture subTexture(const Rect& area) const;
    /// The part that lies in `pixels`, shown at `offset` within a transparent frame; all in pixels.
    Texture trimmedRegion(const Rect& pixels, Point offset, Size frame) const;

    /// Makes a texture made by fromPainter() larger, for every handle to it: its painter must give the new size from
    /// then on, and what was cut from it keeps its place.
    void grow(int width, int height);

    /// For a picture read from a file: frees its pixels for as long as nothing shows it, for every handle to it.
    /// Drawing it reads the file again at once; reload() does so on a worker.
    void unload() const;
    /// Calls `done` once the pixels of an unloaded picture are back: at once if they are there, or it has none to make.
    void reload(const Owner& owner, std::function<void()> done) const;

    /// Replaces pixels of a texture made by fromBitmap(), for every handle to it; or of one made by fromPainter(),
    /// whose painter must give them as well from then on.
    void write(const Bitmap& patch, int x, int y) const;

private:
    friend class RenderBatch;

    Texture(std::shared_ptr<TextureSource> source, double scale);

    /// Makes a texture of a file's picture, which `make` decodes or reads, `measure` sizes without doing so, and which
    /// takes `bytes` in hand.
    template <typename Picture>
    static void loadBy(const Owner& owner, std::function<Picture()> make, std::function<Size()> measure,
                       const std::function<std::size_t()>& bytes, const TextureOptions& options,
                       std::function<void(Texture)> done);

    std::shared_ptr<TextureSource> source_;
    Rect region_;  ///< within the source, in pixels
    Point offset_; ///< of the region within the frame, in pixels
    Size frame_;   ///< in pixels
    double scale_ = 1;
};

} // namespace hd
