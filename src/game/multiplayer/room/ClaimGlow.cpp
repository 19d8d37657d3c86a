/*
 * Flies a figure's glow from its place on the table to a player's seat, shrinking or growing it to
 * avatar scale, and removes the image when the tween ends.
 */
#include "game/multiplayer/room/ClaimGlow.h"

#include "game/GlobalVars.h"
#include "game/data/Assets.h"
#include "game/data/GameSettings.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "views/game_view/GameTable.h"
#include "views/game_view/Players.h"

namespace hd {

void ClaimGlow::show(FigureType figure, const PlayerData& player) {
    const GameTable& table = *globalVars().gameTable;
    const Player* seat = globalVars().players->seatOf(player);
    // Both points are fixed now, in global coordinates, because the texture may arrive later, when
    // the figure may have left the table.
    const Point from = table.localToGlobal(table.getFigure(figure)->pictureBounds().center());
    const Point to = seat->globalBounds().center();
    Assets::getTexturFromAtlas(*seat, std::string(figure.name) + "_glow", [from, to](Texture texture) {
        auto& glow = globalVars().gpuContainer->add<Image>(std::move(texture));
        // The glow passes over the table and must not catch taps meant for it.
        glow.setTouchable(false);
        glow.alignPivot();
        glow.setPosition(from);
        juggler()
            .tween(glow, GameSettings::CARD_ANIMATION_SPEED)
            .moveTo(to)
            .to(Prop::scale, gameSettings().figureOnAvatarScale)
            .ease(Ease::InOut)
            .then([&glow] { glow.removeFromParent(); });
    });
}

} // namespace hd
