#pragma once

#include "platform/core/Instance.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchRouter.h"

namespace hd {

/// The root of the display tree, in pixels from the top left corner. A touch that hits nothing else hits the stage.
class Stage : public Sprite, public Instance<Stage> {
public:
    /// The device was turned, or the window resized; the payload is the new size.
    static constexpr Event<Size> RESIZE{"resize"};
    /// Raised when a frame's work is done and before it is drawn: the moment to bring layouts up to date.
    static constexpr Event<> VALIDATE{"validate"};

    Stage(Size size, Keyboard::Host& keyboardHost);

    Size stageSize() const { return size_; }
    double stageWidth() const { return size_.width; }
    double stageHeight() const { return size_.height; }

    /// Drawn over all the stage's children, in the same coordinates. It takes no touches and stops none.
    Sprite& nativeLayer() { return nativeLayer_; }
    Keyboard& keyboard() { return keyboard_; }
    TouchRouter& touches() { return touches_; }

    /// For the runtime: raises RESIZE if the size is new.
    void resize(Size size);

protected:
    DisplayObject* hitContent(Point point) override;
    void drawContent(RenderBatch& batch) override;

private:
    Size size_;
    Sprite nativeLayer_;
    Keyboard keyboard_;
    TouchRouter touches_{*this};
};

} // namespace hd
