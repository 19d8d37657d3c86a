/*
 * Fetches a promotion's picture, decodes it in the background and shows it in the middle of the
 * popup. The steps run as a chain of callbacks from fetchPicture() to showPicture(), and a failed
 * request or decoding closes the popup. A touch on the picture opens the promotion's link and
 * closes the popup as well.
 */
#include "game/ui/screens/AdNewGamePopup.h"

#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"

namespace hd {
namespace {

constexpr std::size_t MAX_PICTURE_BYTES = 4 << 20;
constexpr int MAX_PICTURE_SIDE = 2048;

} // namespace

AdNewGamePopup::AdNewGamePopup(Promotion promotion) : promotion_(std::move(promotion)), picture_(add<Image>()) {
    picture_.setName("promotion");
    picture_.addEventListener(TOUCH, this, &AdNewGamePopup::onTouch);
}

void AdNewGamePopup::initializeScreen() {
    btnOk.setVisible(false);
    if (!picture_.texture())
        fetchPicture();
}

void AdNewGamePopup::fetchPicture() {
    HttpRequest request;
    request.url = promotion_.picture;
    request.maxBytes = MAX_PICTURE_BYTES;
    http().send(*this, std::move(request), [this](const HttpResponse& response) {
        if (!response.ok())
            return onCloseClick();
        // Decoding a large picture would hold up the drawing. The bytes are copied into the task
        // because the response is only lent to this callback.
        scheduler().inBackground(
            *this, [bytes = response.body] { return Bitmap::decode(bytes, MAX_PICTURE_SIDE); },
            [this](std::optional<Bitmap> bitmap) { showPicture(std::move(bitmap)); });
    });
}

void AdNewGamePopup::showPicture(std::optional<Bitmap> bitmap) {
    if (!bitmap)
        return onCloseClick();
    picture_.setTexture(Texture::fromBitmap(std::move(*bitmap)));
    picture_.alignPivot();
    // The first layout may have run without a texture and placed nothing, so it is done again now.
    drawDefault();
}

void AdNewGamePopup::drawDefault() {
    if (const Texture& texture = picture_.texture()) {
        const double side = std::min(size().width, size().height) / 2;
        // The longer side of the picture becomes half the shorter side of the popup: at 1000 x
        // 600, a picture of 600 x 400 is scaled by 0.5 to 300 x 200.
        picture_.setScale(side / std::max(texture.width(), texture.height()));
        picture_.setPosition(Rect::of(size()).center());
    }
}

void AdNewGamePopup::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        runtime().openUrl(promotion_.link);
        onCloseClick();
    }
}

} // namespace hd
