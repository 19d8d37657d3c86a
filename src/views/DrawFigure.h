#pragma once

#include "platform/core/Instance.h"
#include "platform/display/Image.h"

#include <map>
#include <memory>
#include <string>

namespace hd {

/// Plain filled shapes for touch areas and masks, in pixels of the stage. Equal shapes share one texture.
class DrawFigure final : public Instance<DrawFigure> {
public:
    /// `corner` is the width of the ellipse that rounds the corners. A fresh copy does not go through the cache.
    static std::unique_ptr<Image> getRectangle(double width, double height, double corner = 0, Rgb color = 0,
                                               bool freshCopy = false);
    static std::unique_ptr<Image> getCircle(double radius);

private:
    static std::unique_ptr<Image> cached(const std::string& key, Texture texture);

    std::map<std::string, Texture> cache_;
};

} // namespace hd
