/*
 * Checks the tree of display objects on a simulated device: the order of children, the events on
 * joining and leaving the stage, bounds under transforms, and objects that go away in the midst of
 * a callback. watch() writes a "+name" or "-name" to the shared log for each such event, so a test
 * can compare the exact order in which objects were told.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

#include <numbers>

namespace hd {
namespace {

using testing::ElementsAre;

class DisplayTreeTest : public testing::Test {
protected:
    TestDevice device;
    Stage& stage = device.stage();
    std::vector<std::string> log;

    void watch(DisplayObject& object, const std::string& name) {
        object.addEventListener(DisplayObject::ADDED_TO_STAGE, &device, [=, this] { log.push_back("+" + name); });
        object.addEventListener(DisplayObject::REMOVED_FROM_STAGE, &device, [=, this] { log.push_back("-" + name); });
    }
};

TEST_F(DisplayTreeTest, KeepsChildrenInOrderAsTheyAreAddedAndMoved) {
    auto& first = stage.add<Sprite>();
    auto& second = stage.add<Sprite>();
    auto& lowest = stage.addChildAt(std::make_unique<Sprite>(), 0);
    EXPECT_THAT(stage.children(), ElementsAre(&lowest, &first, &second));

    // Adding a child that its parent already has moves it to the top instead of listing it twice.
    stage.addChild(lowest);
    EXPECT_THAT(stage.children(), ElementsAre(&first, &second, &lowest));

    first.addChild(second);
    EXPECT_THAT(stage.children(), ElementsAre(&first, &lowest));
    // A child counts as above its own parent, and a later sibling of that parent as above both.
    EXPECT_TRUE(second.isAbove(first));
    EXPECT_TRUE(lowest.isAbove(second));
    // `second` is inside `first` by now, so this would close the tree into a ring.
    EXPECT_THROW(second.addChild(first), std::invalid_argument);
}

TEST_F(DisplayTreeTest, AnnouncesEachArrivalAndDepartureOnce) {
    auto group = std::make_unique<Sprite>();
    watch(*group, "group");
    watch(group->add<Sprite>(), "child");
    // Runs in the middle of the group's announcement, after the listener of watch(). The parent is
    // on the stage already, so the late child is told at once, and must not be told again when the
    // announcement reaches the children.
    group->once(DisplayObject::ADDED_TO_STAGE, &device, [&, parent = group.get()] {
        auto late = std::make_unique<Sprite>();
        watch(*late, "late");
        parent->addChild(std::move(late));
    });

    Sprite& added = stage.addChild(std::move(group));
    // Moving between two parents that are both on the stage is neither an arrival nor a departure,
    // so it logs nothing.
    stage.add<Sprite>().addChild(added);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("+group", "+late", "+child"));

    group = added.detach<Sprite>();
    EXPECT_THAT(log, ElementsAre("-group", "-child", "-late"));
    EXPECT_TRUE(group->isAlive());
}

TEST_F(DisplayTreeTest, MeasuresTransformedBoundsAndScalesToAWidth) {
    auto& group = stage.add<Sprite>();
    auto& quad = group.add<Quad>(100, 40);
    quad.alignPivot();
    quad.setRotation(std::numbers::pi / 2);
    quad.setVisible(false);
    group.add<Sprite>().setX(900);
    group.setPosition(300, 200);
    group.setScaleX(-1);
    // The quarter turn swaps 100 by 40 into 40 by 100. The hidden quad still counts, the empty
    // sprite at 900 does not, and mirroring leaves the width positive.
    EXPECT_NEAR(group.width(), 40, 1e-9);
    EXPECT_NEAR(group.height(), 100, 1e-9);

    // Doubling the width from 40 doubles the scale from -1 to -2, so the group stays mirrored.
    group.setWidth(80);
    EXPECT_NEAR(group.scaleX(), -2, 1e-9);
    // The pivot is the quad's centre, so its corner is at (-50, -20), turned to (20, -50), scaled
    // to (-40, -50) and moved by (300, 200) to (260, 150).
    const Point corner = quad.localToGlobal({0, 0});
    EXPECT_NEAR((corner - Point{260, 150}).length(), 0, 1e-9);
    EXPECT_NEAR(quad.globalToLocal(corner).length(), 0, 1e-9);

    group.setScaleX(0);
    EXPECT_NEAR(quad.boundsIn(group).width, 40, 1e-9);
    // At scale 0 the width is 0 too, so no ratio to the old width can give the new scale; it has
    // to come from the unscaled 40.
    group.setWidth(20);
    EXPECT_NEAR(group.width(), 20, 1e-9);
}

/// Has one of everything pending, and drops itself in whichever is called first.
class Mayfly : public Sprite {
public:
    Mayfly(int& calls, const std::string& first) : calls_(calls) {
        // The callback named by `first` is due after 50 ms and the rest after 200 ms, so one of
        // them is sure to come before the others. For "touch" none is early, and the tap comes
        // first.
        const auto delayOf = [&](const char* kind) { return first == kind ? 50ms : 200ms; };
        add<Quad>(100, 100);
        addEventListener(TOUCH, this, &Mayfly::die);
        // The chained tween of no length would call die() a second time if it outlived the
        // object's removal.
        juggler().tween(*this, delayOf("tween")).to(Prop::x, 1).then([this] { die(); }).chain(0s).then([this] {
            die();
        });
        juggler().tween(*this, 1s).delay(delayOf("update")).onUpdate([this] { die(); });
        juggler().delayCall(*this, delayOf("call"), [this] { die(); });
        scheduler().after(*this, delayOf("timer"), [this] { die(); });
        // One frame at a rate of one over the delay, 20 a second for 50 ms, so the clip completes
        // just when the delay is over.
        auto& clip = add<MovieClip>(std::vector<Texture>(1), 1s / Seconds(delayOf("clip")));
        clip.addEventListener(MovieClip::COMPLETE, this, &Mayfly::die);
    }

private:
    void die() {
        // The next line still uses a member, so the object has to outlast the callback that
        // removes it.
        removeFromParent();
        ++calls_;
    }

    int& calls_;
};

TEST_F(DisplayTreeTest, AnObjectMayRemoveItselfInAnyOfItsCallbacks) {
    for (const std::string first : {"touch", "tween", "update", "call", "timer", "clip"}) {
        SCOPED_TRACE(first);
        int calls = 0;
        const Weak<Mayfly> mayfly = stage.add<Mayfly>(calls, first);
        if (first == "touch")
            device.tap({50, 50});
        device.advance(0.1s);
        EXPECT_FALSE(mayfly);
        // Runs past the 200 ms of the callbacks left over, which would raise the count if one
        // still came.
        device.advance(2s);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(DisplayTreeTest, AHandlerMayRemoveSiblingsThatAreStillToBeTold) {
    auto group = std::make_unique<Sprite>();
    auto& first = group->add<Sprite>();
    auto& second = group->add<Sprite>();
    watch(second, "second");
    // Destroys the sibling before the announcement gets to it, so it hears of neither an arrival
    // nor a departure.
    first.once(DisplayObject::ADDED_TO_STAGE, &device, [&] { second.detach().reset(); });
    EXPECT_EQ(stage.addChild(std::move(group)).numChildren(), 1);
    EXPECT_THAT(log, ElementsAre());
}

} // namespace
} // namespace hd
