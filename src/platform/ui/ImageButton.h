#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Pressable.h"

namespace hd {

/// A picture to tap, which needs no theme. It shrinks while it is pressed and is dimmed while it is disabled.
class ImageButton : public Pressable {
public:
    /// As large as the picture.
    explicit ImageButton(Texture texture = {});
    ImageButton(Texture texture, double side);

    const Texture& texture() const { return image_.texture(); }
    void setTexture(Texture texture);

protected:
    Size measure() override { return image_.texture().size(); }
    void draw() override;
    void drawContent(RenderBatch& batch) override;

private:
    Image& image_;
};

} // namespace hd
