// The animation pool and the tile sprite: equipment descriptions, tile corners and frame boxes,
// building and playing animations, and what the sprite draws on the headless context.
#include "KitTestSupport.h"
#include "engine/Scene.h"
#include "spritekit/zrQoxSetHold.h"
#include "spritekit/zrQoxSprite.h"

#include <cmath>

using namespace kittest;

namespace {

// The set's name is put straight after the final slash: "tiles" is read from
// gameResources/qox_animation/tiles.iwco.
constexpr const char* kFolder = "gameResources/qox_animation/";
// Compared exactly with the drawn pixels, so full and zero channels are used. Black is what the
// stage shows where nothing is drawn.
constexpr eng::Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

/// A 40 x 20 atlas: red on the left half, blue on the right.
std::string atlasPicture() {
    eng::Image image(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Bytes in the order red, green, blue, alpha. Green is not written and keeps the value
            // of a new image; the exact comparisons with red and blue need it to be 0.
            uint8_t* p = image.pixel(x, y);
            p[0] = x < 20 ? 255 : 0, p[2] = x < 20 ? 0 : 255, p[3] = 255;
        }
    auto bytes = image.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

/// Set "tiles": a red body (z 1) and a blue weapon worn over it (sword, z 2) or under it
/// (shield, z 0), 10 pixels to the right; frame 1 lifts the body by 10.
SetDef tilesSet() {
    // Frames list parts, parts list equipment and equipment lists tiles. The order counts: the
    // first equipment of a part is its default, so "plain" and "sword" are worn when nothing is
    // named.
    SetDef s;
    s.wcos = {"atlas"};
    // A tile starts with atlas, chunk, x and y, and y counts downwards: a 20 pixel chunk at y -20
    // stands on the origin and reaches up to 20, while at -30 it covers 10 to 30. The last number
    // of the weapon tiles is z. "broken" names chunk 7, while the atlas has chunks 0 and 1.
    auto frame = [](int bodyY) {
        return FrameDef{
            {"body", {{"plain", {{0, 0, 0, bodyY}}}, {"broken", {{0, 7, 0, -20}}}}},
            {"weapon",
             {{"sword", {{0, 1, 10, -20, false, false, 0, 2}}},
              {"shield", {{0, 1, 10, -20, false, false, 0, -1}}}}},
        };
    };
    s.frames = {frame(-20), frame(-30)};
    // "empty" has a name but no frames, for the checks on animations that exist and show nothing.
    s.animations = {{"standby1", {0, 1}}, {"empty", {}}};
    return s;
}

class AnimationPoolTest : public KitTest {
protected:
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    void SetUp() override {
        KitTest::SetUp();
        // The files must be there before loadIWCO() reads the set. The atlas lies in a folder with
        // the set's name: chunk 0 is the red half from x 0, chunk 1 the blue half from x 20. Both
        // are cut from picture 0, hence the file name atlas0.png.
        write("gameResources/qox_animation/tiles.iwco", writeIwco(tilesSet()));
        write("gameResources/qox_animation/tiles/atlas.wco",
              writeWco({{0, 0, 20, 20, 0}, {20, 0, 20, 20, 0}}, {"png"}));
        write("gameResources/qox_animation/tiles/atlas0.png", atlasPicture());
        ASSERT_TRUE(pool.loadIWCO(kFolder, "tiles"));
    }
    // Builds a sprite that shows "standby1" in slot 1, wearing the given parts. With defaults set,
    // parts the map leaves out wear their first equipment; without it they are not drawn.
    eng::Ptr<zrQoxSprite> wearing(const zrQoxEquipMap& map, bool defaults = true) {
        eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
        eng::Ptr<zrQoxAnimation> a = pool.animation("tiles", "standby1", map, defaults);
        // An expectation and not an assertion, because googletest's fatal assertions can be used
        // only in functions that return void.
        EXPECT_TRUE(a);
        sprite->addAnimationToDict(1, a);
        // Works only after the slot is filled: setAnimation() answers false for an id without an
        // animation.
        sprite->setAnimation(1);
        return sprite;
    }
};

TEST_F(AnimationPoolTest, EqualMapsShareOneDescription) {
    const zrQoxIWCO_frame& frame = *pool.getIwcoByName("tiles")->frame(0);
    uint32_t defaults = pool.getFrameEuipDesKey(frame, {}, true);
    ASSERT_TRUE(pool.description(defaults));
    EXPECT_EQ(*pool.description(defaults), (zrQoxEquipMap{{"body", "plain"}, {"weapon", "sword"}}));
    // The same pairs again, whether given or filled in, and a part the frame lacks left out.
    EXPECT_EQ(pool.getFrameEuipDesKey(frame, {{"weapon", "sword"}, {"wing", "bat"}}, true),
              defaults);
    // The given weapon replaces the default one, while the body is still filled in.
    uint32_t shield = pool.getFrameEuipDesKey(frame, {{"weapon", "shield"}}, true);
    EXPECT_NE(shield, defaults);
    uint32_t bare = pool.getFrameEuipDesKey(frame, {}, false);
    EXPECT_TRUE(pool.description(bare)->empty());
    uint32_t one = pool.getFrameEuipDesKey(frame, {{"weapon", "shield"}}, false);
    // Without defaults the map is kept as given, so even "wing", which the frame lacks, makes
    // another description. With defaults the same pair was dropped above.
    uint32_t two = pool.getFrameEuipDesKey(frame, {{"weapon", "shield"}, {"wing", "bat"}}, false);
    EXPECT_NE(one, shield);
    EXPECT_NE(two, one);
    uint32_t found = 0;
    // Looks the description up by its pairs alone, with no frame to filter or fill them.
    EXPECT_TRUE(pool.getEuipDesKey({{"weapon", "shield"}}, found));
    EXPECT_EQ(found, one);
}

TEST_F(AnimationPoolTest, TileCornersTurnAndMirrorAboutTheTileCentre) {
    zrQoxIWCO_tile t;
    // A 10 x 20 chunk at the origin covers x 0 to 10 and y -20 to 0, with its centre at (5, -10).
    // After a quarter turn it is 20 wide and 10 high about that centre: x -5 to 15, y -15 to -5.
    t.rotation = 90;
    zrQoxRegion2D r = zrQoxAnimationPool::GetTileRegion2D(t, 10, 20);
    for (eng::Vec2 p : {r.topLeft, r.topRight, r.bottomLeft, r.bottomRight}) {
        EXPECT_GE(p.x, -5.001f);
        EXPECT_LE(p.x, 15.001f);
        EXPECT_GE(p.y, -15.001f);
        EXPECT_LE(p.y, -5.001f + 0.002f);
    }
    // Clockwise on screen: the top-left corner goes to the right.
    EXPECT_NEAR(r.topLeft.x, 15, 1e-3);
    // The corner starts 5 left of the centre and 10 above it; turned clockwise it is 10 right and
    // 5 above, which is (15, -5).
    EXPECT_NEAR(r.topLeft.y, -5, 1e-3);

    zrQoxIWCO_tile flipped;
    // At x 3 the chunk spans 3 to 13; y -4 puts its top at 4 and its bottom at -16. Mirroring
    // swaps the left and right corners and leaves the heights alone.
    flipped.x = 3;
    flipped.y = -4;
    flipped.flipX = true;
    r = zrQoxAnimationPool::GetTileRegion2D(flipped, 10, 20);
    EXPECT_NEAR(r.topLeft.x, 13, 1e-4); // the left edge shows the chunk's right side
    EXPECT_NEAR(r.topLeft.y, -16 + 20, 1e-4);
    EXPECT_NEAR(r.bottomRight.x, 3, 1e-4);
    EXPECT_NEAR(r.bottomRight.y, -16, 1e-4);
}

TEST_F(AnimationPoolTest, FrameBoxesAndTheAnimationsOrigin) {
    uint32_t setId = 0;
    ASSERT_TRUE(pool.getIwcoKey("tiles", setId));
    eng::Ptr<zrQoxAnimation> a = pool.animation("tiles", "standby1", {}, true);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->frameCount(), 2u);
    // The union of the worn tiles: body x 0 to 20, sword x 10 to 30, both y 0 to 20.
    EXPECT_EQ(pool.getFrameRect(a->key(0)), eng::Rect(0, 0, 30, 20));
    // The lifted body covers y 10 to 30 while the sword stays at 0 to 20, so the box grows to 30
    // high.
    EXPECT_EQ(pool.getFrameRect(a->key(1)), eng::Rect(0, 0, 30, 30));
    // The box of the whole animation encloses the boxes of its frames.
    EXPECT_EQ(a->boxSize(), eng::Size(30, 30));
    EXPECT_EQ(a->getForkOffset(), eng::Vec2(0, 0));
    // The delay used when the caller gives none; the frame counts of the playing test rest on it.
    EXPECT_FLOAT_EQ(a->delay(), 0.2f);
    // Frame 0 alone is 20 high, yet it carries the size of the whole animation, so that both
    // frames are placed in the same box.
    EXPECT_EQ(a->animation()->frames()[0]->originalSize(), eng::Size(30, 30));

    // Tiles that cannot be measured (chunk 7 is not in the atlas) give the zero box, and so
    // does a description that wears nothing; unknown keys too.
    uint32_t broken = pool.getFrameEuipDesKey(*pool.getIwcoByName("tiles")->frame(0),
                                              {{"body", "broken"}}, false);
    EXPECT_EQ(pool.getFrameRect({setId, 0, broken}), eng::Rect());
    // 999 is an id that no description has at this point.
    EXPECT_EQ(pool.getFrameRect({setId, 0, 999}), eng::Rect());
    EXPECT_EQ(pool.getFrameRect({setId + 1, 0, broken}), eng::Rect());

    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    sprite->addAnimationToDict(0, pool.animation("tiles", "standby1", {{"body", "broken"}}, false));
    ASSERT_TRUE(sprite->setAnimation(0));
    EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0, 0)); // an empty box, not 0 / 0
    sprite->addAnimationToDict(2, pool.animation("tiles", "empty", {}, true));
    // Choosing an animation without frames succeeds, but there is no current key then: code that
    // reads currentKey() must check for null.
    ASSERT_TRUE(sprite->setAnimation(2));
    EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(sprite->currentKey(), nullptr);

    // An unknown animation and an unknown set both give a null pointer.
    EXPECT_FALSE(pool.animation("tiles", "absent", {}, true));
    EXPECT_FALSE(pool.animation("absent", "standby1", {}, true));
}

TEST_F(AnimationPoolTest, AtlasesAreHeldWhileAnAnimationLives) {
    // A plain pointer into the set, good while the set stays loaded. Loading the set has not
    // loaded its pictures yet; the first animation does that.
    zrQoxWCO* atlas = pool.getIwcoByName("tiles")->wco(0);
    EXPECT_EQ(atlas->state(), zrQoxWCO::kNeverLoaded);
    {
        eng::Ptr<zrQoxAnimation> a = pool.animation("tiles", "standby1", {}, true);
        EXPECT_EQ(atlas->state(), zrQoxWCO::kLoaded);
        // The animation adds to the count; the one reference left after it has gone belongs to the
        // loaded set.
        EXPECT_GT(atlas->refCount(), 1);
        EXPECT_TRUE(atlas->texture(0));
    }
    EXPECT_EQ(atlas->refCount(), 1);
    // Not the same as never loaded: the picture was there and has been dropped.
    EXPECT_EQ(atlas->state(), zrQoxWCO::kReleased);
    EXPECT_FALSE(atlas->texture(0));

    std::vector<std::string> paths;
    ASSERT_TRUE(pool.getImgPathFromAnimation("tiles", "standby1", {}, true, paths));
    EXPECT_EQ(paths, std::vector<std::string>{"gameResources/qox_animation/tiles/atlas0.png"});
    // Cached by set, animation and flag only.
    paths.clear();
    // The unknown equipment "x" has no effect, since the answer of the first call for this set,
    // animation and flag is given again.
    ASSERT_TRUE(pool.getImgPathFromAnimation("tiles", "standby1", {{"weapon", "x"}}, true, paths));
    EXPECT_EQ(paths.size(), 1u);
    EXPECT_FALSE(pool.getImgPathFromAnimation("tiles", "absent", {}, true, paths));
}

TEST_F(AnimationPoolTest, AHeldSetKeepsItsPicturesWhenItsLastAnimationLeaves) {
    // An emote shown once a turn must not decode its atlas again each turn.
    zrQoxWCO* atlas = pool.getIwcoByName("tiles")->wco(0);
    {
        // Holding the set loads its atlases at once, before an animation asks for them.
        zrQoxSetHold hold("tiles");
        EXPECT_EQ(hold.atlasCount(), pool.getIwcoByName("tiles")->wcos().size());
        EXPECT_EQ(atlas->state(), zrQoxWCO::kLoaded);
        // Kept to compare addresses: the same texture object later means that the picture was not
        // decoded again.
        const eng::Texture* picture = atlas->texture(0);
        ASSERT_TRUE(picture);
        for (int turn = 0; turn < 2; ++turn) {
            // Built and dropped within each round. Without the hold, its end would release the
            // atlas, as the test above shows.
            eng::Ptr<zrQoxAnimation> a = pool.animation("tiles", "standby1", {}, true);
            EXPECT_EQ(atlas->texture(0), picture) << turn;
        }
        EXPECT_EQ(atlas->state(), zrQoxWCO::kLoaded);
        EXPECT_EQ(atlas->texture(0), picture);
        // The hold passes to the new object, and the atlas must be released once that one ends.
        // Both end with this block, so the moved-from one must let go of nothing.
        zrQoxSetHold moved = std::move(hold);
        EXPECT_EQ(atlas->state(), zrQoxWCO::kLoaded);
    }
    EXPECT_EQ(atlas->state(), zrQoxWCO::kReleased);
    // An unknown set is no error: the hold is simply empty.
    EXPECT_EQ(zrQoxSetHold("absent").atlasCount(), 0u);
}

TEST_F(AnimationPoolTest, TheSpritesTableAndPlaying) {
    eng::Ptr<zrQoxSprite> sprite = wearing({});
    eng::Ptr<eng::Scene> scene = stage();
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getAnimationStatus(), 1);
    // Slot 1 is taken, so the second animation is refused and the first one stays, as its 2 frames
    // show next.
    EXPECT_FALSE(sprite->addAnimationToDict(1, pool.animation("tiles", "empty", {}, true)));
    EXPECT_EQ(sprite->getMaxFrameNumWithAnimationName(1), 2u);
    EXPECT_EQ(sprite->getMaxFrameNumWithAnimationName(5), 0u);
    EXPECT_TRUE(sprite->isCurrentAnimationDone()); // nothing runs

    // Making the current animation current again does not go back to its first frame.
    ASSERT_TRUE(sprite->setDisplayFrameWithAnimationName(1, 1));
    // Frames count from 0, so 2 is past the end of a two-frame animation. The refused call leaves
    // frame 1 on show.
    EXPECT_FALSE(sprite->setDisplayFrameWithAnimationName(1, 2));
    EXPECT_TRUE(sprite->setAnimation(1));
    EXPECT_EQ(sprite->currentKey()->frameIndex, 1u);
    EXPECT_FALSE(sprite->setAnimation(7));

    ASSERT_TRUE(sprite->playOnce());
    EXPECT_FALSE(sprite->isCurrentAnimationDone());
    // One round takes 0.4 s, which is 24 frames; 30 leave some room.
    frames(30); // 2 frames of 0.2 s at 60 frames a second
    EXPECT_TRUE(sprite->isCurrentAnimationDone());
    EXPECT_EQ(sprite->currentKey()->frameIndex, 1u); // the frame shown when it started

    bool called = false;
    // Two rounds take 0.8 s, or 48 frames: after 20 the callback must not have come, after 60 it
    // must.
    ASSERT_TRUE(sprite->playByTimesWithCallBack(2, [&] { called = true; }));
    frames(20);
    EXPECT_FALSE(called);
    frames(40);
    EXPECT_TRUE(called);

    ASSERT_TRUE(sprite->playRepeat());
    // More than four rounds, so a repeat that ended by itself would show here.
    frames(100);
    EXPECT_FALSE(sprite->isCurrentAnimationDone());
    sprite->stopPlay();
    EXPECT_TRUE(sprite->isCurrentAnimationDone());

    ASSERT_TRUE(sprite->playRepeat());
    // Removing the animation that is playing also stops it and leaves the sprite without a current
    // one, -1. Playing is refused from then on.
    sprite->deleteAnimationFromDict(1);
    EXPECT_EQ(sprite->getAnimationStatus(), -1);
    EXPECT_TRUE(sprite->isCurrentAnimationDone());
    EXPECT_FALSE(sprite->playOnce());
    EXPECT_FALSE(sprite->playRepeat());
}

class TileDrawTest : public AnimationPoolTest {
protected:
    eng::Ptr<eng::Scene> scene;
    void SetUp() override {
        // The base writes and loads the set first; the GL context comes next, and the stage after
        // it.
        AnimationPoolTest::SetUp();
        useGL();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        AnimationPoolTest::TearDown();
    }
    // Draws one sprite alone, its origin at (200, 200). The body then covers x 200 to 220 and the
    // weapon 210 to 230, both y 200 to 220. A temporary Ptr in the call keeps the sprite alive
    // until the picture has been taken.
    eng::Image shotOf(zrQoxSprite* sprite) {
        // Sprites of earlier pictures would otherwise be drawn along with this one.
        scene->removeAllChildren();
        sprite->setPosition(200, 200);
        scene->addChild(sprite);
        return shoot();
    }
};

TEST_F(TileDrawTest, DrawsTheWornEquipmentInZOrder) {
    eng::Image sword = shotOf(wearing({{"weapon", "sword"}}));
    ASSERT_FALSE(sword.empty());
    // The points across: 205 is body alone, 215 is where both lie, 225 is weapon alone and 235 is
    // past both. Height 225 is above the figure.
    EXPECT_EQ(pixelAt(sword, 205, 210), kRed);
    EXPECT_EQ(pixelAt(sword, 215, 210), kBlue); // z 2 over the body
    EXPECT_EQ(pixelAt(sword, 225, 210), kBlue);
    EXPECT_EQ(pixelAt(sword, 235, 210), kBlack);
    EXPECT_EQ(pixelAt(sword, 205, 225), kBlack);

    eng::Image shield = shotOf(wearing({{"weapon", "shield"}}));
    EXPECT_EQ(pixelAt(shield, 215, 210), kRed); // z -1 under the body
    EXPECT_EQ(pixelAt(shield, 225, 210), kBlue);

    // Only the given parts: no body.
    eng::Image bare = shotOf(wearing({{"weapon", "sword"}}, false));
    EXPECT_EQ(pixelAt(bare, 205, 210), kBlack);
    EXPECT_EQ(pixelAt(bare, 215, 210), kBlue);
}

TEST_F(TileDrawTest, FlipsMirrorAboutTheOriginAndColourTints) {
    eng::Ptr<zrQoxSprite> sprite = wearing({});
    sprite->setFlipX(true);
    eng::Image flipped = shotOf(sprite);
    // Mirrored about x 200 the body covers 180 to 200 and the weapon 170 to 190, so 175 is weapon
    // alone and the old place at 205 is empty.
    EXPECT_EQ(pixelAt(flipped, 195, 210), kRed);
    EXPECT_EQ(pixelAt(flipped, 175, 210), kBlue);
    EXPECT_EQ(pixelAt(flipped, 205, 210), kBlack);

    sprite->setFlipX(false);
    // Moves the tiles within the sprite: the body now covers x 250 to 270 and the weapon 260 to
    // 280, though the sprite still stands at 200.
    sprite->translate(50, 0);
    sprite->setColor({0, 255, 255});
    eng::Image tinted = shotOf(sprite);
    EXPECT_EQ(pixelAt(tinted, 205, 210), kBlack);
    EXPECT_EQ(pixelAt(tinted, 255, 210), kBlack); // red times cyan
    EXPECT_EQ(pixelAt(tinted, 275, 210), kBlue);  // blue stays

    // The offset is set, not added: (0, 0) brings the body back to 205 after the 50 above.
    sprite->translate(0, 0);
    sprite->setColor({255, 255, 255});
    sprite->setOpacity(128);
    eng::Image faded = shotOf(sprite);
    eng::Color4B half = pixelAt(faded, 205, 210);
    // Half-covering red over black: 255 x 128 / 255 = 128, with 2 to spare for rounding.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.b, 0);
}

TEST_F(TileDrawTest, AnAnimationWhoseAtlasIsMissingDrawsNothing) {
    write("gameResources/qox_animation/bare.iwco", writeIwco(tilesSet()));
    ASSERT_TRUE(pool.loadIWCO(kFolder, "bare"));
    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    eng::Ptr<zrQoxAnimation> a = pool.animation("bare", "standby1", {}, true);
    ASSERT_TRUE(a); // built all the same
    // The sizes of the chunks come from the atlas, so without it no tile can be measured.
    EXPECT_EQ(pool.getFrameRect(a->key(0)), eng::Rect());
    sprite->addAnimationToDict(0, a);
    sprite->setAnimation(0);
    EXPECT_EQ(pixelAt(shotOf(sprite), 205, 210), kBlack);
}

TEST_F(TileDrawTest, ManyDescriptionsNeverAliasOneAnother) {
    // Past 4,095 descriptions a packed 12-bit id would wrap onto an early one (here: wearing
    // nothing); the frame key keeps the whole id.
    const zrQoxIWCO_frame& frame = *pool.getIwcoByName("tiles")->frame(0);
    // Each number makes a new map and so a new description. "nothing" is no part of the frame, but
    // without defaults it is kept.
    for (int i = 0; i < 4100; ++i)
        pool.getFrameEuipDesKey(frame, {{"nothing", std::to_string(i)}}, false);
    eng::Ptr<zrQoxSprite> sprite = wearing({{"weapon", "sword"}});
    // Makes sure that the loop went past the limit; otherwise the colours below would prove
    // little.
    EXPECT_GT(sprite->currentKey()->descId, 4096u);
    eng::Image shot = shotOf(sprite);
    EXPECT_EQ(pixelAt(shot, 205, 210), kRed);
    EXPECT_EQ(pixelAt(shot, 225, 210), kBlue);
}

TEST_F(TileDrawTest, AnUnloadedSetDrawsNothing) {
    // The same sprite is drawn again after the set has been unloaded and then reloaded, so it goes
    // on holding frame keys with the old set id.
    eng::Ptr<zrQoxSprite> sprite = wearing({});
    EXPECT_EQ(pixelAt(shotOf(sprite), 205, 210), kRed);
    ASSERT_TRUE(pool.unLoadIWCO("tiles"));
    // The second call finds nothing to unload.
    EXPECT_FALSE(pool.unLoadIWCO("tiles"));
    EXPECT_EQ(pixelAt(shotOf(sprite), 205, 210), kBlack);
    // Loading the set again takes a new id: the old frames stay dark.
    ASSERT_TRUE(pool.loadIWCO(kFolder, "tiles"));
    EXPECT_EQ(pixelAt(shotOf(sprite), 205, 210), kBlack);
    // A sprite built now gets keys with the new id, so the reloaded set itself does draw.
    EXPECT_EQ(pixelAt(shotOf(wearing({})), 205, 210), kRed);
}

} // namespace
