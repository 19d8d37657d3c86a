/*
 * Small string bundles in the device's data directory feed one ResourceManager, and the tests read
 * texts back through the free function localize rather than through the manager. Changing the
 * manager's locale chain therefore shows in what localize returns, in the change event, and in
 * where unicode::lineBreaks divides Japanese text.
 */
#include "platform/ui/ResourceManager.h"
#include "platform/display/text/Unicode.h"
#include "platform/ui/KitFixture.h"

#include <fstream>

namespace hd {
namespace {

class ResourceManagerTest : public KitFixture {
protected:
    // Called from the initializer of resources, so the files exist before the manager is
    // constructed. Only en_US has "rank", which makes a fallback visible.
    std::filesystem::path writeBundles() {
        std::filesystem::create_directories(device.dataDirectory() / "strings");
        std::ofstream{device.dataDirectory() / "strings/en_US.json"} << R"({"rank": "{0} of {1} {2}", "yes": "Yes"})";
        std::ofstream{device.dataDirectory() / "strings/de_DE.json"} << R"({"yes": "Ja"})";
        std::ofstream{device.dataDirectory() / "strings/ja_JP.json"} << R"({"yes": "はい"})";
        return device.dataDirectory() / "strings";
    }

    ResourceManager resources{writeBundles(), "en_US"};
};

TEST_F(ResourceManagerTest, PutsParametersInOnceAsPlainText) {
    EXPECT_EQ(localize("rank", 3, 120), "3 of 120 {2}");
    // An inserted "{1}" or "{0}" stays as it is and is not filled in turn.
    EXPECT_EQ(localize("rank", "{1}", "{0}", "%s"), "{1} of {0} %s");
    EXPECT_EQ(localize("unknown"), "");
}

TEST_F(ResourceManagerTest, LooksAlongTheChainAndRefusesWhatHasNoTexts) {
    watch(resources, ResourceManager::CHANGE);
    resources.setLocaleChain({"de_DE", "en_US"});
    for (const char* refused : {"xx_XX", "../strings/en_US", ""}) {
        EXPECT_THROW(resources.setLocaleChain({refused}), std::invalid_argument);
    }
    // "yes" comes from de_DE and "rank", missing there, from en_US. The refused chains have thus
    // left the accepted one in place.
    EXPECT_EQ(localize("yes") + localize("rank", 1, 2, 3), "Ja1 of 2 3");
    EXPECT_THAT(heard(), ElementsAre("change"));
}

TEST_F(ResourceManagerTest, TextsBreakTheirLinesAsTheFirstLanguageDoes) {
    const std::u32string_view phrases = U"プロフィール引き継ぎ";
    resources.setLocaleChain({"ja_JP", "en_US"});
    // Six katakana, then four characters kept together. Under English rules a break is also
    // allowed at 9, before the last ぎ.
    EXPECT_THAT(unicode::lineBreaks(phrases), ElementsAre(6, 10));
    resources.setLocaleChain({"en_US"});
    EXPECT_THAT(unicode::lineBreaks(phrases), testing::Contains(9));
}

} // namespace
} // namespace hd
