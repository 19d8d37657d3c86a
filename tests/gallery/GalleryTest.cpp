/*
 * Shows the exhibits one after another in a Gallery and expects its reports of layout faults to
 * come back empty. One helper runs the whole set of checks for the two tightest cases, while two
 * parameterised suites repeat a single check over more screen shapes and over the languages in
 * LOCALES. The reports take no exhibit as an argument: they look at what the gallery showed last,
 * so show has to come first in each turn of a loop.
 */
#include "gallery/Gallery.h"
#include "game/ui/Locales.h"

#include <gmock/gmock.h>

namespace hd {

namespace {

void expectEveryTextInPlaceAndWhole(const std::string& locale, Size screen) {
    Gallery gallery(locale, screen);
    for (const Exhibit& exhibit : exhibits()) {
        // As the gallery takes it: the first picture that shows the exhibit.
        const Bitmap picture = gallery.show(exhibit).screenshot();
        // A failed expectation does not end the loop, so one run names all the exhibits that break
        // a rule.
        EXPECT_THAT(gallery.misplacedTexts(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.garbledTexts(picture), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.textsSeenThrough(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.misplacedScrollBars(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.controlsLitThroughHoles(), testing::IsEmpty()) << exhibit.name;
        EXPECT_THAT(gallery.loneWords(), testing::IsEmpty()) << exhibit.name;
    }
}

// The longest words, on the two tightest shapes.

TEST(Gallery, GermanFitsAWideScreen) {
    expectEveryTextInPlaceAndWhole("de_DE", {1280, 720});
}

TEST(Gallery, RussianFitsAnUprightScreen) {
    expectEveryTextInPlaceAndWhole("ru_RU", {720, 1280});
}

// Beneath a veil the screens differ in every shape.
class GalleryInEveryShape : public testing::TestWithParam<Size> {};

TEST_P(GalleryInEveryShape, LightsNothingThatCouldBePressed) {
    Gallery gallery("en_US", GetParam());
    for (const Exhibit& exhibit : exhibits()) {
        gallery.show(exhibit);
        EXPECT_THAT(gallery.controlsLitThroughHoles(), testing::IsEmpty()) << exhibit.name;
    }
}

// GoogleTest wants unique names made of letters, digits and underscores. 1280 by 800 becomes
// 1280x800, but a size with a fraction would bring in a point.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryInEveryShape,
                         testing::Values(Size{1280, 800}, Size{1280, 720}, Size{1024, 640}, Size{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// Every language wraps, on a phone held upright most of all.
class GalleryInEveryLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(GalleryInEveryLanguage, LeavesNoWordAlone) {
    Gallery gallery(std::string{GetParam()}, {720, 1280});
    for (const Exhibit& exhibit : exhibits()) {
        gallery.show(exhibit);
        EXPECT_THAT(gallery.loneWords(), testing::IsEmpty()) << exhibit.name;
    }
}

// The views point at the names held by LOCALES, and a language added there gets its own test with
// no change here.
std::vector<std::string_view> localeNames() {
    std::vector<std::string_view> names;
    for (const Locale& locale : LOCALES)
        names.push_back(locale.locale);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Locales, GalleryInEveryLanguage, testing::ValuesIn(localeNames()),
                         [](const auto& info) { return std::string{info.param}; });

} // namespace

} // namespace hd
