#pragma once

#include "baker/Files.h"

#include <array>
#include <optional>
#include <regex>
#include <set>

namespace hd::baker {

/// The texture sets. Sources are drawn for the full one; the small one has half its size.
inline constexpr int FULL_SET = 2048;
inline constexpr int SMALL_SET = 1024;
inline constexpr std::array TEXTURE_SETS{SMALL_SET, FULL_SET};

/// Some of the pictures of one art folder.
struct Selection {
    std::string folder;
    std::regex only;    ///< The names to take.
    std::string prefix; ///< Put before each picture's name.
    bool trim = true;   ///< Whether clear margins are cut off in an atlas.
};

enum class Product {
    Atlas,      ///< One sheet in each texture set.
    StandAlone, ///< One file for each picture in each texture set.
    Native,     ///< One full-size file for each picture, outside the sets.
    NativePng,  ///< The same as a PNG.
};

struct Recipe {
    Product product = Product::Atlas;
    std::string name; ///< Of the atlas.
    std::vector<Selection> pictures;
    std::vector<int> sets;
    std::optional<int> quality; ///< Of lossy compression; lossless without one.
    bool plain = false;         ///< In a texture set, kept in plain pixels rather than packed in blocks.
};

/// Files that go into the baked content as they are.
struct Copy {
    std::string folder;
    std::string extension;
};

/// Says what is made of which folder of the content.
struct Manifest {
    std::vector<Recipe> recipes;
    std::vector<Copy> copies;

    static Manifest read(const fs::path& file);
    std::set<std::string> artFolders() const;
};

} // namespace hd::baker
