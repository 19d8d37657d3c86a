/*
 * A scrolling strip of face pages that seems endless because each end carries a copy of the face
 * from the other end. When a scroll rests on a copy, the strip jumps to the real page with the
 * same face, and then the face is reported.
 */
#include "views/game_view/AvatarGraphicsContainer.h"

#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace hd {
namespace {

constexpr int FACES = std::size(Assets::AVATARS);
/// The faces, between a copy of the last and a copy of the first.
constexpr int PAGES = FACES + 2;

// With 8 faces, page 0 gives index 7, the last face; page 1 gives 0, and page 9 gives 16 % 8 = 0,
// the first again.
std::string_view faceOnPage(int page) {
    return Assets::AVATARS[(page + FACES - 1) % FACES];
}

// An unknown name is found at index 8, past the end; 8 % 8 + 1 leads to page 1, the first face.
int pageOf(std::string_view face) {
    const auto index = std::ranges::find(Assets::AVATARS, face) - std::begin(Assets::AVATARS);
    return static_cast<int>(index) % FACES + 1;
}

/// One page: a box with a face at its top.
class AvatarFace final : public Control {
public:
    AvatarFace(std::string_view face, Size box) {
        setSize(box.width, box.height);
        auto& picture = add<Image>(Assets::getReturnTexturFromAtlas(face));
        picture.setX((box.width - picture.width()) / 2);
    }
};

} // namespace

AvatarGraphicsContainer::AvatarGraphicsContainer(std::string_view face, std::function<void(const std::string&)> onFace)
    : ScrollContainer(Layout::horizontal()), onFace_(std::move(onFace)) {
    // Whole pixels, or the edges of the neighbouring pages would show.
    const Size box{std::round(GameSettings::defaulAvatarWidth * baseScale()),
                   std::round(GameSettings::defaulAvatarHeight * baseScale())};
    setName("faces");
    setSize(box.width, box.height);
    setPosition(-box.width / 2, -box.height);
    setSnapToPages(true);
    setShowsScrollBar(false);
    for (int page = 0; page < PAGES; ++page)
        add<AvatarFace>(faceOnPage(page), box);
    changeAvatar(face);
    // Added after the first jump, so that setting the initial face is not reported through
    // `onFace_`.
    addEventListener(SCROLL_COMPLETE, this, &AvatarGraphicsContainer::onScrollComplete);
}

bool AvatarGraphicsContainer::isFace(std::string_view name) {
    return std::ranges::count(Assets::AVATARS, name) > 0;
}

void AvatarGraphicsContainer::changeAvatar(std::string_view face, Seconds duration) {
    scrollToPage(pageOf(face), duration);
}

void AvatarGraphicsContainer::onScrollComplete() {
    const std::string_view face = faceOnPage(pageIndex());
    // True only on the two copies: page 0 jumps to 8 and page 9 to 1, which leaves a neighbour on
    // both sides for the next swipe.
    if (pageIndex() != pageOf(face))
        changeAvatar(face);
    onFace_(std::string(face));
}

} // namespace hd
