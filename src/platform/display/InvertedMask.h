#pragma once

#include "platform/display/Sprite.h"

namespace hd {

/// A group that is drawn everywhere except under its holes. A hole erases as much as it is opaque, so one with a
/// soft edge fades out. Holes do not let touches through.
class InvertedMask : public Sprite {
public:
    /// Placed in this group's coordinates, and never drawn themselves.
    Sprite& holes() { return holes_; }

protected:
    void drawContent(RenderBatch& batch) override;

private:
    Sprite holes_;
};

} // namespace hd
