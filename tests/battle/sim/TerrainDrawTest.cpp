// A built map drawn by the engine, before and after blasts: the cut reaches the screen. The
// frame after the blasts is kept as battle-terrain.png in the build folder, to be looked at
// (battle-terrain-stencil.png for the stencil terrain).
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBPixelSpriteStencil.h"
#include "battle/sim/WMap.h"
#include "engine/FileSource.h"
#include "spritekit/WImage.h"

#include "../../engine/EngineFixture.h"

#include <cstring>
#include <filesystem>

namespace {

constexpr float kScale = 0.48f; // 2000 x 1000 into the 960 x 640 window
// At this scale the map is 480 high, so lifting it by 80 leaves the same 80 rows of window free
// above it. The screen lambda below has to add the same lift, or the sampled pixels would miss the
// craters.
constexpr float kLift = 80;

// Points the engine at the packaged assets for the length of one test. The assets are found from
// the running binary's own folder through /proc, so the working directory does not matter, but the
// build layout does: package/assets must sit beside the binary's folder. The file source is
// replaced after the base set-up and dropped after the base tear-down.
class TerrainDraw : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(
            (bin.parent_path() / "package" / "assets").string()));
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::setFiles(nullptr);
    }
    // Runs one turn of the main loop before reading back, so the picture holds whatever was
    // changed in the scene since the last call.
    eng::Image shoot() {
        director.mainLoop();
        return director.renderer().readPixels();
    }
    std::filesystem::path bin;
};

TEST_F(TerrainDraw, CratersShowOnScreen) {
    useGL();
    if (!director.renderer().drawing()) GTEST_SKIP() << "no headless GL";
    std::optional<WMap> map = WMap::GetMapFromResource("meadow");
    ASSERT_TRUE(map);
    eng::Ptr<eng::Scene> scene = stage();
    // The backdrop has the map's own background colour and is opaque. Where a blast cuts right
    // through the ground this exact colour must appear, which the checks at the end of the test
    // rely on.
    const eng::Color4B sky{map->bgColour[0], map->bgColour[1], map->bgColour[2], 255};
    eng::Ptr<eng::Sprite> back = eng::Sprite::createWithTexture(solid(960, 640, sky).get());
    back->setAnchorPoint({0, 0});
    scene->addChild(back.get());
    eng::Ptr<eng::Node> field = eng::Node::create();
    field->setScale(kScale);
    field->setPosition(0, kLift);
    scene->addChild(field.get());
    std::vector<eng::Ptr<WBPixelSprite>> pieces;
    for (const WMap::PIXELIMG& image : map->pixelImages) {
        eng::Ptr<WBPixelSprite> piece =
            WBPixelSprite::create(image.path, {image.size.x, image.size.y});
        ASSERT_TRUE(piece);
        piece->setPosition(image.pos.x, image.pos.y);
        piece->setBreakable(image.isBreakable);
        field->addChild(piece.get());
        pieces.push_back(piece);
    }
    std::unique_ptr<WImage> burn;
    std::unique_ptr<CraterMask> mask;
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon42b.png", burn, mask);
    ASSERT_TRUE(burn && mask);

    // Blasts 40 px under three spawn points, where there is ground.
    auto screen = [](b2Vec2 p) {
        // Follows a map point through the field's scale and lift, then flips it, because picture
        // rows count from the top: (1000, 500) gives column 480 and row 640 - (80 + 240) = 320.
        return std::pair<int, int>(int(p.x * kScale), int(640 - (kLift + p.y * kScale)));
    };
    std::vector<b2Vec2> blasts;
    // Uses points 0, 2 and 4, so the map must have at least five spawn points.
    for (size_t i : {0u, 2u, 4u})
        blasts.push_back(b2Vec2(map->points[i].x, map->points[i].y - 40));
    eng::Image before = shoot();
    for (const b2Vec2& at : blasts)
        for (eng::Ptr<WBPixelSprite>& piece : pieces) {
            // The picture and mask are lent as raw pointers and stay owned by the unique_ptrs
            // above. They are set before the cut that uses them, and the same map point goes to
            // all pieces, whichever of them covers it.
            piece->setBreakCircleImage(burn.get(), mask.get());
            piece->drawBreaken(at.x, at.y);
        }
    eng::Image after = shoot();
    after.savePng((bin.parent_path() / "battle-terrain.png").string());

    // Pieces draw only the tiles that show something; the same textures drawn whole give the
    // very same pixels, craters included.
    for (eng::Ptr<WBPixelSprite>& piece : pieces) {
        // The sprite shares the piece's texture, so it carries the craters too. Its anchor at (0,
        // 0) lays the texture's corner on the piece's position, and the piece itself is hidden so
        // that it cannot cover a difference.
        eng::Ptr<eng::Sprite> whole = eng::Sprite::createWithTexture(piece->texture());
        whole->setAnchorPoint({0, 0});
        whole->setPosition(piece->position());
        piece->setVisible(false);
        field->addChild(whole.get());
    }
    eng::Image drawnWhole = shoot();
    ASSERT_EQ(drawnWhole.width(), after.width());
    size_t differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += std::memcmp(after.pixel(x, y), drawnWhole.pixel(x, y), 4) != 0;
    EXPECT_EQ(differing, 0u);

    for (const b2Vec2& at : blasts) {
        auto [x, y] = screen(at);
        const uint8_t* was = before.pixel(x, y);
        const uint8_t* now = after.pixel(x, y);
        // Without this check the crater checks below would also pass at a spot that had been bare
        // sky all along.
        EXPECT_FALSE(was[0] == sky.r && was[1] == sky.g && was[2] == sky.b) << "ground before";
        EXPECT_NEAR(now[0], sky.r, 2);
        EXPECT_NEAR(now[1], sky.g, 2);
        EXPECT_NEAR(now[2], sky.b, 2);
    }
}

// Needs no GL and no skip, because it reads the renderer's quad count instead of pixels. The piece
// is 300 x 200 with zero alpha throughout.
TEST_F(TerrainDraw, AClearPieceCostsNoQuads) {
    eng::Ptr<eng::Scene> scene = stage();
    WImage clear;
    ASSERT_TRUE(clear.initWithBuf32(std::vector<uint8_t>(300 * 200 * 4, 0), 300, 200));
    eng::Ptr<WBPixelSprite> piece = WBPixelSprite::createWithPicture(clear);
    ASSERT_TRUE(piece);
    scene->addChild(piece.get());
    director.mainLoop();
    EXPECT_EQ(director.renderer().frameStats().quads, 0);
}

TEST_F(TerrainDraw, TheStencilTerrainShowsItsCutsThroughItsOwnByteMap) {
    useGL();
    if (!director.renderer().drawing()) GTEST_SKIP() << "no headless GL";
    WMap map;
    map.pixelSize = b2Vec2(1000, 600);
    WMap::PIXELIMG floor;
    floor.path = "gameResources/battle/map/meadow_floor.png";
    floor.size = b2Vec2(1000, 100);
    map.pixelImages.push_back(floor);
    eng::Ptr<eng::Scene> scene = stage();
    const eng::Color4B sky{20, 40, 200, 255};
    eng::Ptr<eng::Sprite> back = eng::Sprite::createWithTexture(solid(960, 640, sky).get());
    back->setAnchorPoint({0, 0});
    scene->addChild(back.get());
    eng::Ptr<WBPixelSpriteStencil> terrain = WBPixelSpriteStencil::create(map);
    ASSERT_TRUE(terrain);
    scene->addChild(terrain.get());
    const WBPixelByte& cells = terrain->byteMap();
    // Looks the point up in the terrain's byte map, converting it to a column and row first, so
    // the cut can be checked in the collision data as well as on screen.
    auto solidAt = [&](float x, float y) {
        const b2Vec2 c = cells.toMap(b2Vec2(x, y));
        return cells.cell(int(c.x), int(c.y)) != WBPixelByte::kEmpty;
    };
    // The first point will be cut and the second, 400 px to its left, is the control. Both must
    // start as ground or the later checks would prove nothing.
    ASSERT_TRUE(solidAt(500, 80));
    ASSERT_TRUE(solidAt(100, 50));

    std::unique_ptr<WImage> burn;
    std::unique_ptr<CraterMask> mask;
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon42b.png", burn, mask);
    ASSERT_TRUE(burn && mask);
    terrain->setBreakCircleImage(burn.get(), mask.get());
    const eng::Image before = shoot();
    // The floor is 100 high, so y = 80 lies inside it and y = 400 far above. The miss returns
    // false and must leave no mark, hence a count of 1.
    EXPECT_TRUE(terrain->drawBreaken(500, 80));
    EXPECT_FALSE(terrain->drawBreaken(500, 400)) << "a cut in the sky";
    EXPECT_EQ(terrain->markCount(), 1u);
    EXPECT_FALSE(solidAt(500, 80));
    const eng::Image after = shoot();
    after.savePng((bin.parent_path() / "battle-terrain-stencil.png").string());

    // Screen rows grow downwards from the window's top.
    const uint8_t* crater = after.pixel(500, 640 - 80);
    EXPECT_NEAR(crater[0], sky.r, 2);
    EXPECT_NEAR(crater[1], sky.g, 2);
    EXPECT_NEAR(crater[2], sky.b, 2);
    const uint8_t* was = before.pixel(500, 640 - 80);
    // Fails just when red and blue are both within 2 of the sky, which would mean there was no
    // ground to cut.
    EXPECT_FALSE(std::abs(was[2] - sky.b) <= 2 && std::abs(was[0] - sky.r) <= 2) << "ground";
    const uint8_t* groundBefore = before.pixel(100, 640 - 50);
    const uint8_t* groundAfter = after.pixel(100, 640 - 50);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(groundBefore[k], groundAfter[k]) << "untouched ground stays";
}

} // namespace
