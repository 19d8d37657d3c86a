/*
 * Hands the batch the group's drawing, the holes' drawing and each hole's bounds, mapped through
 * the transform of their container.
 */
#include "platform/display/InvertedMask.h"

#include "platform/display/RenderBatch.h"

namespace hd {

void InvertedMask::drawContent(RenderBatch& batch) {
    std::vector<Rect> areas;
    for (const DisplayObject* hole : holes_.children())
        areas.push_back(holes_.transform().apply(hole->bounds()));
    batch.drawWithHoles([&] { Sprite::drawContent(batch); }, [&] { holes_.render(batch); }, areas);
}

} // namespace hd
