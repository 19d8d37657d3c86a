#pragma once

#include "baker/Bitmap.h"
#include "baker/Handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace hd::baker {

/// Draws an SVG document at its own size. The document must be complete in itself: it can refer to no other file.
Bitmap renderSvg(std::string_view document);

/// Lossy at a quality from 0 to 100; without one, every byte of every pixel is kept.
std::string encodeWebp(const Bitmap& bitmap, std::optional<int> quality);
/// Lossless too, but larger and much sooner done: for results that only the baker reads again.
std::string encodeWebpHastily(const Bitmap& bitmap);
Bitmap decodeWebp(std::string_view bytes);

std::string encodePng(Bitmap bitmap);

/// In blocks that the GPU draws as they are, from premultiplied pixels: the texture sets' form. The sides are rounded
/// up to whole blocks. A `plain` picture keeps its pixels in the same kind of file.
std::string encodePacked(const Bitmap& bitmap, bool plain);
Bitmap decodePacked(std::string_view bytes);

/// A cairo surface over the bitmap's own pixels.
Surface surfaceOf(Bitmap& bitmap);

/// The versions of the libraries behind these functions, which cached results depend on.
std::string codecVersions();

} // namespace hd::baker
