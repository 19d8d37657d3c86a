/*
 * Checks where the slots of a room put their figures. The first test pins single coordinates for a
 * room, stage and scale; the second places five figures in each of four rooms on four stages and
 * compares them with the stage and with one another.
 */
#include "game/data/FigureSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace hd {
namespace {

constexpr Size FIGURE{357.5, 357.5};

TEST(FigureSlots, FollowTheRoomAndTheOrientation) {
    const Size portrait{1536, 2048};
    EXPECT_EQ((FigureSlots{Skin::Library, portrait, 1}.point(0)), (Point{293.5, -108.25}));
    EXPECT_NEAR((FigureSlots{Skin::Hall, portrait, 1}.point(4).y), 577.33, 0.01);
    EXPECT_EQ((FigureSlots{Skin::Hall, {2048, 2048}, 1}.point(0)), (Point{139, 34})) << "a square is portrait";
    EXPECT_EQ((FigureSlots{Skin::Hall, {1024, 768}, 0.5}.point(2).y), 17) << "the gap is whole pixels";
}

TEST(FigureSlots, KeepEveryFigureWholeOnTheScreenAndClearOfTheOthers) {
    for (const Skin skin : {Skin::Vault, Skin::Library, Skin::Hall, Skin::UpStair}) {
        for (const Size stage : {Size{2048, 1152}, Size{2048, 1536}, Size{1536, 2048}, Size{1152, 2048}}) {
            std::vector<Rect> placed;
            for (int slot = 0; slot < 5; ++slot) {
                SCOPED_TRACE(testing::Message() << "room " << static_cast<int>(skin) << ", " << stage.width << " by "
                                                << stage.height << ", slot " << slot);
                const Point foot = FigureSlots{skin, stage, 1}.foot(slot, FIGURE);
                // A foot is the lower left corner of a picture, counted from the middle of the
                // stage. Half the stage is added and the picture's height taken off to get the
                // upper left corner.
                const Rect picture{foot.x + stage.width / 2, foot.y + stage.height / 2 - FIGURE.height, FIGURE.width,
                                   FIGURE.height};
                EXPECT_TRUE(Rect::of(stage).contains(picture));
                // Pictures may overlap a little. They are of one size, so testing the new centre
                // against the earlier ones covers both directions.
                for (const Rect& other : placed)
                    EXPECT_FALSE(other.contains(picture.center()));
                placed.push_back(picture);
            }
        }
    }
}

} // namespace
} // namespace hd
