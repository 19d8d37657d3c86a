#pragma once

#include "game/data/GameMode.h"
#include "game/data/Skin.h"
#include "platform/display/Sprite.h"

#include <array>
#include <optional>
#include <string_view>

namespace hd {

class SkinBg;

/// The room behind the table. Each room is loaded when it is first needed, and hidden while another is shown.
/// The static operations also serve before the table is built.
class GameViewBackGround final : public Sprite {
public:
    GameViewBackGround();

    static Skin getSkinByGameMode(GameMode mode);
    static Skin skinIndex();
    static std::string_view skinName();
    /// These raise UPDATE_BG_SKIN, also for the room already shown.
    static void setSkinIndex(Skin skin);
    static void setSkinIndexByGameMode(GameMode mode) { setSkinIndex(getSkinByGameMode(mode)); }
    /// Chooses the room that the table will be built in, and raises nothing.
    static void setDefaultSkinByGameMode(GameMode mode);
    /// Whether the room shown still lacks its picture; BACK_GROUND_SKIN_LOADED follows.
    static bool loadingSkin();

    void nextStep();
    /// Destroys the room shown, loaded or not.
    void removeSkin();

private:
    void build();
    void updatePosition();
    void changeSkin();
    void onSkinLoaded();
    SkinBg* activeSkin() const;

    std::array<Weak<SkinBg>, SKIN_COUNT> skins_;
    std::optional<Skin> shown_;
};

} // namespace hd
