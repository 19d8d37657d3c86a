#pragma once

#include "platform/display/Quad.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Theme.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace hd {

/// One look for everything, with round numbers: a line of text is 24 high.
class PlainTheme final : public Theme {
public:
    SharedFormat label(StyleNames) const override { return format_; }
    ButtonStyle button(StyleNames) const override {
        return {.upSkin = skin_, .downSkin = skin_, .format = format_, .padding = Insets::all(8)};
    }
    ButtonStyle check() const override { return {.icon = skin_.texture, .iconSize = {30, 30}, .format = format_}; }
    TextInputStyle textInput(StyleNames) const override {
        return {skin_, Insets::all(8), *format_, *format_, "Typical text"};
    }
    CalloutStyle callout() const override { return {skin_, Insets::all(8), 16}; }
    ScrollBarStyle scrollBar(bool) const override { return {skin_, 10}; }
    AlertStyle alert(StyleNames) const override {
        return {Layout::vertical(), format_, {}, format_, Layout::horizontal()};
    }
    std::unique_ptr<DisplayObject> overlay() const override { return std::make_unique<Quad>(0, 0, 0); }

private:
    SharedFormat format_ = std::make_shared<TextFormat>(TextFormat{.size = 20});
    SlicedTexture skin_ =
        SlicedTexture::nine(Texture::fromBitmap(Bitmap{30, 30, Pixel::of(0x000080)}), {10, 10, 10, 10});
};

/// A stage of 800 by 600 with a theme, and a diary of the events that a test watches.
class KitFixture : public testing::Test {
protected:
    template <typename Payload>
    void watch(EventDispatcher& source, const Event<Payload>& event) {
        source.addEventListener(event, &device, [this, name = event.name] { events_.emplace_back(name); });
    }
    /// The names of the watched events since the last call.
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

    TestDevice device{{.screen = {800, 600}}};
    PlainTheme theme;
    Sprite& page = device.stage().add<Sprite>();
    PopUpManager popUps{device.stage().add<Sprite>()};

private:
    std::vector<std::string> events_;
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace hd
