#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Keyboard.h"
#include "platform/runtime/RuntimeOptions.h"

#include <functional>

namespace hd {

class DisplayObject;
class Window;

/// Fits the stage into the window, between black bars if need be, and draws it there. Outside the desktop mode the
/// window is only opened when the first picture is asked for.
class Screen : public Keyboard::Host {
public:
    /// On the desktop the window opens at once; `opening` is told the stage that it will most likely hold.
    explicit Screen(const RuntimeOptions& options, const std::function<void(Size stage)>& opening = {});
    ~Screen() override;

    Window& window();

    void resize(Size windowSize) { windowSize_ = windowSize; }
    /// Gives the stage as much of the window as 16:9 or 9:16 allows. As on a device that is turned, its longer side
    /// stays what it was at launch; a window that has grown or shrunk shows it scaled.
    void fitStage();
    Size stageSize() const { return stageSize_; }
    /// From the mouse's coordinates, and from shares of the window's sides.
    Point mouseToStage(Point position);
    Point fingerToStage(Point share) const;

    /// The first two return the number of draw calls.
    int countDrawCalls(DisplayObject& root);
    int show(DisplayObject& root);
    /// Of the whole window, or of `part` of it, in whole pixels.
    Bitmap capture(DisplayObject& root, std::optional<Rect> part = {});
    void loseContext();

    void setTextInputArea(std::optional<Rect> area) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;

private:
    /// What the stage may have of a window of that size.
    static Size roomIn(Size windowSize);
    bool onDesktop() const { return options_.mode == RuntimeOptions::Mode::Desktop; }
    Matrix stageToWindow() const;
    int record(DisplayObject& root, std::optional<Rect> part = {});

    const RuntimeOptions& options_;
    std::unique_ptr<Window> window_;
    Size windowSize_;
    Size stageSize_;
    DrawList list_;
    std::string privateClipboard_; ///< outside the desktop mode
};

} // namespace hd
