// The resource builder's own tile animation read back from the package and drawn with its
// equipment swapped: the sample hero in two suits and with two weapons.
#include "KitTestSupport.h"
#include "engine/Scene.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <algorithm>
#include <functional>

using namespace kittest;

namespace {

constexpr const char* kHero = "kitHero";

struct Box {
    int x0, x1, y0, y1;
};
// Where the figure's body and its weapon are when the hero stands at (480, 100) three times
// its size (design points, y up).
constexpr Box kBody{440, 520, 100, 200};
constexpr Box kWeapon{560, 645, 180, 290};

bool bluish(eng::Color4B c) {
    return c.b > c.r + 60;
}
bool reddish(eng::Color4B c) {
    return c.r > c.b + 100 && c.g < 130;
}
bool purple(eng::Color4B c) {
    return c.b > c.g + 40 && c.b > c.r + 20;
}
bool orange(eng::Color4B c) {
    return c.r > c.b + 100 && c.g > 100;
}

class BuiltPackageTest : public KitTest {
protected:
    eng::Ptr<eng::Scene> scene;
    void SetUp() override {
        KitTest::SetUp();
        useGL();
        scene = stage();
        ASSERT_TRUE(
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, kHero));
    }
    void TearDown() override {
        scene.reset();
        KitTest::TearDown();
    }
    eng::Image hero(const zrQoxEquipMap& equipment, size_t frame = 0) {
        scene->removeAllChildren();
        eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
        EXPECT_TRUE(WAnimationManagerQox::addAnimationToCharater(kHero, "standby1", sprite, 0,
                                                                 equipment, 0.1f));
        EXPECT_TRUE(sprite->setDisplayFrameWithAnimationName(0, frame));
        sprite->setScale(3);
        sprite->setPosition(480, 100);
        scene->addChild(sprite);
        return shoot();
    }
    int count(const eng::Image& shot, Box b, const std::function<bool(eng::Color4B)>& test) {
        int n = 0;
        for (int x = b.x0; x < b.x1; ++x)
            for (int y = b.y0; y < b.y1; ++y)
                n += test(pixelAt(shot, x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(BuiltPackageTest, TheHeroWearsWhatItIsGiven) {
    eng::Image blue = hero({{"bbody", "suit_blue"}, {"weapon", "bazooka"}});
    eng::Image red = hero({{"bbody", "suit_red"}, {"weapon", "hammer"}, {"bhead", "crown_gold"}});
    ASSERT_FALSE(blue.empty());
    EXPECT_GT(count(blue, kBody, bluish), 500);
    EXPECT_LT(count(red, kBody, bluish), 50);
    EXPECT_GT(count(red, kBody, reddish), count(blue, kBody, reddish) + 500);
    EXPECT_GT(count(blue, kWeapon, orange), 500);
    EXPECT_LT(count(blue, kWeapon, purple), 50);
    EXPECT_GT(count(red, kWeapon, purple), 500);
    EXPECT_LT(count(red, kWeapon, orange), 200);

    // Unnamed parts wear their first listed equipment.
    EXPECT_EQ(hero({}).pixels(), blue.pixels());
    // Every frame of the animation draws.
    for (size_t frame = 1; frame < 4; ++frame)
        EXPECT_GT(count(hero({}, frame), kBody, bluish), 500) << "frame " << frame;
}

TEST_F(BuiltPackageTest, ListsTheAtlasPicturesAnAnimationNeeds) {
    std::vector<std::string> paths;
    ASSERT_TRUE(zrQoxAnimationPool::sharedAnimationPool().getImgPathFromAnimation(kHero, "move", {},
                                                                                  true, paths));
    EXPECT_EQ(paths.size(), 5u); // one atlas a part
    EXPECT_NE(
        std::find(paths.begin(), paths.end(), "gameResources/qox_animation/kitHero/bbody0.png"),
        paths.end());
}

} // namespace
