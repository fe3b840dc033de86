// The big-skill cut-in: its 2.5-second timeline with and without a figure, the call back only
// after it has gone, and the touches it keeps from everything below.
#include "BattleWidgetFixture.h"
#include "battle/scenes/hud/WBigSkillCg.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

using namespace battletest;

namespace {

// Drives the cut-in through a staged scene by advancing engine time in steps and checking its
// figure, black layer and callback at points of the 2.5-second timeline. Each test builds the
// cut-in through one helper whose callback raises a shared counter, then adds it to the scene
// itself. The counter shows both when the call comes and that it comes once.
class CutInTest : public BattleWidgetTest {
protected:
    eng::Ptr<eng::Scene> scene;
    int called = 0;
    void SetUp() override {
        BattleWidgetTest::SetUp();
        scene = stage();
    }
    // The callback captures the fixture, and the returned cut-in is not yet in a scene: the caller
    // has to add it before advancing time.
    eng::Ptr<WBigSkillCg> cutIn(WShopCharacter* figure) {
        eng::Ptr<WBigSkillCg> cut = WBigSkillCg::initWithTarget(figure, [this] { ++called; });
        EXPECT_TRUE(cut);
        return cut;
    }
};

TEST_F(CutInTest, TheFigureRisesLingersAndFliesOffThenTheHeroIsCalled) {
    eng::Ptr<WShopCharacter> own =
        WShopCharacter::shopCharaWithDesc({{"bhead", "bhead1"}, {"wing", "null"}}, 0);
    ASSERT_TRUE(own);
    eng::Ptr<WBigSkillCg> cut = cutIn(own.get());
    scene->addChild(cut);
    ASSERT_TRUE(cut->portrait);
    WShopCharacter* figure = cut->portrait.get();
    // The portrait must be a separate object, as the figure passed in may be on show elsewhere at
    // that moment.
    EXPECT_NE(figure, own.get());
    EXPECT_EQ(figure->parent(), cut.get());
    EXPECT_EQ(figure->getAnimationStatus(), WShopCharacter::Standing);
    EXPECT_EQ(figure->position(), eng::Vec2(480, 120));
    EXPECT_EQ(cut->blackLayer->opacity(), 0);
    EXPECT_EQ(cut->effect->position(), eng::Vec2(480, 320));

    // The extra 0.05 s puts the check just past the end of the 1 s rise, so frame rounding cannot
    // leave the figure short of y 320.
    seconds(1.05);
    EXPECT_EQ(figure->position(), eng::Vec2(480, 320)) << "risen to the centre in 1 s";
    EXPECT_GT(cut->blackLayer->opacity(), 150);
    EXPECT_EQ(cut->effect->opacity(), 255);
    seconds(0.5);
    // Past 1.5 s everything fades out and the figure flies up and grows.
    EXPECT_LT(cut->blackLayer->opacity(), 255);
    // About 2.05 s in (1.05 + 0.5 + 0.5): the flight is under way, but the cut-in still has its
    // parent and the callback has not run.
    seconds(0.5);
    EXPECT_GT(figure->position().y, 320.0f);
    EXPECT_GT(figure->scaleX(), 1.0f);
    EXPECT_LT(figure->opacity(), 200);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(cut->parent());

    // 2.5 s in: gone, and only then the call.
    EXPECT_TRUE(framesUntil([&] { return called > 0; }, 40));
    EXPECT_FALSE(cut->parent());
    // One more second takes the clock to about 3.5 s, past the end of the 3-second fade, where a
    // second call would show up.
    seconds(1);
    EXPECT_EQ(called, 1) << "the figure's own 3-second fade never calls again";
}

TEST_F(CutInTest, TheFightersOwnFigureStaysWhereItIsShown) {
    // The heads-up display's icon shows the fighter's figure all through the cut-in.
    eng::Ptr<WShopCharacter> own =
        WShopCharacter::shopCharaWithDesc({{"bhead", "bhead1"}, {"wing", "wing2"}}, 1);
    ASSERT_TRUE(own && own->wing());
    auto icon = eng::Node::create();
    scene->addChild(icon);
    // Each property gets a value that a fresh figure is unlikely to have, so that any change the
    // cut-in makes to the original is caught below.
    own->setAnimation(WShopCharacter::Beaten);
    own->setFlipX(true);
    // The qualified name runs the Sprite version of setScale, whatever WShopCharacter declares
    // under that name.
    own->eng::Sprite::setScale(0.7f);
    own->setPosition(eng::Vec2(12, 34));
    icon->addChild(own, 3, 9);

    eng::Ptr<WBigSkillCg> cut = cutIn(own.get());
    scene->addChild(cut);
    ASSERT_TRUE(cut->portrait && cut->portrait->wing());
    EXPECT_EQ(cut->portrait->sex, 1);
    EXPECT_EQ(cut->portrait->getAnimationStatus(), WShopCharacter::Standing);
    EXPECT_TRUE(cut->portrait->wing()->isVisible());
    for (float t : {0.5f, 2.6f}) {
        // Steps add up to the times in the list: 0.5 s, then 2.1 s more for 2.6 s. The first check
        // falls during the cut-in, the second after it has gone.
        seconds(t == 0.5f ? 0.5 : 2.1);
        EXPECT_EQ(own->parent(), icon.get()) << t;
        EXPECT_EQ(own->zOrder(), 3);
        EXPECT_EQ(own->tag(), 9);
        EXPECT_EQ(own->position(), eng::Vec2(12, 34));
        EXPECT_FLOAT_EQ(own->scaleX(), 0.7f);
        EXPECT_TRUE(own->isFlipX());
        EXPECT_EQ(own->opacity(), 255);
        EXPECT_EQ(own->getAnimationStatus(), WShopCharacter::Beaten);
    }
    EXPECT_EQ(called, 1);
}

TEST_F(CutInTest, AMonstersFigureIsCopiedFromItsSet) {
    eng::Ptr<WShopCharacter> own = WShopCharacter::shopCharaForGuai("shopBoy", {});
    ASSERT_TRUE(own);
    eng::Ptr<WShopCharacter> copy = own->copy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), own.get());
    EXPECT_EQ(copy->contentSize(), own->contentSize());
}

TEST_F(CutInTest, WithoutAFigureTheScreenStillGoesBlackAndTheShotComes) {
    eng::Ptr<WBigSkillCg> cut = cutIn(nullptr);
    scene->addChild(cut);
    EXPECT_FALSE(cut->portrait);
    ASSERT_TRUE(cut->blackLayer);
    EXPECT_EQ(cut->blackLayer->contentSize(), eng::Size(960, 640));
    // 2.4 s and then 2.55 s bracket the 2.5 s end, so a missing figure must neither shorten nor
    // lengthen the wait.
    seconds(2.4);
    EXPECT_EQ(called, 0);
    seconds(0.15);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(cut->parent());
}

TEST_F(CutInTest, TouchesReachNothingBelowWhileItRuns) {
    int pressed = 0;
    auto item = eng::MenuItem::create([&](eng::MenuItem*) { ++pressed; });
    // Covers the whole 960 x 640 screen from its lower left corner, so both taps below would hit
    // it if they got through.
    item->setContentSize(eng::Size(960, 640));
    item->setAnchorPoint(eng::Vec2(0, 0));
    auto hud = eng::Menu::create({item});
    hud->setPosition(eng::Vec2(0, 0));
    scene->addChild(hud, 10);
    frames(1);
    scene->addChild(cutIn(nullptr), 20);
    frames(1);
    tap(480, 320);
    tap(50, 600);
    EXPECT_EQ(pressed, 0);
    seconds(2.6);
    ASSERT_EQ(called, 1);
    // The same tap now counts, which proves that the item works and that the zero above was due to
    // the cut-in.
    tap(480, 320);
    EXPECT_EQ(pressed, 1);
}

} // namespace
