/*
 * Checks which promotions are accepted, by their addresses and text, and which picture bytes can
 * be decoded within a given width.
 */
#include "game/ui/screens/data/Promotion.h"

#include "platform/core/Files.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

namespace hd {
namespace {

// Joins picture and link with a space, or gives an empty string when the promotion is refused.
std::string read(const std::string& picture, const std::string& link, const std::string& content = "Play!") {
    const auto promotion = Promotion::read({{"ImgPath", picture}, {"Link", link}, {"Content", content}});
    return promotion ? promotion->picture + " " + promotion->link : "";
}

TEST(PromotionTest, UsesWebAddressesOnly) {
    EXPECT_EQ(read("a.test/p.png", "https://b.test"), "http://a.test/p.png https://b.test");
    EXPECT_EQ(read("https://a.test/p.png", "http://b.test"), "https://a.test/p.png http://b.test");
    // Quotes and escaped slashes, as JSON writes them, are removed from both addresses.
    EXPECT_EQ(read(R"("http:\/\/a.test\/p")", R"("http:\/\/b.test\/q")"), "http://a.test/p http://b.test/q");
    EXPECT_EQ(read("file:///etc/passwd", "http://b.test"), "");
    // A web address further along in the link does not make up for its file scheme.
    EXPECT_EQ(read("a.test/p.png", "file:///bin/sh?http://"), "");
    EXPECT_EQ(read("a.test/p.png", "http://b.test", ""), "");
    EXPECT_FALSE(Promotion::read({}));
}

TEST(PromotionTest, APictureFromOutsideMustBeWholeAndWithinBounds) {
    TestDevice device;
    const auto file = device.dataDirectory() / "wide.png";
    Bitmap(65, 4, Pixel::of(0xFF0000)).savePng(file);
    const std::string bytes = readWholeFile(file).value();
    // The limit is inclusive: a picture 65 wide passes at 65 and fails at 64.
    EXPECT_EQ(Bitmap::decode(bytes, 65).value().at(64, 3).rgb(), 0xFF0000);
    EXPECT_FALSE(Bitmap::decode(bytes, 64));
    EXPECT_FALSE(Bitmap::decode(bytes.substr(0, 20), 65));
    EXPECT_FALSE(Bitmap::decode("<html>Not found</html>", 65));
}

} // namespace
} // namespace hd
