/*
 * Converts between Bitmap and encoded pictures: SVG is only read, PNG only written, WebP and the
 * packed form go both ways. The two WebP encoders share encode() and differ only in the WebPConfig
 * they hand it, while cairo draws into and reads from a Bitmap's own memory through surfaceOf().
 * The WebP and packed paths do not convert alpha, so the caller has to know whether its pixels are
 * premultiplied. A refusal by librsvg, libwebp or the packed parser ends in a std::runtime_error.
 */
#include "baker/Codecs.h"

#include "platform/display/PackedPicture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cmath>

namespace hd::baker {

namespace {

// Checked before the bitmap is allocated, so one picture takes at most 4096 * 4096 * 4 bytes,
// which is 64 MiB.
constexpr double LONGEST_SIDE = 4096;
/// On libwebp's scale from 0 to 9. Higher levels take many times as long for files that are a tenth smaller.
constexpr int LOSSLESS_EFFORT = 2;

WebPConfig losslessConfig(int effort) {
    WebPConfig config;
    // The lossless preset sets only some of the fields, so the plain initialisation has to come
    // first.
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, effort))
        throw std::runtime_error("libwebp does not start");
    // Without this libwebp may change the colour under fully clear pixels, and the neighbour
    // colours that straightened() puts there would be lost.
    config.exact = 1;
    return config;
}

WebPConfig lossyConfig(int quality) {
    WebPConfig config;
    // This call fills in all fields by itself, and fails for a quality outside 0 to 100.
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, float(quality)))
        throw std::runtime_error("libwebp refuses the quality");
    config.method = 3;
    // Lossy WebP stores colour at half the resolution; this slower conversion keeps edges between
    // strong colours crisp.
    config.use_sharp_yuv = 1;
    // One quantiser for the whole picture: otherwise dark, smooth skies are the first to show blocks.
    config.segments = 1;
    config.sns_strength = 0;
    return config;
}

std::string encode(const Bitmap& bitmap, const WebPConfig& config) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        throw std::runtime_error("libwebp does not start");
    // Owned right after initialisation, so that the picture's buffers are freed on the throwing
    // path too.
    const Handle<WebPPicture, WebPPictureFree> owner(&picture);
    std::string file;
    // Keeps the imported pixels as ARGB; the lossless coder would lose colour if they went through
    // YUV first.
    picture.use_argb = 1;
    picture.width = bitmap.width();
    picture.height = bitmap.height();
    picture.custom_ptr = &file;
    // libwebp takes a plain function pointer, so the lambda can capture nothing and reaches the
    // string through custom_ptr. It may be called many times for one file, hence the append;
    // returning 1 tells the encoder to go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(data, data + size);
        return 1;
    };
    // The import allocates by the width and height set above, so it has to follow them.
    if (!WebPPictureImportBGRA(&picture, bitmap.bytes(), bitmap.stride()) || !WebPEncode(&config, &picture))
        throw std::runtime_error(fmt::format("WebP encoding failed with error {}", int(picture.error_code)));
    return file;
}

} // namespace

Bitmap renderSvg(std::string_view document) {
    GlibError error;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), error.out()));
    if (!svg)
        error.raise();

    double width = 0, height = 0;
    // The size call fails when the document gives no size that converts to pixels, such as one in
    // percent.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || std::min(width, height) < 1 ||
        std::max(width, height) > LONGEST_SIDE)
        throw std::runtime_error(fmt::format("needs a width and a height from 1 to {}", LONGEST_SIDE));

    // A width of 100.4 gives 100 pixels and 100.5 gives 101. The viewport below uses the rounded
    // size, so the drawing is fitted to the bitmap rather than to the fraction.
    Bitmap bitmap(int(std::lround(width)), int(std::lround(height)));
    // Borrows the bitmap's memory. Being declared after the bitmap, the surface and the canvas are
    // released before it.
    const Surface surface = surfaceOf(bitmap);
    const Canvas canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(bitmap.width()), double(bitmap.height())};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, error.out()))
        error.raise();
    // Cairo may hold drawing back; the flush completes it before anyone reads the pixels directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

std::string encodeWebp(const Bitmap& bitmap, std::optional<int> quality) {
    // Tests whether a quality is present, not its value: 0 is the coarsest lossy setting, not
    // lossless.
    return encode(bitmap, quality ? lossyConfig(*quality) : losslessConfig(LOSSLESS_EFFORT));
}

std::string encodeWebpHastily(const Bitmap& bitmap) {
    return encode(bitmap, losslessConfig(0));
}

Bitmap decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    // Reads only the header, which gives the size to allocate; damage further on shows up in the
    // decoding below.
    if (WebPGetInfo(data, bytes.size(), &width, &height)) {
        Bitmap bitmap(width, height);
        if (WebPDecodeBGRAInto(data, bytes.size(), bitmap.bytes(), std::size_t(bitmap.stride()) * height,
                               bitmap.stride()))
            return bitmap;
    }
    throw std::runtime_error("damaged WebP picture");
}

// Takes a copy because surfaceOf() needs a bitmap it may write to. Cairo divides the colours by
// alpha as it writes, so the pixels must still be premultiplied.
std::string encodePng(Bitmap bitmap) {
    std::string file;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surfaceOf(bitmap).get(), append, &file))
        throw std::runtime_error(cairo_status_to_string(status));
    return file;
}

std::string encodePacked(const Bitmap& bitmap, bool plain) {
    std::vector<PackedPicture::Rgba> pixels;
    pixels.reserve(std::size_t(bitmap.width()) * bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Pixel& pixel = bitmap.at(x, y);
            pixels.push_back({pixel.red, pixel.green, pixel.blue, pixel.alpha});
        }
    return (plain ? PackedPicture::plain(pixels, bitmap.width(), bitmap.height())
                  : PackedPicture::pack(pixels, bitmap.width(), bitmap.height()))
        .file();
}

Bitmap decodePacked(std::string_view bytes) {
    const std::optional<PackedPicture> packed = PackedPicture::parse(bytes);
    if (!packed)
        throw std::runtime_error("damaged packed picture");
    Bitmap bitmap(packed->width(), packed->height());
    const std::vector<PackedPicture::Rgba> pixels = packed->unpack();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // Relies on unpack() giving rows from the top without padding, the order in which
            // encodePacked() pushes them.
            const auto& [red, green, blue, alpha] = pixels[std::size_t(y) * bitmap.width() + x];
            bitmap.at(x, y) = {blue, green, red, alpha};
        }
    return bitmap;
}

// The bitmap must outlive the surface and keep its pixel storage. ARGB32 means premultiplied
// 32-bit words, which on a little-endian machine are the bytes blue, green, red, alpha of Pixel.
Surface surfaceOf(Bitmap& bitmap) {
    return Surface(cairo_image_surface_create_for_data(bitmap.bytes(), CAIRO_FORMAT_ARGB32, bitmap.width(),
                                                       bitmap.height(), bitmap.stride()));
}

std::string codecVersions() {
    // The Gallery mixes this text into its rendering keys, so a changed version leads to new
    // renderings. The librsvg version is fixed at compile time; the other two are asked of the
    // libraries at run time.
    return fmt::format("librsvg {} cairo {} libwebp {:x}", LIBRSVG_VERSION, cairo_version(), WebPGetEncoderVersion());
}

} // namespace hd::baker
