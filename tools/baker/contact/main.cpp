/*
 * Draws contact sheets of a baked folder as PNG files: the stills and animations of each album,
 * then the cards put together from their layers. saveAll saves each album before merging it into
 * one that holds everything, where saveCards finds layers by name whatever album they came from.
 * Failures travel as exceptions to main, which prints them and returns 1.
 */
#include "baker/BakedSet.h"
#include "baker/Codecs.h"
#include "baker/Manifest.h"
#include "baker/contact/ContactSheet.h"

#include <fmt/format.h>

#include <regex>

namespace hd::baker {
namespace {

struct Figure {
    const char* name;
    std::uint32_t colour;
};

// Colours are 0xRRGGBB. addCards tells figures apart by address, so it must be given elements of
// this array, not copies.
constexpr Figure FIGURES[] = {
    {"ghost", 0xFFFFFF}, {"bottle", 0x45A12F}, {"chair", 0xDB330D}, {"book", 0x4573B8}, {"mouse", 0xB4B4B4},
};
constexpr int CARD_WIDTH = 278;
constexpr int CARD_HEIGHT = 433;

void save(ContactSheet& sheet, const fs::path& file) {
    // An empty sheet must stop here, because drawing it would divide by zero columns.
    if (sheet.empty())
        return;
    writeFile(file, encodePng(sheet.draw()));
    fmt::print("{}\n", file.string());
}

/// Lays a picture, if there is one of that name, over the card, multiplied by the colour.
void addLayer(Bitmap& card, const Album& pictures, const std::string& name, std::uint32_t tint = 0xFFFFFF) {
    const auto found = pictures.find(name);
    if (found == pictures.end())
        return;
    const Bitmap& layer = found->second;
    // Both pictures start at the top left corner, and only the part they share is touched, so a
    // layer of another size is cut off.
    for (int y = 0; y < std::min(card.height(), layer.height()); ++y)
        for (int x = 0; x < std::min(card.width(), layer.width()); ++x) {
            const Pixel above = layer.at(x, y);
            Pixel& below = card.at(x, y);
            // The layer's colours count as premultiplied: with no channel above its alpha, the sum
            // stays within 255 * 255 and the result fits a byte. A channel of 100 with alpha 128
            // and factor 255 over 200 gives (25500 + 25400) / 255 = 199.
            const auto blend = [&](std::uint8_t Pixel::*channel, std::uint8_t factor) {
                return std::uint8_t((above.*channel * factor + below.*channel * (255 - above.alpha)) / 255);
            };
            // The casts keep the lowest byte, so 0xDB330D gives blue 0x0D, green 0x33 and red
            // 0xDB. Alpha takes the factor 255, as a tint must not change how much the layer
            // covers.
            below = {blend(&Pixel::blue, std::uint8_t(tint)), blend(&Pixel::green, std::uint8_t(tint >> 8)),
                     blend(&Pixel::red, std::uint8_t(tint >> 16)), blend(&Pixel::alpha, 255)};
        }
}

/// Adds the twelve cards of a pair: those on which neither figure wears the other's colour and not both their own.
void addCards(ContactSheet& sheet, const Album& pictures, const Figure& first, const Figure& second) {
    const std::string pair = fmt::format("card_{}_{}_", first.name, second.name);
    // Callers try both orders of a pair; the outline tells which of them has pictures.
    if (!pictures.contains(pair + "outline"))
        return;
    for (const Figure& firstWears : FIGURES)
        for (const Figure& secondWears : FIGURES) {
            const bool firstMatches = &firstWears == &first, secondMatches = &secondWears == &second;
            // For ghost and bottle this leaves three cards where the ghost matches, three where
            // the bottle does and six where neither does.
            if (&firstWears == &secondWears || &firstWears == &second || &secondWears == &first ||
                (firstMatches && secondMatches))
                continue;
            Bitmap card(CARD_WIDTH, CARD_HEIGHT);
            // Each layer is blended over those before it, so the order runs from back to front.
            addLayer(card, pictures, "cardBackground");
            addLayer(card, pictures, pair + "shadow");
            addLayer(card, pictures, pair + first.name, firstWears.colour);
            addLayer(card, pictures, pair + second.name, secondWears.colour);
            for (const std::string& name : {pair + "outline", pair + "highlight", std::string("cardFrame")})
                addLayer(card, pictures, name);
            sheet.add(firstMatches ? first.name : secondMatches ? second.name : "neither matches", std::move(card));
        }
}

void saveCards(const Album& pictures, const fs::path& out) {
    // Twelve columns give each pair a row of its own.
    ContactSheet sheet(12, CARD_WIDTH / 2, CARD_HEIGHT / 2);
    for (const Figure& first : FIGURES)
        for (const Figure& second : FIGURES)
            addCards(sheet, pictures, first, second);
    save(sheet, out / "cards.png");
}

/// One sheet for the album's still pictures and one for each of its animations.
void saveAlbum(const std::string& title, const Album& album, const fs::path& out) {
    // A name such as "walk0012" is frame "0012" of "walk". Four digits with nothing before them
    // count as a still.
    const std::regex frameName(R"((.+)(\d{4}))");
    // Up to six pictures, frames included, get two columns of large cells; more get eight small
    // ones.
    const int side = album.size() <= 6 ? 960 : 240;
    ContactSheet stills(1920 / side, side, side);
    std::map<std::string, ContactSheet> animations;
    for (const auto& [name, picture] : album) {
        if (std::smatch parts; std::regex_match(name, parts, frameName))
            animations.try_emplace(parts[1], 10, 190, 190).first->second.add(parts[2], picture);
        else
            stills.add(fmt::format("{} {}x{}", name, picture.width(), picture.height()), picture);
    }
    save(stills, out / fmt::format("pictures-{}.png", title));
    for (auto& [name, frames] : animations)
        save(frames, out / fmt::format("frames-{}.png", name));
}

void saveAll(const fs::path& baked, const fs::path& out) {
    auto albums = readBakedSet(baked, FULL_SET);
    for (const fs::path& file : listFiles(baked / "images/native", ".webp"))
        albums["native"][file.stem()] = readBakedPicture(file);
    Album everything;
    for (auto& [title, album] : albums) {
        saveAlbum(title, album, out);
        // merge moves the pictures out of the album, so it must follow saveAlbum. A name already
        // taken stays behind, and the first album's picture is kept.
        everything.merge(album);
    }
    saveCards(everything, out);
}

} // namespace
} // namespace hd::baker

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} BAKED_FOLDER OUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        hd::baker::saveAll(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
