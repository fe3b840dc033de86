// The treasure chest's picture and the rectangle shells touch it by.
#include "battle/sim/WTreasure.h"

#include "spritekit/KitTestSupport.h"

#include <gtest/gtest.h>

namespace {

// An empty icon falls back to the power30 picture, a name without _1 gains it before the
// extension, and one already ending in _1 is kept. An absolute path or one containing .. gives an
// empty string.
TEST(TreasureChest, PictureNames) {
    struct Case {
        const char* icon;
        const char* path;
    } cases[] = {
        {"", "gameResources/battleitems/power30_1.png"},
        {"battleitems/invincible.png", "gameResources/battleitems/invincible_1.png"},
        {"battleitems/sm_1.png", "gameResources/battleitems/sm_1.png"},
        {"../secret.png", ""},
        {"/etc/passwd", ""},
        {"battleitems/../../x.png", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WTreasure::picturePath(c.icon), c.path) << c.icon;
}

class TreasureChestBody : public kittest::KitTest {};

TEST_F(TreasureChestBody, RectangleIsTwiceThePictureAroundTheOrigin) {
    eng::Ptr<WTreasure> chest = WTreasure::buildTreasure("");
    const eng::Size size = chest->contentSize();
    ASSERT_GT(size.width, 0) << "the default picture is in the package";
    EXPECT_EQ(chest->bodyShape, WTreasure::kRectBody);
    ASSERT_EQ(chest->rects.size(), 1u);
    const eng::Rect& r = chest->rects[0];
    // A picture 40 wide gives a rectangle from -20 to 60, twice the width and centred on 20, the
    // middle of the content size.
    EXPECT_FLOAT_EQ(r.minX(), -size.width / 2);
    EXPECT_FLOAT_EQ(r.minY(), -size.height / 2);
    EXPECT_FLOAT_EQ(r.size.width, 2 * size.width);
    EXPECT_FLOAT_EQ(r.size.height, 2 * size.height);
    ASSERT_EQ(chest->children().size(), 1u);
    EXPECT_FLOAT_EQ(chest->children()[0]->scale(), 2);
    EXPECT_FALSE(chest->isReported()) << "a chest without its row reports no pick-up";

    // A refused name still returns a chest that can be dereferenced; it just has no picture child.
    eng::Ptr<WTreasure> refused = WTreasure::buildTreasure("../../x.png");
    EXPECT_TRUE(refused->children().empty());
}

} // namespace
