/*
 * Places the two trees, the right one only when its picture has arrived.
 */
#include "views/start_screen_animation/ForestAnimation.h"

#include "event/InitializationEvent.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"

namespace hd {
namespace {

constexpr CastlePiece::Picture TREES[] = {{Assets::TREE_LEFT, {0, 552}}, {Assets::TREE_RIGHT, {0, 700}}};

} // namespace

ForestAnimation::ForestAnimation() : CastlePiece(TREES) {
    loadAt(InitializationEvent::START_SCREEN_CONTENT_INITIALIZATION);
}

void ForestAnimation::arrived(Image& image) {
    // The listed x of 0 gives way to the far edge: a tree 500 wide on a bigger side of 2000 goes
    // to 1500.
    if (image.name() == Assets::TREE_RIGHT)
        image.setX(GameSettings::getBiggerSide() - image.width());
    CastlePiece::arrived(image);
}

} // namespace hd
