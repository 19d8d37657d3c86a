#pragma once

#include "platform/core/Instance.h"
#include "platform/core/Owner.h"
#include "platform/display/TextureAtlas.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// Every picture of the game by name: a region of an atlas, or a file of its own.
///
/// A callback is called at once when the picture is cached, or else when it has been loaded, unless its owner is gone
/// by then. A picture that has been released stays valid for whoever still shows it.
class Assets final : public Instance<Assets> {
public:
    using Name = std::string_view;

    // The castle and its surroundings.
    static constexpr Name CASTLE_LAYER1 = "castle_1", CASTLE_LAYER2 = "castle_2";
    static constexpr Name TREE_LEFT = "treesLeft", TREE_RIGHT = "treesRight";
    static constexpr Name LANTER_LEFT = "lantertLeft", LANTER_RIGHT = "lantertRight";
    static constexpr Name FLUGER = "fluger", FLUGER_2 = "fluger2";
    static constexpr Name MOON = "moon", GHOST_BOO = "ghost_boo", STORM_LIGHT = "storm_light";
    static constexpr Name BACK_CLOUDS_1 = "back_clouds_1", BACK_CLOUDS_2 = "back_clouds_2";
    static constexpr Name FRONT_CLOUDS = "front_clouds", SKY_BG_LAYER_3 = "sky_3";
    static constexpr Name NAME_HAUNT = "hd_logo_haunt", NAME_DASH = "hd_logo_dash";

    // The castle's three entries, their lights and their signs.
    static constexpr Name DOOR_BUTTON = "door_btn", DOOE_LIGHT = "doorLight", SOLO_BUTTON = "soloButton3d";
    static constexpr Name CHIMNAY_BUTTON = "chimnay_btn", CHIMNEY_LIGHT = "chimneyLight", MULTI_BUTTON = "multiButton";
    static constexpr Name VS_WORLD_BUTTON = "vs_world_btn", VS_WORLD_LIGHT = "vsWorldLight";
    static constexpr Name VSWORLD_BUTTON = "vsWorldButton", ENTER_BUTTON = "EnterButton", ARROW = "arrow";

    // The rooms.
    static constexpr Name LIBRARY_BG = "library_bg", VAULT_BG = "vault_bg";
    static constexpr Name HALL_BG = "hall_bg", UP_STAIR_BG = "up_stair_bg";
    static constexpr Name DROPS_1 = "drops1", DROPS_3 = "drops3";

    // On the table. A figure's frames begin with its name and "Idle" or "Move".
    static constexpr Name CARD_BACK = "cardBack", CARD_BACKGROUND = "cardBackground", CARD_FRAME = "cardFrame";
    static constexpr Name SMALL_CARD = "small_card", BACK_FOOT = "backFoot", HIDE_EFFECT = "hideEffect";
    static constexpr Name BONUS_TIMER = "bonusTimer", FIRE_FLYS = "fireflys", GAME_TIMER_FON = "gameTimerFon";
    static constexpr Name GAME_TIMER_LEFT = "gameTimerLeft", GAME_TIMER_RIGHT = "gameTimerRight";
    static constexpr Name BUTTON_GO = "buttonGo", PAUSE_BUTTON = "pauseBtn", RESUME_BUTTON = "resumeBtn";
    static constexpr Name UNDO_BUTTON = "undoBtn", REDO_BUTTON = "redoBtn";
    static constexpr Name AVATAR_NAME = "avatar_name", AVATAR_POINTS = "avatar_points";
    static constexpr Name SOUND_ICON_ON = "sound_icon_on", SOUND_ICON_OFF = "sound_icon_off", BUTTON_TIPS = "tips";
    static constexpr Name AVATARS[] = {"avatar_picture0", "avatar_picture1", "avatar_picture2", "avatar_picture3",
                                       "avatar_picture4", "avatar_picture5", "avatar_picture6", "avatar_picture7"};

    /// Parts of the names of two atlases, which the small set makes one.
    static constexpr Name MENU_ATLAS = "menuAtlas", IN_GAME_ATLAS = "inGameAtlas";

    static void getTexturFromAtlas(const Owner& owner, Name region, std::function<void(Texture)> callback);
    /// The frames of an animation: all regions whose names begin with the prefix, in order.
    static void getTexturesFromAtlas(const Owner& owner, Name prefix,
                                     std::function<void(std::vector<Texture>)> callback);
    /// The atlas whose name contains the fragment.
    static void getTextureAtlas(const Owner& owner, Name fragment, std::function<void(const TextureAtlas&)> callback);
    /// A region or a file of its own.
    static void getTextur(const Owner& owner, Name name, std::function<void(Texture)> callback);

    /// These never load: they give nothing unless the atlas is cached.
    static Texture getReturnTexturFromAtlas(Name region);
    static std::vector<Texture> getReturnTexturesFromAtlas(Name prefix);
    static bool isTextureLoaded(Name region) { return isAtlasLoaded(getAtlassNameByTextur(region)); }
    static bool isAtlasLoaded(Name atlas) { return instance().atlases_.contains(atlas); }
    static bool isFileLoaded(Name file) { return isAtlasLoaded(file) || instance().textures_.contains(file); }

    /// The name of an atlas, or nothing: by one of its regions, the beginning of one, or a part of its own name.
    static Name getAtlassNameByTextur(Name region);
    static Name getAtlassNameBySearch(Name prefix);
    static Name getAtlassNameBySearchSuffix(Name fragment);
    /// Throws std::runtime_error when the set's descriptions cannot be read.
    static std::vector<std::string> atlasNames();

    /// Caches a loaded file, cut into its regions if it is an atlas.
    static void addToCache(const std::string& file, Texture texture);
    /// Releases the atlas that holds a region or bears the name, or else the file of that name.
    static void removeAtlaseFromCache(Name name);
    /// Frees the pixels of the cached file that holds a region or bears the name, which stays cached: they are read
    /// again when it is next drawn, or by reloadToCache().
    static void unloadFromCache(Name name);
    /// Calls back once its pixels are back: at once if they are there, or if it is not cached.
    static void reloadToCache(const Owner& owner, Name name, std::function<void()> callback);

    /// Where a file of the texture set in use lies.
    static std::filesystem::path contentUrl(Name file);

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    static Assets& described();
    static Name fileOf(Name name);
    static const Texture* cachedTextureOf(Name name);

    ByName<AtlasDescription> descriptions_;
    ByName<std::string> atlasOfRegion_;
    ByName<TextureAtlas> atlases_;
    ByName<Texture> textures_;
};

} // namespace hd
