/*
 * Launches the game with a promotion configured on the server and follows its popup to the opened
 * link, or to its end when the picture can't be fetched. launchWithPromotion joins the parts: it
 * learns the picture server's port, publishes the address in ad.json and then launches, so a test
 * chooses just the picture's name.
 */
#include "game/GlobalVars.h"
#include "game/ui/screens/AdNewGamePopup.h"
#include "server/host/ChildProcess.h"
#include "support/online/OnlineFixture.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

/// The picture comes from a web server of its own, as it would in life.
class PromotionPopupTest : public OnlineFixture {
protected:
    PromotionPopupTest()
        : OnlineFixture({.chat = false}), pictures_({"/usr/bin/env", "python3", "-um", "http.server", "0", "-b",
                                                     "127.0.0.1", "-d", device.dataDirectory().string()}) {
        Bitmap(300, 200, Pixel::of(0xFF8000)).savePng(device.dataDirectory() / "ad.png");
        storeProfile();
    }

    void launchWithPromotion(std::string_view picture) {
        // "Serving HTTP on 127.0.0.1 port 40123 …"
        const std::string greeting = pictures_.readLine(20s).value();
        const std::string address = fmt::format("127.0.0.1:{}/{}", split(greeting, ' ').at(5), picture);
        server.configure("ad.json", Value::map({{"ImgPath", address}, {"Link", LINK}, {"Content", "New!"}}).toJson());
        launch();
        device.advance(6s);
    }

    static constexpr const char* LINK = "https://games.test/next";

private:
    hd::server::ChildProcess pictures_;
};

TEST_F(PromotionPopupTest, FollowsTheIntroAndOpensItsLinkWhenTouched) {
    launchWithPromotion("ad.png");
    await("the picture", [this] { return device.find("promotion") && device.get("promotion").width() > 0; });
    device.advance(0.6s);
    // The saved picture is 300 wide, so 400 shows that it was scaled.
    EXPECT_NEAR(device.get("promotion").width(), 400, 0.01);
    EXPECT_EQ(device.pixelAt(640, 400), 0xFF8000);
    device.tap("promotion");
    device.advance(0.6s);
    EXPECT_THAT(device.openedLinks(), testing::ElementsAre(LINK));
    EXPECT_FALSE(device.find<AdNewGamePopup>());
}

TEST_F(PromotionPopupTest, GoesAwayWhenItsPictureIsMissing) {
    launchWithPromotion("missing.png");
    const Sprite& popups = *globalVars().popupContainer;
    // Without first seeing the popup, the wait for zero children could end before it had even
    // appeared.
    await("the promotion", [&] { return popups.numChildren() == 1; });
    await("its end", [&] { return popups.numChildren() == 0; });
    EXPECT_THAT(device.openedLinks(), testing::IsEmpty());
}

} // namespace
} // namespace hd
