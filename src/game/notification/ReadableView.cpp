/*
 * Walks the display tree in drawing order and gathers the rectangles of readable signs and the
 * objects in view. Opacity and clipping are handed down by value, so a branch does not affect its
 * siblings. A screen-wide veil empties both lists, as what was drawn before it lies beneath.
 * look() walks the native layer last, so veils counted there mean that the game is covered.
 */
#include "game/notification/ReadableView.h"

#include "game/notification/NotificationScroll.h"
#include "game/ui/control/SignRow.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Pressable.h"

#include <algorithm>

namespace hd {

namespace {

/// A screen-wide colour as opaque as this hides what lies under it, for reading.
constexpr double VEILING_ALPHA = 0.5;

} // namespace

struct ReadableView::Walk {
    ReadableView& view;
    Rect stage;
    int veilsMet = 0;

    void visit(const DisplayObject& object, double alpha, Rect clip) {
        if (!object.visible() || object.alpha() == 0 || dynamic_cast<const NotificationScroll*>(&object))
            return;
        alpha *= object.alpha();
        if (const std::optional<Rect>& own = object.clipRect())
            clip = clip.intersection(object.globalTransform().apply(*own));
        if (clip.empty())
            return;
        if (veils(object, alpha)) {
            ++veilsMet;
            view.signs_.clear();
            view.inView_.clear();
        }
        // Added after the clearing, so a veil is itself in view, and so are the children drawn on
        // it.
        view.inView_.push_back(&object);
        if (!object.shownText().empty() || dynamic_cast<const Pressable*>(&object) ||
            dynamic_cast<const SignRow*>(&object) || dynamic_cast<const Callout*>(&object)) {
            if (const Rect sign = object.globalBounds().intersection(clip); !sign.empty())
                view.signs_.push_back(sign);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const DisplayObject* child : sprite->children())
                visit(*child, alpha, clip);
        }
    }

    bool veils(const DisplayObject& object, double alpha) const {
        // Opacities multiply on the way down: 0.8 within a parent of 0.6 gives 0.48, which does
        // not veil.
        return alpha >= VEILING_ALPHA && dynamic_cast<const Quad*>(&object) && object.globalBounds().contains(stage);
    }
};

ReadableView ReadableView::look() {
    Stage& stage = Stage::instance();
    ReadableView view;
    Walk walk{view, Rect::of(stage.stageSize())};
    for (const DisplayObject* child : stage.children())
        walk.visit(*child, 1, walk.stage);
    const int underCover = walk.veilsMet;
    walk.visit(stage.nativeLayer(), 1, walk.stage);
    view.covered_ = walk.veilsMet > underCover;
    return view;
}

bool ReadableView::hidesSign(const Rect& area) const {
    return std::ranges::any_of(signs_, [&](const Rect& text) { return area.intersects(text); });
}

bool ReadableView::inView(const DisplayObject& object) const {
    // Compares addresses and follows none, so an object may have gone since look().
    return std::ranges::find(inView_, &object) != inView_.end();
}

} // namespace hd
