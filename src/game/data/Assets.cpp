/*
 * Resolves picture names to the files that hold them, and keeps the loaded files in two maps, one
 * for atlases and one for single textures. The descriptions tell which atlas has which region, so
 * a name can be resolved before anything is loaded. Requests go through
 * InitializationAtlases::getAsset(), and their callbacks then read the picture from the cache that
 * addToCache() fills.
 */
#include "game/data/Assets.h"

#include "game/data/InitializationAtlases.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

namespace hd {

// The descriptions are read at the first lookup, by when the texture set has been chosen.
Assets& Assets::described() {
    Assets& self = instance();
    // An empty map stands for "not read yet"; once filled, it is not read again, so a later change
    // of the texture set would go unnoticed here.
    if (self.descriptions_.empty()) {
        self.descriptions_ = AtlasDescription::loadSet(
            runtime().contentDirectory() / fmt::format("images/Atlases{}.xml", InitializationAtlases::atlasesType()));
        for (const auto& [atlas, description] : self.descriptions_)
            for (const auto& region : description.regions)
                self.atlasOfRegion_[region.first] = atlas;
    }
    return self;
}

Assets::Name Assets::getAtlassNameByTextur(Name region) {
    const auto& atlases = described().atlasOfRegion_;
    const auto found = atlases.find(region);
    // The result is a view of a string kept in the map, not a copy.
    return found == atlases.end() ? Name() : found->second;
}

Assets::Name Assets::getAtlassNameBySearch(Name prefix) {
    const auto& atlases = described().atlasOfRegion_;
    // The map is sorted, so the first key not below the prefix is the only one to test: with
    // "drops1" and "drops3" present, "drops" stops at "drops1". Only that region's atlas is
    // reported, even if others match too.
    const auto found = atlases.lower_bound(prefix);
    return found != atlases.end() && found->first.starts_with(prefix) ? Name(found->second) : Name();
}

// An exact name wins over one that merely contains the fragment; among the latter, the first in
// name order is taken.
Assets::Name Assets::getAtlassNameBySearchSuffix(Name fragment) {
    Name containing;
    for (const auto& [atlas, description] : described().descriptions_) {
        if (atlas == fragment)
            return atlas;
        if (containing.empty() && atlas.find(fragment) != std::string::npos)
            containing = atlas;
    }
    return containing;
}

std::vector<std::string> Assets::atlasNames() {
    std::vector<std::string> names;
    for (const auto& [atlas, description] : described().descriptions_)
        names.push_back(atlas);
    return names;
}

// A name that is no region is taken for a file name, which covers atlas names as well as single
// pictures.
Assets::Name Assets::fileOf(Name name) {
    const Name atlas = getAtlassNameByTextur(name);
    return atlas.empty() ? name : atlas;
}

Texture Assets::getReturnTexturFromAtlas(Name region) {
    // An unknown region gives an empty atlas name, which is not found, and so ends in an empty
    // texture.
    const auto atlas = instance().atlases_.find(getAtlassNameByTextur(region));
    return atlas == instance().atlases_.end() ? Texture() : atlas->second.getTexture(region);
}

std::vector<Texture> Assets::getReturnTexturesFromAtlas(Name prefix) {
    const auto atlas = instance().atlases_.find(getAtlassNameBySearch(prefix));
    return atlas == instance().atlases_.end() ? std::vector<Texture>() : atlas->second.getTextures(prefix);
}

void Assets::getTexturFromAtlas(const Owner& owner, Name region, std::function<void(Texture)> callback) {
    getTextur(owner, region, std::move(callback));
}

void Assets::getTextur(const Owner& owner, Name name, std::function<void(Texture)> callback) {
    // The name is copied into the callback, as the caller's view may be gone by the time the file
    // has loaded.
    InitializationAtlases::getAsset(owner, fileOf(name), [name = std::string(name), callback = std::move(callback)] {
        const auto single = instance().textures_.find(name);
        callback(single == instance().textures_.end() ? getReturnTexturFromAtlas(name) : single->second);
    });
}

void Assets::getTexturesFromAtlas(const Owner& owner, Name prefix, std::function<void(std::vector<Texture>)> callback) {
    const Name atlas = getAtlassNameBySearch(prefix);
    InitializationAtlases::getAsset(owner, atlas.empty() ? prefix : atlas,
                                    [prefix = std::string(prefix), callback = std::move(callback)] {
                                        callback(getReturnTexturesFromAtlas(prefix));
                                    });
}

// When no atlas matches, the error is logged and the callback is not called.
void Assets::getTextureAtlas(const Owner& owner, Name fragment, std::function<void(const TextureAtlas&)> callback) {
    const Name atlas = getAtlassNameBySearchSuffix(fragment);
    if (atlas.empty())
        return logError("No atlas is called anything like \"{}\".", fragment);
    // `atlas` can be kept as a view, because it points at a key of the descriptions, which stay in
    // place.
    InitializationAtlases::getAsset(
        owner, atlas, [atlas, callback = std::move(callback)] { callback(instance().atlases_.find(atlas)->second); });
}

void Assets::addToCache(const std::string& file, Texture texture) {
    // Goes through described() so that the descriptions are there to tell an atlas from a single
    // picture. Adding a file again replaces its earlier entry.
    Assets& self = described();
    if (const auto description = self.descriptions_.find(file); description != self.descriptions_.end())
        self.atlases_.insert_or_assign(file, TextureAtlas(std::move(texture), description->second));
    else
        self.textures_.insert_or_assign(file, std::move(texture));
}

// Given a region, this drops its whole atlas with all the other regions. A file sits in one map at
// most, and erasing it from the other does nothing.
void Assets::removeAtlaseFromCache(Name name) {
    const std::string file(fileOf(name));
    instance().atlases_.erase(file);
    instance().textures_.erase(file);
}

// For a region this is the texture of the whole atlas, so unloading or reloading one region does
// the same to its neighbours.
const Texture* Assets::cachedTextureOf(Name name) {
    const Name file = fileOf(name);
    if (const auto atlas = instance().atlases_.find(file); atlas != instance().atlases_.end())
        return &atlas->second.texture();
    const auto single = instance().textures_.find(file);
    return single == instance().textures_.end() ? nullptr : &single->second;
}

void Assets::unloadFromCache(Name name) {
    if (const Texture* texture = cachedTextureOf(name))
        texture->unload();
}

void Assets::reloadToCache(const Owner& owner, Name name, std::function<void()> callback) {
    if (const Texture* texture = cachedTextureOf(name))
        return texture->reload(owner, std::move(callback));
    callback();
}

// Takes a file name as it is; a region has to be resolved to its atlas first.
std::filesystem::path Assets::contentUrl(Name file) {
    return runtime().contentDirectory() /
           fmt::format("images/content/{}/{}.ktx", InitializationAtlases::atlasesType(), file);
}

} // namespace hd
