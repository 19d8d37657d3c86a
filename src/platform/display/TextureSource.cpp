/*
 * Applies patches to a source's pixels and records what has changed.
 */
#include "platform/display/TextureSource.h"

namespace hd {

void TextureSource::write(const Bitmap& patch, int x, int y) {
    if (auto* kept = std::get_if<Bitmap>(&recipe_))
        kept->copy(patch, x, y);
    else
        patches_.push_back({patch, x, y});
    const Rect area{static_cast<double>(x), static_cast<double>(y), patch.size().width, patch.size().height};
    // One rectangle covers all patches: 10 by 10 at (0, 0) and at (90, 90) give 100 by 100.
    changed_ = changed_ ? changed_->united(area) : area;
    opaque_ = opaque_ && patch.opaque();
    shownParts_.reset();
    opaqueParts_.reset();
}

} // namespace hd
