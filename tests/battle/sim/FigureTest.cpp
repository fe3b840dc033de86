// The display figure on the package's own figure sets: the two poses, the weapon left out, the
// wing that flutters only while the figure stands, its place either way round, and the
// monsters' figures.
#include "battle/sim/fighters/WShopCharacter.h"
#include "engine/Scene.h"
#include "spritekit/KitTestSupport.h"
#include "spritekit/WAnimationManager.h"

using namespace kittest;

namespace {

// Each test gets a loaded pool and its own scene. KitTest is set up before either is touched and
// torn down after the scene is let go.
class FigureTest : public KitTest {
protected:
    eng::Ptr<eng::Scene> scene;
    void SetUp() override {
        KitTest::SetUp();
        // The tests name their figures' sets from this list: the two shop sets for heroes, Wing
        // for the wing, monster1 for the monster. A set that a new test relies on has to be added
        // here.
        for (const char* set : {"shopBoy", "shopGirl", "Wing", "monster1"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        KitTest::TearDown();
    }
    /// The equipment pairs every frame of a pose wears.
    static std::vector<zrQoxEquipMap> worn(WShopCharacter& figure, int pose) {
        std::vector<zrQoxEquipMap> out;
        zrQoxAnimation* animation = figure.getAnimation(pose);
        if (!animation) return out;
        // A pose that is missing gives an empty list, and an id without a description is skipped.
        // A loop over the result then checks nothing and passes, so assert first that the pose
        // exists.
        for (uint32_t id : animation->usedDescriptionIds())
            if (const zrQoxEquipMap* pairs =
                    zrQoxAnimationPool::sharedAnimationPool().description(id))
                out.push_back(*pairs);
        return out;
    }
};

// The face is bface1 so that the beaten pose's plain bface can be told from it. The map is const
// and shared, so a test that needs other parts changes a copy.
const zrQoxEquipMap kHero = {{"bhead", "bhead2"},
                             {"bbody", "bbody2"},
                             {"bface", "bface1"},
                             {"wing", "wing2"},
                             {"weapon", "weapon2a"}};

TEST_F(FigureTest, AHeroStandsWithoutItsWeaponAndIsBeatenWithTheBeatenFace) {
    // 0 picks shopBoy, while 1 and 7 both pick shopGirl. 7 also shows that the number is kept as
    // given, not reduced to 0 or 1.
    for (int sex : {0, 1, 7}) {
        eng::Ptr<WShopCharacter> figure = WShopCharacter::shopCharaWithDesc(kHero, sex);
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->sex, sex);
        uint32_t expected = 0;
        zrQoxAnimationPool::sharedAnimationPool().getIwcoKey(sex ? "shopGirl" : "shopBoy",
                                                             expected);
        ASSERT_TRUE(figure->getAnimation(WShopCharacter::Standing));
        ASSERT_TRUE(figure->getAnimation(WShopCharacter::Beaten));
        EXPECT_EQ(figure->getAnimation(WShopCharacter::Standing)->setId(), expected);
        EXPECT_EQ(figure->getAnimation(WShopCharacter::Standing)->name(), "room");
        EXPECT_EQ(figure->getAnimation(WShopCharacter::Beaten)->name(), "lose");
        // No pose is current until the screen picks one.
        EXPECT_EQ(figure->getAnimationStatus(), zrQoxSprite::kNoAnimation);
        for (int pose : {0, 1})
            for (const zrQoxEquipMap& pairs : worn(*figure, pose)) {
                auto weapon = pairs.find("weapon");
                // A frame may have no weapon entry or name another weapon; only the hero's own
                // weapon2a fails.
                EXPECT_TRUE(weapon == pairs.end() || weapon->second != "weapon2a")
                    << "pose " << pose;
            }
        // Frames without a face entry are passed over. Those with one must wear bface, not the
        // bface1 asked for in kHero.
        for (const zrQoxEquipMap& pairs : worn(*figure, WShopCharacter::Beaten))
            if (pairs.count("bface")) EXPECT_EQ(pairs.at("bface"), "bface");
    }
}

TEST_F(FigureTest, TheWingFluttersOnlyWhileTheFigureStands) {
    eng::Ptr<WShopCharacter> figure = WShopCharacter::shopCharaWithDesc(kHero, 0);
    ASSERT_TRUE(figure && figure->wing());
    scene->addChild(figure);
    zrQoxSprite* wing = figure->wing();
    EXPECT_EQ(wing->zOrder(), -1);
    EXPECT_EQ(wing->parent(), figure.get());
    EXPECT_FALSE(wing->isVisible()) << "a new figure's wing is hidden and still";
    // This is the place before any setFlipX call; after one, the wing is expected at height 100 on
    // the figure's anchor.
    EXPECT_EQ(wing->position(), eng::Vec2(120, 160));
    ASSERT_TRUE(wing->getAnimation(0));
    EXPECT_EQ(wing->getAnimation(0)->name(), "wing");

    figure->setAnimation(WShopCharacter::Standing);
    EXPECT_TRUE(wing->isVisible());
    EXPECT_FALSE(wing->isCurrentAnimationDone()) << "the wing plays for ever";
    EXPECT_EQ(figure->getAnimationStatus(), WShopCharacter::Standing);
    // An animation that plays once and ends within these 30 frames would report done below.
    frames(30);
    EXPECT_FALSE(wing->isCurrentAnimationDone());

    figure->setAnimation(WShopCharacter::Beaten);
    EXPECT_FALSE(wing->isVisible());
    EXPECT_TRUE(wing->isCurrentAnimationDone());
    EXPECT_EQ(figure->getAnimationStatus(), WShopCharacter::Beaten);

    // An unknown pose changes nothing on the figure but still hides the wing.
    figure->setAnimation(WShopCharacter::Standing);
    // The Standing call just before has shown the wing again, so finding it hidden below is the
    // work of this call and not left over from Beaten.
    figure->setAnimation(5);
    EXPECT_EQ(figure->getAnimationStatus(), WShopCharacter::Standing);
    EXPECT_FALSE(wing->isVisible());
}

TEST_F(FigureTest, MirroringKeepsTheWingInOnePlaceAndOpacityDimsBoth) {
    eng::Ptr<WShopCharacter> figure = WShopCharacter::shopCharaWithDesc(kHero, 1);
    ASSERT_TRUE(figure && figure->wing());
    figure->setAnimation(WShopCharacter::Standing);
    figure->setFlipX(true);
    const eng::Vec2 flipped = figure->wing()->position();
    EXPECT_TRUE(figure->wing()->isFlipX());
    EXPECT_TRUE(figure->isFlipX());
    figure->setFlipX(false);
    EXPECT_EQ(figure->wing()->position(), flipped);
    // The x comes from the figure's own anchor, so it follows the figure's size; only the height
    // is fixed.
    EXPECT_EQ(flipped, eng::Vec2(figure->anchorPointInPixels().x, 100));
    EXPECT_FALSE(figure->wing()->isFlipX());

    figure->setOpacity(128);
    EXPECT_EQ(figure->opacity(), 128);
    EXPECT_EQ(figure->wing()->opacity(), 128);
}

TEST_F(FigureTest, ANullWingMakesNoWingSpriteAndAMissingEntryStillTriesOne) {
    zrQoxEquipMap noWing = kHero;
    // The word "null" is a value that asks for no wing. Leaving the entry out, as done further
    // down, still makes a wing sprite.
    noWing["wing"] = "null";
    eng::Ptr<WShopCharacter> plain = WShopCharacter::shopCharaWithDesc(noWing, 0);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->wing());
    EXPECT_TRUE(plain->children().empty());
    // Pose, mirroring and opacity each reach for the wing when there is one, so all three must
    // also work without it.
    plain->setAnimation(WShopCharacter::Beaten);
    plain->setFlipX(true);
    plain->setOpacity(10);
    EXPECT_EQ(plain->getAnimationStatus(), WShopCharacter::Beaten);

    zrQoxEquipMap unnamed = kHero;
    unnamed.erase("wing");
    eng::Ptr<WShopCharacter> tried = WShopCharacter::shopCharaWithDesc(unnamed, 0);
    ASSERT_TRUE(tried);
    EXPECT_TRUE(tried->wing());
}

TEST_F(FigureTest, AMonsterStandsInItsOwnSetAndKeepsScaleOne) {
    eng::Ptr<WShopCharacter> monster = WShopCharacter::shopCharaForGuai("monster1", {});
    ASSERT_TRUE(monster);
    ASSERT_TRUE(monster->getAnimation(WShopCharacter::Standing));
    EXPECT_EQ(monster->getAnimation(WShopCharacter::Standing)->name(), "stand");
    // A monster has no beaten pose, so code that shares figures between heroes and monsters must
    // expect null here.
    EXPECT_FALSE(monster->getAnimation(WShopCharacter::Beaten));
    EXPECT_EQ(monster->getAnimationStatus(), zrQoxSprite::kNoAnimation);
    EXPECT_EQ(monster->scaleX(), 1.0f);

    // An unknown set gives a figure without a pose, which the screens can still place.
    eng::Ptr<WShopCharacter> unknown = WShopCharacter::shopCharaForGuai("noSuchSet", {});
    // A non-null figure does not prove that its set was found; only asking for the pose tells.
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->getAnimation(WShopCharacter::Standing));
}

} // namespace
