// The aiming arrow on the package's teaching set: four marks rising to the upper right, drawn;
// PQ_SHOT_DIR keeps the picture for looking at.
#include "battle/scenes/BattleWidgetFixture.h"
#include "battle/scenes/hud/teach_arraw.h"
#include "engine/Layer.h"

#include <cstdio>

namespace {

class ArrowShotTest : public battletest::BattleWidgetTest {};

TEST_F(ArrowShotTest, FourMarksRiseToTheUpperRight) {
    zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, "teach2");
    auto scene = stage();
    scene->addChild(eng::LayerColor::create(eng::Color4B{120, 180, 230, 255}), -10);
    eng::Ptr<teach_arraw> arrow = teach_arraw::arrawsWithLength();
    arrow->setPosition(eng::Vec2(400, 250));
    scene->addChild(arrow);
    ASSERT_EQ(arrow->childCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        auto* mark = static_cast<zrQoxSprite*>(arrow->childAt(i));
        EXPECT_NE(mark->getAnimationStatus(), zrQoxSprite::kNoAnimation) << i;
        EXPECT_EQ(mark->position(), eng::Vec2(20.0f * float(i), 20.0f * float(i)));
    }
    seconds(0.5);
    std::printf("arrow: %s\n", shot("arrow").c_str());
}

} // namespace
