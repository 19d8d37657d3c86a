#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Time.h"
#include "platform/display/DecodeQueue.h"
#include "platform/display/DrawList.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace hd {

class Owner;

/// Draws lists with OpenGL, and puts each texture on the GPU when it is first needed there.
class Renderer : public Instance<Renderer> {
public:
    /// Throws std::runtime_error when there is no OpenGL.
    Renderer(SDL_Window& window, bool vsync);
    ~Renderer();

    /// Draws on black, and shows the result in the window or returns it: all of it, or `part` in whole pixels.
    void present(const DrawList& list);
    Bitmap capture(const DrawList& list, std::optional<Rect> part = {});

    /// Uploads pixels that are at hand, so that the source need not make them.
    void upload(TextureSource& source, const Bitmap& pixels);
    /// The same for a packed picture, whose blocks are unpacked only for a GPU that cannot draw them as they are.
    void upload(TextureSource& source, const PackedPicture& picture);
    /// Whether the source's pixels are on the GPU.
    bool holds(const TextureSource& source) const;
    /// Frees the GPU's copy of pixels that the source makes again (from a file, or by drawing). They are made again
    /// when it is next drawn.
    void unload(TextureSource& source);
    /// Through which pictures are decoded.
    DecodeQueue& decodes() { return decodes_; }
    /// While the handle is held, `bytes` more may be read ahead of the GPU, and put on it in a frame, than at other
    /// times.
    [[nodiscard]] std::shared_ptr<void> allowMoreAtOnce(std::size_t bytes);
    /// Calls `upload`, which puts `bytes` on the GPU, in this frame while the frame's uploads leave room for them, and
    /// else in a later one: they are copied on this thread, and many that arrive together would hold up one frame.
    void inTurn(const Owner& owner, std::size_t bytes, std::function<void()> upload);
    /// Starts again after a lost context; textures come back as they are drawn.
    void recreateContext();

private:
    using GpuTexture = std::shared_ptr<SDL_Texture>;
    /// Fills a texture with blocks of a packed picture; false where the context cannot.
    using BlockUpload = std::function<bool(SDL_Texture&, const PackedPicture&)>;
    /// Lets go of a texture that has been drawn into, before it is destroyed.
    using TargetRelease = std::function<void(SDL_Renderer&, SDL_Texture&)>;

    static BlockUpload blockUpload();
    static TargetRelease targetRelease();
    static std::function<void()> pictureFinish();
    GpuTexture createTexture(Size size, int access);
    /// Makes the texture the source's upload.
    void hold(TextureSource& source, GpuTexture texture, Size pixels, bool opaque);
    void prepare(TextureSource& source);
    void restore(TextureSource& source);
    void draw(const DrawList& list, SDL_Texture* target, Pixel ground);
    void drawInto(SDL_Texture* target);
    void destroyRetiredTargets();
    SDL_Texture* layer(Size size);

    SDL_Window& window_;
    bool vsync_;
    std::shared_ptr<SDL_Renderer> context_;
    BlockUpload uploadBlocks_;
    TargetRelease releaseTarget_;
    /// Waits for the driver's picture, where it keeps a texture drawn in one that was still in hand as another began.
    std::function<void()> finishPicture_;
    GpuTexture layer_;
    /// Textures drawn into that are no longer used, with the context. Letting go of one makes SDL switch targets, which
    /// in the middle of a picture spoils it: so they are destroyed before the next picture.
    std::shared_ptr<std::vector<SDL_Texture*>> retiredTargets_;
    Size layerSize_;
    DecodeQueue decodes_;
    Milliseconds uploadFrame_{-1};
    std::size_t uploadedInFrame_ = 0;
    std::shared_ptr<std::size_t> uploadsAllowed_; ///< in a frame, shared with the handles that raise it
};

} // namespace hd
