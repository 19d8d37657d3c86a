#pragma once

#include "platform/core/Instance.h"
#include "platform/ui/Control.h"

namespace hd {

/// Puts modal pop-ups into the layer that is meant for them.
class PopUpManager : public Instance<PopUpManager> {
public:
    explicit PopUpManager(Sprite& root) : root_(root) {}

    /// Shows a control in the middle of the stage, over the theme's overlay, which stops all touches. The overlay goes
    /// when the control is removed from its parent.
    template <std::derived_from<Control> T>
    static T& addPopUp(std::unique_ptr<T> popUp) {
        return addOverlay().addChild(std::move(popUp));
    }

private:
    static Sprite& addOverlay();

    Sprite& root_;
};

} // namespace hd
