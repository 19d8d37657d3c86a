#include "gallery/Gallery.h"

#include <gmock/gmock.h>

namespace hd {

namespace {

void expectEveryTextInPlaceAndWhole(const std::string& locale, Size screen) {
    Gallery gallery(locale, screen);
    for (const Exhibit& exhibit : exhibits()) {
        // As the gallery takes it: the first picture that shows the exhibit.
        const Bitmap picture = gallery.show(exhibit).screenshot();
        EXPECT_THAT(gallery.misplacedTexts(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.garbledTexts(picture), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.textsSeenThrough(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.misplacedScrollBars(), testing::IsEmpty()) << exhibit.name;
    }
}

// The longest words, on the two tightest shapes.

TEST(Gallery, GermanFitsAWideScreen) {
    expectEveryTextInPlaceAndWhole("de_DE", {1280, 720});
}

TEST(Gallery, RussianFitsAnUprightScreen) {
    expectEveryTextInPlaceAndWhole("ru_RU", {720, 1280});
}

} // namespace

} // namespace hd
