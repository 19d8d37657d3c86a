#include "gallery/Gallery.h"

#include <gmock/gmock.h>

namespace hd {

namespace {

void expectEveryTextInPlace(const std::string& locale, Size screen) {
    Gallery gallery(locale, screen);
    for (const Exhibit& exhibit : exhibits()) {
        gallery.show(exhibit);
        EXPECT_THAT(gallery.misplacedTexts(), testing::IsEmpty()) << exhibit.name;
    }
}

// The longest words, on the two tightest shapes.

TEST(Gallery, GermanFitsAWideScreen) {
    expectEveryTextInPlace("de_DE", {1280, 720});
}

TEST(Gallery, RussianFitsAnUprightScreen) {
    expectEveryTextInPlace("ru_RU", {720, 1280});
}

} // namespace

} // namespace hd
