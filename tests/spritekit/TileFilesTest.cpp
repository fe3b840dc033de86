// The tile-animation files: the set file and its atlases read back, malformed files refused
// whole, and the atlases' textures kept while they have users.
#include "KitTestSupport.h"
#include "engine/TextureCache.h"
#include "spritekit/zrQoxIWCO.h"
#include "spritekit/zrQoxWCO.h"

using namespace kittest;

namespace {

// The closing slash matters: the set's name is joined straight on, which gives the folder
// "gameResources/qox_animation/hero" for the atlases.
constexpr const char* kFolder = "gameResources/qox_animation/";

// A small valid set: one atlas, one frame with three parts, and two animations that refer to
// frames by index. A tile lists atlas, chunk, x, y, vertical flip, horizontal flip, rotation and z
// order, so the sword is chunk 1 of atlas 0 at (4, -12), flipped vertically and turned by 90.
// Tests that need a malformed set change one thing in a fresh copy.
SetDef heroSet() {
    SetDef s;
    s.wcos = {"body"};
    s.frames = {
        {{"abcdefghijklmnop", {{"plain", {{0, 0, 0, -20, false, false, 0, 1}}}}},
         {"weapon",
          {{"none", {}},
           {"sword", {{0, 1, 4, -12, true, false, 90, 2}}},
           {"axe", {{0, 1, 4, -12, false, true, 0, 2}}}}},
         {"wing", {{"bare", {}}}}},
    };
    s.animations = {{"standby1", {0, 0}}, {"sixteen_letters", {0}}};
    return s;
}

class TileFilesTest : public KitTest {};

TEST_F(TileFilesTest, ReadsTheSetAsWrittenWithoutOpeningItsAtlases) {
    write("gameResources/qox_animation/hero.iwco", writeIwco(heroSet()));
    eng::Ptr<zrQoxIWCO> set = zrQoxIWCO::node(kFolder, "hero");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->wcos().size(), 1u);
    EXPECT_EQ(set->wcos()[0]->name(), "body");
    EXPECT_EQ(set->wcos()[0]->folder(), "gameResources/qox_animation/hero");
    // No atlas file is written in this test; the set knows its atlas by name and folder alone.
    EXPECT_EQ(set->wcos()[0]->state(), zrQoxWCO::kNeverLoaded);
    EXPECT_TRUE(set->wcos()[0]->flag());

    const zrQoxIWCO_frame* frame = set->frame(0);
    ASSERT_TRUE(frame);
    // A name that fills its whole field is read whole.
    ASSERT_TRUE(frame->find("abcdefghijklmnop"));
    EXPECT_EQ(frame->find("abcdefghijklmnop")->defaultEquip, "plain");
    // The default is the first equipment with a tile, in file order.
    EXPECT_EQ(frame->find("weapon")->defaultEquip, "sword");
    // The part does have an equipment, "bare", but without tiles it cannot be the default, so the
    // name stays empty.
    EXPECT_EQ(frame->find("wing")->defaultEquip, "");

    const zrQoxIWCO_equip* sword = frame->find("weapon")->find("sword");
    ASSERT_TRUE(sword);
    ASSERT_EQ(sword->tiles.size(), 1u);
    const zrQoxIWCO_tile& t = sword->tiles[0];
    EXPECT_EQ(t.chunkIndex, 1);
    EXPECT_EQ(t.x, 4);
    EXPECT_EQ(t.y, -12);
    EXPECT_TRUE(t.flipY); // the vertical flag comes first in the file
    EXPECT_FALSE(t.flipX);
    EXPECT_EQ(t.rotation, 90);
    EXPECT_EQ(t.zOrder, 2);
    // heroSet() gives no hit rectangles, so this one and its values come from the test support's
    // side.
    EXPECT_EQ(sword->hitRects.size(), 1u);
    EXPECT_EQ(sword->hitRects[0].values[4], 5);

    ASSERT_TRUE(set->animation("standby1"));
    EXPECT_EQ(set->animation("standby1")->frames.size(), 2u);
    EXPECT_TRUE(set->animation("sixteen_letters"));
    EXPECT_FALSE(set->animation("move"));
    EXPECT_FALSE(zrQoxIWCO::node(kFolder, "absent"));
}

TEST_F(TileFilesTest, RefusesMalformedSetFilesWhole) {
    // The undamaged bytes must be accepted first, or the refusals below would prove nothing.
    const std::string good = writeIwco(heroSet());
    {
        pq::KitStream s(std::vector<uint8_t>(good.begin(), good.end()));
        ASSERT_TRUE(zrQoxIWCO::fromStream(s, "x"));
    }
    // Every cut of the file.
    for (size_t n = 0; n < good.size(); ++n) {
        // The cuts run from an empty file to one that lacks just its last byte, so the reader may
        // not accept a set before it has read everything.
        pq::KitStream s(std::vector<uint8_t>(good.begin(), good.begin() + long(n)));
        EXPECT_FALSE(zrQoxIWCO::fromStream(s, "x")) << "cut at " << n;
    }
    // Writes the definition and reads it straight back from memory; true means that no set came
    // out of it.
    auto refused = [](SetDef def) {
        std::string bytes = writeIwco(def);
        pq::KitStream s(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return !zrQoxIWCO::fromStream(s, "x");
    };
    SetDef badAtlas = heroSet();
    badAtlas.frames[0][0].equips[0].tiles[0].wco = 1; // only one WCO
    EXPECT_TRUE(refused(badAtlas));
    SetDef negativeAtlas = heroSet();
    negativeAtlas.frames[0][0].equips[0].tiles[0].wco = -1;
    EXPECT_TRUE(refused(negativeAtlas));
    SetDef badFrame = heroSet();
    // The set has a single frame, so index 0 is valid and index 1 is the first one past the end.
    badFrame.animations[0].frames = {0, 1};
    EXPECT_TRUE(refused(badFrame));
    SetDef repeatedPart = heroSet();
    // Adding a vector's own element to it is allowed: push_back must work even if the vector has
    // to grow. The frame now holds "weapon" twice, and a lookup by name could not tell them apart.
    repeatedPart.frames[0].push_back(repeatedPart.frames[0][1]);
    EXPECT_TRUE(refused(repeatedPart));
    SetDef repeatedEquip = heroSet();
    // Here the name repeats one level down: "sword" appears twice within the same part.
    repeatedEquip.frames[0][1].equips.push_back(repeatedEquip.frames[0][1].equips[1]);
    EXPECT_TRUE(refused(repeatedEquip));
    SetDef repeatedAnimation = heroSet();
    repeatedAnimation.animations.push_back(repeatedAnimation.animations[0]);
    EXPECT_TRUE(refused(repeatedAnimation));

    // Counts that cannot fit the bytes left, and a wrong magic.
    Bytes hugeCount;
    // The file ends right after this count, so it has to be checked against the bytes left before
    // anything is sized by it.
    hugeCount.raw("iwco").i32(0x7FFFFFFF);
    Bytes negativeFrames;
    negativeFrames.raw("iwco").i32(0).i16(-1);
    Bytes hugeTiles;
    // The counts are believable down to equipment "e" of part "p"; only the last, 30000, has no
    // bytes behind it. This shows that the check also holds at the innermost level.
    hugeTiles.raw("iwco").i32(0).i16(1).i16(1).name("p", 16).i16(1).name("e", 16).i16(0).i16(30000);
    // The last entry is the good file with its magic in capitals, so the comparison must respect
    // case.
    for (const std::string& bytes :
         {hugeCount.s, negativeFrames.s, hugeTiles.s, "IWCO" + good.substr(4)}) {
        pq::KitStream s(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_FALSE(zrQoxIWCO::fromStream(s, "x"));
    }
}

// A chunk is given as x, y, width, height and texture index in pixels, and read back as fractions
// of its texture. In the 40 x 20 picture, chunk 1 starts at u = 10 / 40 = 0.25 and is 0.25 wide
// and 10 / 20 = 0.5 high.
TEST_F(TileFilesTest, ReadsTheAtlasThroughItsTrailerAndRefusesBadOnes) {
    write("gameResources/qox_animation/hero/body0.png", png(40, 20, {255, 0, 0, 255}));
    write("gameResources/qox_animation/hero/body.wco",
          writeWco({{0, 0, 10, 20, 0}, {10, 0, 10, 10, 0}}, {"png"}, 5));
    eng::Ptr<zrQoxWCO> wco = zrQoxWCO::create("gameResources/qox_animation/hero", "body", false);
    ASSERT_TRUE(wco->loadWCO());
    EXPECT_EQ(wco->state(), zrQoxWCO::kLoaded);
    ASSERT_EQ(wco->chunks().size(), 2u);
    EXPECT_FLOAT_EQ(wco->chunks()[1].u, 10.0f / 40);
    EXPECT_FLOAT_EQ(wco->chunks()[1].uWidth, 10.0f / 40);
    EXPECT_FLOAT_EQ(wco->chunks()[1].vHeight, 10.0f / 20);
    ASSERT_EQ(wco->texturePaths().size(), 1u);
    // The path is built from the folder, the atlas name, the texture's index and the extension in
    // the file's table.
    EXPECT_EQ(wco->texturePaths()[0], "gameResources/qox_animation/hero/body0.png");
    EXPECT_TRUE(wco->texture(0));
    // With two chunks, 2 is the first index past the end; both this and a negative index give
    // null.
    EXPECT_FALSE(wco->chunk(2));
    EXPECT_FALSE(wco->chunk(-1));
    wco->unLoadWCO();

    const std::string good = writeWco({{0, 0, 10, 20, 0}}, {"png"});
    std::vector<std::string> bad = {
        writeWco({{0, 0, 10, 20, 1}}, {"png"}),  // texture index past the table
        writeWco({{0, 0, 10, 20, -1}}, {"png"}), // negative texture index
        good.substr(0, good.size() - 1),         // cut trailer
        "WCO" + good.substr(3),                  // magic
    };
    Bytes tableOutside;
    // The whole file is 3 + 3 * 4 = 15 bytes long, so a table at position 5000 would lie far
    // outside it.
    tableOutside.raw("wco").i32(0).i32(5000).i32(1);
    Bytes hugeChunks;
    // Claims 100000 chunks, again in a file of 15 bytes.
    hugeChunks.raw("wco").i32(100000).i32(11).i32(0);
    bad.push_back(tableOutside.s);
    bad.push_back(hugeChunks.s);
    for (size_t i = 0; i < bad.size(); ++i) {
        pq::KitStream s(std::vector<uint8_t>(bad[i].begin(), bad[i].end()));
        EXPECT_FALSE(zrQoxWCO::parse(s)) << "case " << i;
    }
    // The same bad bytes now go through a file and loadWCO(): a failed load must leave the state
    // and the count as they were, so that no unLoadWCO() is owed for it.
    write("gameResources/qox_animation/hero/bad.wco", bad[0]);
    eng::Ptr<zrQoxWCO> refused = zrQoxWCO::create("gameResources/qox_animation/hero", "bad", false);
    EXPECT_FALSE(refused->loadWCO());
    EXPECT_EQ(refused->state(), zrQoxWCO::kNeverLoaded);
    EXPECT_EQ(refused->refCount(), 1); // no user counted
}

TEST_F(TileFilesTest, TexturesStayWhileTheAtlasHasUsers) {
    write("gameResources/qox_animation/hero/body0.png", png(20, 20, {0, 255, 0, 255}));
    // The second texture is missing: its tiles are skipped, the atlas still loads.
    write("gameResources/qox_animation/hero/body.wco",
          writeWco({{0, 0, 10, 10, 0}, {0, 0, 5, 5, 1}}, {"png", "png"}));
    eng::Ptr<zrQoxWCO> wco = zrQoxWCO::create("gameResources/qox_animation/hero", "body", false);
    wco->unLoadWCO(); // nothing happens before the first load
    EXPECT_EQ(wco->state(), zrQoxWCO::kNeverLoaded);
    ASSERT_TRUE(wco->loadWCO());
    ASSERT_TRUE(wco->loadWCO());
    // The count starts at 1 for the object itself and rises by one with each successful load, so
    // two loads make 3.
    EXPECT_EQ(wco->refCount(), 3);
    EXPECT_TRUE(wco->texture(0));
    EXPECT_FALSE(wco->texture(1));
    EXPECT_EQ(wco->chunks()[1].uWidth, 0); // no texture to measure against

    // One user is left after this, 3 - 1 = 2, so the texture has to stay.
    wco->unLoadWCO();
    EXPECT_TRUE(wco->texture(0));
    // The last user goes and the count is back at 1. The textures are dropped, but the state
    // becomes kReleased, not kNeverLoaded, because the chunks and paths are kept for a later load.
    wco->unLoadWCO();
    EXPECT_EQ(wco->state(), zrQoxWCO::kReleased);
    EXPECT_FALSE(wco->texture(0));
    EXPECT_EQ(wco->refCount(), 1);

    ASSERT_TRUE(wco->loadWCO()); // again from the remembered paths; the chunks stayed
    EXPECT_TRUE(wco->texture(0));
    EXPECT_EQ(wco->chunks().size(), 2u);
    // Balances the third load, so the atlas ends the test without users.
    wco->unLoadWCO();
}

} // namespace
