#pragma once

#include "platform/core/Instance.h"
#include "platform/display/SlicedImage.h"

namespace hd {

/// The skins that are drawn by code, each when it is first asked for. Their size in pixels is the same on any screen.
class VirtualTextures : public Instance<VirtualTextures> {
public:
    static const SlicedTexture& verticalScrollBarTexture();
    static const SlicedTexture& horizontalScrollBarTexture();

private:
    std::optional<SlicedTexture> vertical_;
    std::optional<SlicedTexture> horizontal_;
};

} // namespace hd
