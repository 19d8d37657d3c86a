#include "platform/display/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/TextureSource.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hd {
namespace {

constexpr Pixel BLACK{0, 0, 0, 0xFF};
constexpr int PIXEL_BYTES = sizeof(Pixel);
/// The bytes of pictures that may be decoded or read, or wait for the GPU, at once: two of the largest packed atlases,
/// or one atlas as pixels. Whatever is read lies in memory beside what the GPU already holds until it is uploaded, and
/// more would hardly be quicker, as the uploads take their turns on this thread.
constexpr std::size_t DECODING_BUDGET = 8 << 20;
/// The bytes that may be put on the GPU in one frame, a few of the largest atlases: a copy of them takes a few
/// milliseconds. One upload goes through whatever its size.
constexpr std::size_t UPLOADS_IN_A_FRAME = 8 << 20;
/// What a texture for a packed picture is made as, before its blocks arrive.
constexpr Size PLACEHOLDER{1, 1};

// SDL's other renderers lack the blend modes for premultiplied colours.
SDL_Renderer* createOpenGlRenderer(SDL_Window& window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
            continue;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, index, vsync ? SDL_RENDERER_PRESENTVSYNC : 0))
            return renderer;
    }
    throw std::runtime_error(fmt::format("OpenGL is needed, but is not available: {}", SDL_GetError()));
}

SDL_BlendMode withSourceFactor(SDL_BlendFactor factor) {
    return SDL_ComposeCustomBlendMode(factor, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, factor,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendModeOf(const DrawList::Call& call) {
    if (call.mix == DrawList::Mix::Erase)
        return withSourceFactor(SDL_BLENDFACTOR_ZERO);
    const bool opaque =
        call.solid && call.route != DrawList::Route::LayerToTarget && (!call.source || call.source->opaque());
    return opaque || call.mix == DrawList::Mix::Replace ? SDL_BLENDMODE_NONE : withSourceFactor(SDL_BLENDFACTOR_ONE);
}

/// Puts the pixels within `area` at the same place of the texture, or that moved by (x, y).
void update(SDL_Texture* texture, const Bitmap& pixels, const Rect& area, int x = 0, int y = 0) {
    if (!texture || area.empty())
        return;
    const SDL_Rect part{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    const SDL_Rect target{part.x + x, part.y + y, part.w, part.h};
    SDL_UpdateTexture(texture, &target, &pixels.at(part.x, part.y), pixels.width() * PIXEL_BYTES);
}

/// The texture coordinates of `vertices` as SDL takes them, as shares of the texture's present size in pixels, in
/// `shares`.
const float* sharesOf(std::span<const DrawList::Vertex> vertices, Size pixels, std::vector<float>& shares) {
    const auto width = static_cast<float>(pixels.width);
    const auto height = static_cast<float>(pixels.height);
    shares.clear();
    // SDL refuses a whole call for a coordinate that rounding has put just outside the texture.
    for (const DrawList::Vertex& vertex : vertices) {
        shares.push_back(std::clamp(vertex.u / width, 0.0F, 1.0F));
        shares.push_back(std::clamp(vertex.v / height, 0.0F, 1.0F));
    }
    return shares.data();
}

/// Parts of a picture, as the renderer keeps them.
std::shared_ptr<const std::vector<Rect>> rectsOf(std::span<const PackedPicture::Area> areas) {
    if (areas.empty())
        return nullptr;
    auto parts = std::make_shared<std::vector<Rect>>();
    for (const auto& [x, y, width, height] : areas)
        parts->push_back(
            {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)});
    return parts;
}

} // namespace

/// Hands the blocks of packed pictures to OpenGL, in the textures that SDL has made, where the context can draw them.
Renderer::BlockUpload Renderer::blockUpload() {
    // The renderer has just made its context current.
    if (!SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc"))
        return {};
    const auto fill = reinterpret_cast<PFNGLCOMPRESSEDTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glCompressedTexImage2D"));
    const auto errorOf = reinterpret_cast<GLenum(APIENTRY*)()>(SDL_GL_GetProcAddress("glGetError"));
    const auto query = reinterpret_cast<void(APIENTRY*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!fill || !errorOf || !query)
        return {};
    return [fill, errorOf, query](SDL_Texture& texture, const PackedPicture& picture) {
        if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
            return false;
        while (errorOf() != GL_NO_ERROR) {
        }
        // Where the GPU wants sides of powers of two, SDL may have made a rectangle texture, which takes no blocks; and
        // such a GPU refuses blocks of other sides, which the error tells.
        GLint bound = 0;
        query(GL_TEXTURE_BINDING_2D, &bound);
        const bool fits = bound != 0;
        if (fits)
            fill(GL_TEXTURE_2D, 0, picture.glFormat(), picture.width(), picture.height(), 0,
                 static_cast<GLsizei>(picture.data().size()), picture.data().data());
        const bool filled = fits && errorOf() == GL_NO_ERROR;
        SDL_GL_UnbindTexture(&texture);
        return filled;
    };
}

/// SDL draws into a texture through a framebuffer that it keeps for all textures of that size, and leaves the texture
/// attached there when it is destroyed: so the driver would keep its pixels for as long as no other texture of the size
/// is drawn into. Each new size of the layer for holes would add to them.
Renderer::TargetRelease Renderer::targetRelease() {
    const auto attach =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
    if (!attach)
        return {};
    return [attach](SDL_Renderer& renderer, SDL_Texture& texture) {
        SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
        // Binds the texture's framebuffer.
        if (SDL_SetRenderTarget(&renderer, &texture) == 0)
            attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
        SDL_SetRenderTarget(&renderer, previous == &texture ? nullptr : previous);
    };
}

/// OpenGL in software rasterises a picture while the next one is recorded. A picture that begins while another is still
/// in hand is given a slot of its own, which keeps every texture that it drew until that slot is used again: which may
/// be never, so textures destroyed since are not freed. A picture ends, and another begins, wherever the target
/// changes; waiting there for the driver keeps it to one slot, whose textures go with the next picture.
std::function<void()> Renderer::pictureFinish() {
    const auto name = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const auto finish = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFinish"));
    const GLubyte* renderer = name ? name(GL_RENDERER) : nullptr;
    if (!finish || !renderer || !std::string_view(reinterpret_cast<const char*>(renderer)).starts_with("llvmpipe"))
        return {};
    return finish;
}

Renderer::Renderer(SDL_Window& window, bool vsync)
    : window_(window), vsync_(vsync), decodes_(DECODING_BUDGET),
      uploadsAllowed_(std::make_shared<std::size_t>(UPLOADS_IN_A_FRAME)) {
    recreateContext();
}

Renderer::~Renderer() {
    layer_.reset();
    destroyRetiredTargets();
}

void Renderer::recreateContext() {
    layer_.reset();
    if (context_)
        destroyRetiredTargets();
    context_.reset();
    context_ = {createOpenGlRenderer(window_, vsync_), SDL_DestroyRenderer};
    retiredTargets_ = std::make_shared<std::vector<SDL_Texture*>>();
    uploadBlocks_ = blockUpload();
    releaseTarget_ = targetRelease();
    finishPicture_ = pictureFinish();
}

void Renderer::present(const DrawList& list) {
    // Made again, as small as it can be, when holes are next drawn.
    if (Rect::of(list.layerSize).empty()) {
        layer_.reset();
        layerSize_ = {};
    }
    destroyRetiredTargets();
    draw(list, nullptr, BLACK);
    // With no screen to show it on, the driver would put the frame off for ever, and a benchmark would measure nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        constexpr SDL_Rect CORNER{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(context_.get(), &CORNER, SDL_PIXELFORMAT_RGBA32, &pixel, PIXEL_BYTES);
    }
    SDL_RenderPresent(context_.get());
}

Bitmap Renderer::capture(const DrawList& list, std::optional<Rect> part) {
    destroyRetiredTargets();
    const Rect area = part.value_or(Rect::of(list.size));
    Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
    const GpuTexture target = createTexture(list.size, SDL_TEXTUREACCESS_TARGET);
    draw(list, target.get(), BLACK);
    const SDL_Rect read{static_cast<int>(area.x), static_cast<int>(area.y), picture.width(), picture.height()};
    if (SDL_RenderReadPixels(context_.get(), &read, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(),
                             picture.width() * PIXEL_BYTES) != 0)
        throw std::runtime_error(fmt::format("Cannot read the screen: {}", SDL_GetError()));
    return picture;
}

std::shared_ptr<void> Renderer::allowMoreAtOnce(std::size_t bytes) {
    *uploadsAllowed_ += bytes;
    return {nullptr, [allowed = std::weak_ptr(uploadsAllowed_), reading = decodes_.allow(bytes), bytes](void*) {
                if (const auto uploads = allowed.lock())
                    *uploads -= bytes;
            }};
}

void Renderer::inTurn(const Owner& owner, std::size_t bytes, std::function<void()> upload) {
    if (scheduler().now() != uploadFrame_) {
        uploadFrame_ = scheduler().now();
        uploadedInFrame_ = 0;
    }
    if (uploadedInFrame_ > 0 && uploadedInFrame_ + bytes > *uploadsAllowed_) {
        // The next frame's time comes after this one's.
        return scheduler().after(owner, 1ms, [this, &owner, bytes, upload = std::move(upload)]() mutable {
            inTurn(owner, bytes, std::move(upload));
        });
    }
    uploadedInFrame_ += bytes;
    upload();
}

void Renderer::upload(TextureSource& source, const Bitmap& pixels) {
    GpuTexture texture = createTexture(pixels.size(), SDL_TEXTUREACCESS_STATIC);
    update(texture.get(), pixels, Rect::of(pixels.size()));
    hold(source, std::move(texture), pixels.size(), pixels.opaque());
}

void Renderer::upload(TextureSource& source, const PackedPicture& picture) {
    const Size size{static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    if (!picture.packed()) {
        GpuTexture texture = createTexture(size, SDL_TEXTUREACCESS_STATIC);
        if (texture)
            SDL_UpdateTexture(texture.get(), nullptr, picture.data().data(), picture.width() * PIXEL_BYTES);
        return hold(source, std::move(texture), size, picture.opaque());
    }
    // The blocks replace whatever the texture held, so SDL is not made to clear pixels of the full size first.
    GpuTexture texture = uploadBlocks_ ? createTexture(PLACEHOLDER, SDL_TEXTUREACCESS_STATIC) : nullptr;
    if (!texture || !uploadBlocks_(*texture, picture))
        upload(source, Bitmap::unpacked(picture));
    else
        hold(source, std::move(texture), size, picture.opaque());
    if (picture.shownParts())
        source.shownParts_ = rectsOf(*picture.shownParts());
    source.opaqueParts_ = rectsOf(picture.opaqueParts());
}

void Renderer::hold(TextureSource& source, GpuTexture texture, Size pixels, bool opaque) {
    source.uploaded_ = std::move(texture);
    source.uploadedSize_ = pixels;
    source.context_ = context_;
    source.opaque_ = opaque;
    source.shownParts_.reset();
    source.opaqueParts_.reset();
    source.changed_.reset();
    source.patches_.clear();
}

bool Renderer::holds(const TextureSource& source) const {
    return source.uploaded_ && !source.context_.expired();
}

void Renderer::unload(TextureSource& source) {
    if (!source.painter() && !source.reader())
        return;
    source.uploaded_.reset();
    source.context_.reset();
}

Renderer::GpuTexture Renderer::createTexture(Size size, int access) {
    SDL_Texture* texture = SDL_CreateTexture(context_.get(), SDL_PIXELFORMAT_RGBA32, access,
                                             static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        logWarning("Cannot make a texture of {} by {}: {}", size.width, size.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A context takes its textures with it.
    if (access == SDL_TEXTUREACCESS_TARGET) {
        return {texture, [retired = std::weak_ptr(retiredTargets_)](SDL_Texture* dropped) {
                    if (const auto targets = retired.lock())
                        targets->push_back(dropped);
                }};
    }
    return {texture, [context = std::weak_ptr(context_)](SDL_Texture* dropped) {
                if (!context.expired())
                    SDL_DestroyTexture(dropped);
            }};
}

void Renderer::destroyRetiredTargets() {
    for (SDL_Texture* target : std::exchange(*retiredTargets_, {})) {
        if (releaseTarget_)
            releaseTarget_(*context_, *target);
        SDL_DestroyTexture(target);
    }
}

void Renderer::prepare(TextureSource& source) {
    if (source.context_.expired()) {
        restore(source);
    } else if (const std::optional<Rect> changed = std::exchange(source.changed_, std::nullopt)) {
        if (const auto* kept = std::get_if<Bitmap>(&source.recipe_))
            update(source.uploaded_.get(), *kept, *changed);
        for (const auto& [patch, x, y] : std::exchange(source.patches_, {}))
            update(source.uploaded_.get(), patch, Rect::of(patch.size()), x, y);
    }
}

void Renderer::restore(TextureSource& source) {
    source.uploaded_.reset();
    source.context_ = context_;
    if (const auto* kept = std::get_if<Bitmap>(&source.recipe_)) {
        upload(source, *kept);
    } else if (const auto* list = std::get_if<DrawList>(&source.recipe_)) {
        source.uploaded_ = createTexture(source.size(), SDL_TEXTUREACCESS_TARGET);
        source.uploadedSize_ = source.size();
        if (source.uploaded_)
            draw(*list, source.uploaded_.get(), {});
    } else {
        try {
            if (const Texture::Reader* read = source.reader())
                upload(source, (*read)());
            else
                upload(source, (*source.painter())());
        } catch (const std::runtime_error& error) {
            source.opaque_ = false;
            logWarning("A picture stays blank: {}", error.what());
        }
    }
}

void Renderer::draw(const DrawList& list, SDL_Texture* target, Pixel ground) {
    for (const DrawList::Call& call : list.calls) {
        if (call.source)
            prepare(*call.source);
    }

    SDL_Renderer* renderer = context_.get();
    drawInto(target);
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer);

    std::vector<float> shares;
    const DrawList::Vertex* next = list.vertices.data();
    for (const DrawList::Call& call : list.calls) {
        const DrawList::Vertex& first = *std::exchange(next, next + call.vertexCount);
        SDL_Texture* texture = call.source ? call.source->uploaded_.get() : nullptr;
        if (call.source && !texture)
            continue;
        if (call.route == DrawList::Route::LayerToTarget)
            texture = layer(list.layerSize);
        drawInto(call.route == DrawList::Route::ToLayer ? layer(list.layerSize) : target);
        if (texture)
            SDL_SetTextureBlendMode(texture, blendModeOf(call));
        else
            SDL_SetRenderDrawBlendMode(renderer, blendModeOf(call));
        const Size pixels = call.route == DrawList::Route::LayerToTarget ? layerSize_
                            : call.source                                ? call.source->uploadedSize_
                                                                         : Size();
        const float* uv =
            texture ? sharesOf({&first, static_cast<std::size_t>(call.vertexCount)}, pixels, shares) : nullptr;
        constexpr int STRIDE = sizeof first;
        SDL_RenderGeometryRaw(renderer, texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color),
                              STRIDE, uv, 2 * sizeof(float), call.vertexCount, nullptr, 0, 0);
    }
}

void Renderer::drawInto(SDL_Texture* target) {
    SDL_Renderer* renderer = context_.get();
    if (SDL_GetRenderTarget(renderer) == target)
        return;
    if (finishPicture_) {
        SDL_RenderFlush(renderer);
        finishPicture_();
    }
    SDL_SetRenderTarget(renderer, target);
}

// Holes keep the size that they need while they move, so a new one is made when other holes are shown.
SDL_Texture* Renderer::layer(Size size) {
    if (!layer_ || layerSize_ != size) {
        layerSize_ = size;
        layer_ = createTexture(layerSize_, SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureScaleMode(layer_.get(), SDL_ScaleModeNearest);
    }
    return layer_.get();
}

} // namespace hd
