/*
 * Checks tweens, movie clips and particle systems by the moments at which they act. The fixture
 * puts one sprite on a test device's stage, and a test moves time on by seconds or by single
 * frames, then compares positions and the shared counter with values worked out by hand. That
 * counter is fed through tween callbacks and COMPLETE listeners, so a count too high or too low
 * shows an ending that came twice, early or not at all. Easing curves and the parsing of particle
 * settings need no device and are tested as plain functions.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace hd {
namespace {

class MotionTest : public testing::Test {
protected:
    TestDevice device;
    Sprite& sprite = device.stage().add<Sprite>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // In and Out are cubic: 0.5³ = 0.125, and 1 − 0.125 = 0.875. The last two bounce ratios lie in
    // the second half: 8.5/11 is 6/11 of the way through it, where the bounce dips to 0.75, which
    // gives 0.5 + 0.75 / 2 = 0.875.
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::In, 0.5, 0.125},           {Ease::Out, 0.5, 0.875},
        {Ease::InOut, 0.25, 0.0625},      {Ease::InBack, 0.42, -0.1},
        {Ease::OutBack, 0.58, 1.1},       {Ease::InOutBounce, 0.5, 0.5},
        {Ease::InOutBounce, 7.5 / 11, 1}, {Ease::InOutBounce, 8.5 / 11, 0.875}};
    for (const auto& [ease, ratio, share] : cases)
        EXPECT_NEAR(eased(ease, ratio), share, 1e-3) << static_cast<int>(ease) << " at " << ratio;
}

TEST_F(MotionTest, ATweenStartsFromWhatItFindsAfterItsDelayAndEndsOnTime) {
    juggler().tween(sprite, 0.5s).to(Prop::x, 200).delay(0.25s).then(count);
    device.advance(0.2s);
    // Moved before the delay ends at 0.25 s, so the tween must start from 100, not from the x it
    // was created at. At 0.5 s it is half way: 150.
    sprite.setX(100);
    device.advance(0.3s);
    EXPECT_NEAR(sprite.x(), 150, 1e-6);
    // The end is due at 0.75 s, 15 frames from here, so 14 must not reach it.
    device.advanceFrames(14);
    EXPECT_EQ(calls, 0);
    device.advanceFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite.x(), 200);
}

TEST_F(MotionTest, ATweenOfNoDurationEndsOnTheNextFrame) {
    // The second tween is created while the first one ends, and must wait for the following frame
    // instead of ending in the same one.
    juggler().tween(sprite, 0s).to(Prop::scale, 0).then([&] { juggler().tween(sprite, 0s).then(count); });
    EXPECT_EQ(sprite.scaleY(), 1);
    device.advanceFrames();
    EXPECT_EQ(sprite.scaleY(), 0);
    EXPECT_EQ(calls, 0);
    device.advanceFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, PassesReverseAndChainsLoseNoTime) {
    Tween& there = juggler().tween(sprite, 0.125s).to(Prop::y, -10).repeat(2).reverse();
    there.chain(0.125s).to(Prop::x, 5).chain(0.125s).to(Prop::alpha, 0).then(count);
    // The way back began at 0.125 s and has run for 0.075 s, 60% of its pass, so y is −10 + 6.
    // Passes end between frames, and the time left over must carry on into the next pass or link
    // for the chain to end at 0.5 s.
    device.advance(0.2s);
    EXPECT_NEAR(sprite.y(), -4, 1e-6);
    device.advance(0.3s);
    EXPECT_EQ(sprite.position(), (Point{5, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, TweensEndSilentlyByTargetHandleOrOwner) {
    Scope scope;
    auto& other = device.stage().add<Sprite>();
    juggler().tween(sprite, 1s).then(count);
    // The sprite is the target of the later link only, yet removing its tweens must stop this
    // count too.
    juggler().tween(other, 0.5s).chain(sprite, 0.5s).then(count);
    juggler().tween(other, 0.5s).ownedBy(scope).chain(0.5s).then(count);
    const Weak<Tween> handle = juggler().tween(other, 1s).then(count);
    bool delayedCallCame = false;
    juggler().delayCall(sprite, 1s, [&] { delayedCallCame = true; });

    device.advance(0.25s);
    juggler().removeTweens(sprite);
    EXPECT_FALSE(juggler().containsTweens(sprite));
    handle->cancel();
    device.advance(0.5s);
    // At 0.75 s the first link is over and the chained one is running, so the link must have taken
    // over the owner.
    scope.cancel();
    device.advance(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(delayedCallCame);
}

TEST_F(MotionTest, AClipCallsItsFramesCompletesAndPlaysAgain) {
    auto& clip = sprite.add<MovieClip>(std::vector<Texture>(10), 20);
    clip.setLoop(false);
    std::vector<Milliseconds> arrivals;
    // Pictures last 50 ms, so number 3 comes 150 ms into a pass. The looping passes start at 1 s
    // and 1.5 s.
    clip.setFrameAction(3, [&] { arrivals.push_back(scheduler().now()); });
    clip.addEventListener(MovieClip::COMPLETE, &device, count);
    device.advanceFrames(29);
    EXPECT_EQ(calls, 0);
    device.advanceFrames(31);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip.currentFrame(), 9);

    clip.setLoop(true);
    clip.play();
    device.advance(1s);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(arrivals, testing::ElementsAre(150ms, 1150ms, 1650ms));
}

TEST_F(MotionTest, ABurstCompletesWhenItsLastParticleHasDied) {
    const auto config = ParticleConfig::parse(R"({"maxParticles": 30, "emissionRate": 100, "lifespan": 0.5})");
    auto& burst = sprite.add<ParticleSystem>(config, Texture());
    burst.addEventListener(ParticleSystem::COMPLETE, &device, count);
    // At 100 a second, 0.105 s yields ten particles. The last is born near 0.1 s and dies near 0.6
    // s, between the two checks.
    burst.start(0.105s);
    device.advance(0.4s);
    EXPECT_EQ(burst.numParticles(), 10);
    EXPECT_EQ(calls, 0);
    device.advance(0.25s);
    EXPECT_EQ(calls, 1);

    // Started without a duration, it does not complete. Rate times lifespan would be 50 alive, so
    // the limit of 30 decides the number.
    burst.start();
    device.advance(10.4s);
    EXPECT_THAT(burst.numParticles(), testing::AllOf(testing::Ge(25), testing::Le(30)));
    EXPECT_EQ(calls, 1);
}

TEST(ParticleConfigTest, RefusesWhatItDoesNotUnderstand) {
    for (const char* json : {"", "[]", R"({"sped": 1})", R"({"speed": "1"})", R"({"blend": "screen"})",
                             R"({"startColor": [1, 1]})", R"({"lifespan": 0})"})
        EXPECT_THROW(ParticleConfig::parse(json), std::runtime_error) << json;
}

} // namespace
} // namespace hd
