#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"

#include <variant>

struct SDL_Texture;

namespace hd {

/// What texture handles share: a recipe for the pixels, and the copy of them that the Renderer keeps on the GPU.
class TextureSource {
public:
    using Recipe = std::variant<Texture::Painter, Texture::Reader, Bitmap, DrawList>;

    TextureSource(Size size, Recipe recipe) : size_(size), recipe_(std::move(recipe)) {}

    Size size() const { return size_; }
    /// False until the pixels have been seen.
    bool opaque() const { return opaque_; }
    /// What makes the pixels again, if they can be made again: from a file, or by drawing.
    const Texture::Painter* painter() const { return std::get_if<Texture::Painter>(&recipe_); }
    /// What reads them again, if they come from a packed file.
    const Texture::Reader* reader() const { return std::get_if<Texture::Reader>(&recipe_); }

    /// The parts of the pixels, in rectangles of pixels, beyond which every pixel is clear, with room to spare for
    /// filtering; none where that is not known.
    const std::vector<Rect>* shownParts() const { return shownParts_.get(); }
    /// The parts within which every pixel is opaque and hides what lies below, filtered too; none where that is not
    /// known. A texture that is opaque throughout hides everything below it.
    const std::vector<Rect>* opaqueParts() const { return opaqueParts_.get(); }

    void write(const Bitmap& patch, int x, int y);
    /// For one whose recipe now makes pixels of that size.
    void resize(Size size) { size_ = size; }

private:
    friend class Renderer;

    struct Patch {
        Bitmap pixels;
        int x;
        int y;
    };

    Size size_;
    Recipe recipe_;
    bool opaque_ = false;
    std::optional<Rect> changed_; ///< written since the upload
    std::vector<Patch> patches_;  ///< written since the upload, where no bitmap is kept
    std::shared_ptr<SDL_Texture> uploaded_;
    /// In pixels. A packed picture's blocks fill a texture that was made tiny, so SDL knows no size of it.
    Size uploadedSize_;
    std::weak_ptr<void> context_; ///< expires when the upload is lost
    std::shared_ptr<const std::vector<Rect>> shownParts_;
    std::shared_ptr<const std::vector<Rect>> opaqueParts_;
};

} // namespace hd
