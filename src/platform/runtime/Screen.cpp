/*
 * Keeps a stage no longer than 16:9 or 9:16 centred in the window, and records, shows or captures
 * display objects there. resize() only stores the window's size; fitStage() derives the stage from
 * it. stageToWindow() combines both sizes into the one matrix that drawing applies forwards and
 * input inverted, so that touches land on what is seen. Each drawing begins with record(), which
 * fills list_, and its caller empties the list again.
 */
#include "platform/runtime/Screen.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderBatch.h"
#include "platform/runtime/Window.h"

namespace hd {
namespace {

constexpr Size USUAL_SIZE{1280, 800};

double longestSideBeside(double other) {
    // Rounded up, so that a screen of 1366 by 768 counts as 16:9.
    return std::ceil(other * 16 / 9);
}

} // namespace

// The options are kept by reference, so they must outlive the screen.
Screen::Screen(const RuntimeOptions& options, const std::function<void(Size stage)>& opening) : options_(options) {
    if (onDesktop())
        window_ = std::make_unique<Window>(options_, [&opening](Size windowSize) {
            if (opening)
                opening(roomIn(windowSize));
        });
    resize(onDesktop() ? window().size() : options.windowSize.value_or(USUAL_SIZE));
    fitStage();
}

Screen::~Screen() = default;

Window& Screen::window() {
    if (!window_)
        window_ = std::make_unique<Window>(options_);
    return *window_;
}

// Cuts at most one side: 2000 by 900 gives 1600 by 900, because 900 * 16 / 9 is 1600.
Size Screen::roomIn(Size windowSize) {
    return {std::min(windowSize.width, longestSideBeside(windowSize.height)),
            std::min(windowSize.height, longestSideBeside(windowSize.width))};
}

void Screen::fitStage() {
    const Size room = roomIn(windowSize_);
    const double longerSide = std::max(room.width, room.height);
    const double keptSide = std::max(stageSize_.width, stageSize_.height);
    // At launch there is no kept side yet, and the room is taken as it is. Later a stage of 1280
    // by 800 in a window of 2560 by 1440 is scaled by 1280 / 2560 and becomes 1280 by 720.
    const Size scaled = keptSide > 0 ? room * (keptSide / longerSide) : room;
    stageSize_ = {std::round(scaled.width), std::round(scaled.height)};
}

Point Screen::mouseToStage(Point position) {
    // The matrix works in pixels, so mouse units are multiplied by the density first.
    return stageToWindow().inverted().apply(position * window().pixelDensity());
}

Point Screen::fingerToStage(Point share) const {
    return stageToWindow().inverted().apply(Point{share.x * windowSize_.width, share.y * windowSize_.height});
}

int Screen::countDrawCalls(DisplayObject& root) {
    const int calls = record(root);
    list_.clear();
    return calls;
}

int Screen::show(DisplayObject& root) {
    const int calls = record(root);
    window().renderer().present(list_);
    list_.clear();
    return calls;
}

Bitmap Screen::capture(DisplayObject& root, std::optional<Rect> part) {
    record(root, part);
    Bitmap picture = window().renderer().capture(list_, part);
    list_.clear();
    return picture;
}

void Screen::loseContext() {
    // Asks window_ and not window(), which would open a window just to renew its context.
    if (window_)
        window_->renderer().recreateContext();
}

void Screen::setTextInputArea(std::optional<Rect> area) {
    if (!onDesktop())
        return;
    if (!area)
        return SDL_StopTextInput();
    // SDL wants the area in mouse units, hence the division by the density after the way from
    // stage to pixels.
    const double units = 1 / window().pixelDensity();
    const Rect field = stageToWindow().then(Matrix::scaling(units, units)).apply(*area);
    const SDL_Rect rounded{static_cast<int>(field.x), static_cast<int>(field.y), static_cast<int>(field.width),
                           static_cast<int>(field.height)};
    SDL_SetTextInputRect(&rounded);
    SDL_StartTextInput();
}

std::string Screen::clipboard() const {
    if (!onDesktop())
        return privateClipboard_;
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Screen::setClipboard(const std::string& text) {
    if (onDesktop())
        SDL_SetClipboardText(text.c_str());
    else
        privateClipboard_ = text;
}

Matrix Screen::stageToWindow() const {
    // A stage of 1280 by 720 in 1920 by 1200 is scaled by 1.5, the smaller ratio, and gets margins
    // of 0 and 60. They are floored to start on a whole pixel.
    const double scale = std::min(windowSize_.width / stageSize_.width, windowSize_.height / stageSize_.height);
    const Point margin{std::floor((windowSize_.width - stageSize_.width * scale) / 2),
                       std::floor((windowSize_.height - stageSize_.height * scale) / 2)};
    return Matrix::scaling(scale, scale).then(Matrix::translation(margin));
}

int Screen::record(DisplayObject& root, std::optional<Rect> part) {
    RenderBatch batch(list_, windowSize_);
    // Cut out of the whole window: moved into a target of its own, a text could round its glyphs to other pixels.
    if (part)
        batch.clip(*part);
    batch.concatenate(stageToWindow());
    // This clip follows the matrix and is in stage units, whereas `part` was clipped before it, in
    // window pixels.
    batch.clip(Rect::of(stageSize_));
    root.render(batch);
    batch.finish();
    return static_cast<int>(list_.calls.size());
}

} // namespace hd
