// What game code uses of the tile animations: the set lists, equipment texts, sample sprites and
// the image-baking loader that composes frames in software.
#include "KitTestSupport.h"
#include "engine/TextureCache.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WCharacter.h"
#include "spritekit/WIwcoManager.h"

#include <algorithm>

using namespace kittest;

namespace {

// Ends in a slash because set names are appended to it directly.
constexpr const char* kFolder = "gameResources/qox_animation/";

// A tile starts with WCO, chunk, x and y. Body "a" is chunk 0 at (0, 0), body "b" is chunk 1 at
// (5, 5), and hat "x" is chunk 0 at (10, -5) with z 1. The sizes and positions checked in the
// baking tests all follow from these numbers.
SetDef oneFrameSet() {
    SetDef s;
    s.wcos = {"parts"};
    s.frames = {{{"body", {{"a", {{0, 0, 0, 0}}}, {"b", {{0, 1, 5, 5}}}}},
                 {"hat", {{"x", {{0, 0, 10, -5, false, false, 0, 1}}}}}}};
    // The same frame three times: enough to check the count and the layout of cells without
    // drawing more frames.
    s.animations = {{"idle", {0, 0, 0}}};
    return s;
}

/// A WCO that carries its pictures: chunk 0 is a 10 x 10 red picture, chunk 1 a 4 x 4 blue one.
std::string wcoWithPictures() {
    // The two pictures differ in size and colour, so a test can tell which chunk was drawn.
    std::string red = png(10, 10, {255, 0, 0, 255}), blue = png(4, 4, {0, 0, 255, 255});
    Bytes b;
    // After the tag and the count, each chunk is x, y, width and height in 16 bits, then a 32-bit
    // picture index. The header is 3 + 4 + 2 * 12 = 31 bytes, which is the offset of the first
    // picture.
    b.raw("wco").i32(2).i16(0).i16(0).i16(10).i16(10).i32(0).i16(0).i16(0).i16(4).i16(4).i32(1);
    std::vector<size_t> offsets;
    for (const std::string& picture : {red, blue}) {
        // The offset must be noted before the record is written, as it points at the record's
        // 16-byte head (name, size, two zero fields) and not at the PNG data after it.
        offsets.push_back(b.s.size());
        b.name("png", 8).i32(int64_t(picture.size())).i16(0).i16(0).raw(picture);
    }
    // The offsets and then their count close the file, so a reader can begin at the last four
    // bytes and work back to the pictures.
    for (size_t o : offsets)
        b.i32(int64_t(o));
    b.i32(int64_t(offsets.size()));
    return b.s;
}

class ManagersTest : public KitTest {};

TEST_F(ManagersTest, EquipmentTextsBecomeAMap) {
    struct Case {
        const char* text;
        bool ok;
        const char* key;
        const char* value;
    };
    // Blanks around key and value are dropped, but those inside quotes stay. A missing closing
    // quote is accepted. An empty key or an empty unquoted value is refused, while a quoted empty
    // value counts as given.
    const Case cases[] = {
        {"weapon = sword1", true, "weapon", "sword1"},
        {"  wing=bat  ", true, "wing", "bat"},
        {"name=\"  \"", true, "name", "  "}, // quotes around blanks keep the blanks
        {"name=\"abc", true, "name", "abc"},
        {"name=\"\"", true, "name", ""},
        {"=x", false, "", ""},
        {"x=", false, "", ""},
        {"x =   ", false, "", ""},
        {"x", false, "", ""},
        {"   ", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        // Starting from "old" makes a call that returns true without filling both strings fail.
        // After a refusal their content is not checked.
        std::string key = "old", value = "old";
        EXPECT_EQ(WAnimationManagerQox::getKeyAndValue(c.text, key, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.text;
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    std::string key, value;
    EXPECT_FALSE(WAnimationManagerQox::getKeyAndValue(nullptr, key, value));
    // Of two entries with the same key the first is kept, so "axe" is dropped, and a text that
    // cannot be split is skipped without spoiling the rest.
    EXPECT_EQ(WAnimationManagerQox::TransToAnimationDesc(
                  {"weapon=sword1", "wing=bat", "weapon=axe", "nonsense"}),
              (zrQoxEquipMap{{"weapon", "sword1"}, {"wing", "bat"}}));
    std::string text = "pet";
    iAppendToA(text, 12);
    EXPECT_EQ(text, "pet12");
}

TEST_F(ManagersTest, LoadsTheShippedSetsAndMakesSampleSprites) {
    const auto& sets = WAnimationManager::battleSets();
    EXPECT_EQ(sets.size(), 51u);
    EXPECT_NE(std::find(sets.begin(), sets.end(), "teach3"), sets.end());
    // Both files must be there before the list is built. They go into the download directory,
    // which is searched before the package, so the test works on its own small sets.
    write("gameResources/qox_animation/teach3.iwco", writeIwco(oneFrameSet()));
    write("gameResources/qox_animation/monster2.iwco", writeIwco(oneFrameSet()));
    WAnimationManager::BuildIWcoManagerList();
    zrQoxAnimationPool& pool = zrQoxAnimationPool::sharedAnimationPool();
    uint32_t teach3 = 0, monster2 = 0;
    ASSERT_TRUE(pool.getIwcoKey("teach3", teach3));
    ASSERT_TRUE(pool.getIwcoKey("monster2", monster2));
    // A listed set whose file is not there is skipped; the others are loaded.
    for (std::string_view name : sets)
        EXPECT_EQ(pool.getIwcoByName(name) != nullptr,
                  IFileManager::IsFileExist(std::string(kFolder) + std::string(name) + ".iwco"))
            << name;
    WAnimationManager::BuildIWcoManagerListInLoading();
    uint32_t again = 0;
    pool.getIwcoKey("monster2", again);
    EXPECT_EQ(again, monster2); // not loaded twice

    // The sprite holds the animation under key 0, with the delay passed in, and stands on its
    // first frame.
    eng::Ptr<zrQoxSprite> sample =
        WAnimationManagerQox::GetSampleAnimation("teach3", "idle", 0.15f);
    ASSERT_TRUE(sample->getAnimation(0));
    EXPECT_FLOAT_EQ(sample->getAnimation(0)->delay(), 0.15f);
    ASSERT_TRUE(sample->currentKey());
    EXPECT_EQ(sample->currentKey()->frameIndex, 0u);
    EXPECT_TRUE(sample->isCurrentAnimationDone()); // shown, not played

    // A set or animation that is not there gives an empty sprite that is done at once.
    for (auto [set, name] : {std::pair{"absent", "idle"}, std::pair{"teach3", "absent"}}) {
        eng::Ptr<zrQoxSprite> empty = WAnimationManagerQox::GetSampleAnimation(set, name, 0.1f);
        ASSERT_TRUE(empty);
        // The caller still gets a sprite object, so a missing set shows in the status -1 and in
        // playRepeat returning false, not in a null pointer.
        EXPECT_EQ(empty->getAnimationStatus(), -1);
        EXPECT_TRUE(empty->isCurrentAnimationDone());
        EXPECT_FALSE(empty->playRepeat());
    }
    eng::Ptr<zrQoxSprite> figure = zrQoxSprite::node();
    EXPECT_FALSE(
        WAnimationManagerQox::addAnimationToCharater("teach3", "absent", figure, 1, {}, 0.1f));
    EXPECT_TRUE(
        WAnimationManagerQox::addAnimationToCharater("teach3", "idle", figure, 1, {}, 0.1f));
    // The same call a second time is refused, because the figure already has what the first one
    // added.
    EXPECT_FALSE(
        WAnimationManagerQox::addAnimationToCharater("teach3", "idle", figure, 1, {}, 0.1f));
}

class BakingTest : public KitTest {
protected:
    WIwcoManager manager;
    // The base SetUp comes first, since it makes the directory that write uses. The pictures go
    // into a folder named after the set, under the WCO name the set lists ("parts"). If loading
    // fails here, the test body is not run.
    void SetUp() override {
        KitTest::SetUp();
        write("gameResources/qox_animation/bake.iwco", writeIwco(oneFrameSet()));
        write("gameResources/qox_animation/bake/parts.wco", wcoWithPictures());
        ASSERT_TRUE(manager.initWithIwcoFile(kFolder, "bake"));
    }
    // Coordinates count from the top left of the baked picture, not from the figure's zero point;
    // subtract the picture's origin to convert.
    static eng::Color4B at(const WImage& image, int x, int y) {
        const uint8_t* p = &image.pixels()[(size_t(y) * image.width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(BakingTest, BakesAFrameFromTheEquipmentWorn) {
    const zrQoxIWCO_frame* frame = manager.GetIwco_frame(0);
    ASSERT_TRUE(frame);
    // With no equipment named, each part wears its first: body "a" covers (0, 0) to (10, 10), hat
    // "x" (10, -5) to (20, 5). Together they span 20 x 15 from (0, -5).
    std::unique_ptr<WImage> all = manager.GetFrameImage(*frame, {}, false, false);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->width(), 20);
    EXPECT_EQ(all->height(), 15);
    EXPECT_EQ(all->origin(), eng::Vec2(0, -5));
    EXPECT_EQ(at(*all, 2, 8), (eng::Color4B{255, 0, 0, 255}));  // body "a", first by name
    EXPECT_EQ(at(*all, 15, 2), (eng::Color4B{255, 0, 0, 255})); // the hat
    // Picture row 12 is figure row 12 - 5 = 7, below the hat's end at 5 and to the right of the
    // body, so nothing covers it.
    EXPECT_EQ(at(*all, 15, 12).a, 0);

    // With the last argument true, a part the map does not name is left out. The hat goes, and the
    // picture shrinks to the blue 4 x 4 chunk with its origin at (5, 5).
    std::unique_ptr<WImage> b = manager.GetFrameImage(*frame, {{"body", "b"}}, true, true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width(), 4);
    EXPECT_EQ(b->origin(), eng::Vec2(5, 5));
    EXPECT_EQ(at(*b, 1, 1), (eng::Color4B{0, 0, 255, 255}));
    // A name the part does not have wears its first equipment.
    EXPECT_EQ(manager.GetFrameImage(*frame, {{"body", "zzz"}}, false, true)->width(), 10);
    EXPECT_FALSE(manager.GetFrameImage(zrQoxIWCO_frame{}, {}, false, false));
    EXPECT_FALSE(manager.GetAnimation("absent"));
}

TEST_F(BakingTest, PacksAnAnimationIntoSheetsAPlayableNodeCanUse) {
    std::unique_ptr<WAnimationFrames> frames =
        manager.GetAnimationFrames("idle", {{"body", "a"}, {"hat", "x"}}, false, false);
    ASSERT_TRUE(frames);
    // The name joins the animation and the equipment worn. With the sheet number added, it is also
    // the texture's key in the cache, as "idle/a/x0" below shows.
    EXPECT_EQ(frames->name, "idle/a/x");
    ASSERT_EQ(frames->sheets.size(), 1u);
    EXPECT_EQ(frames->sheets[0].width(), 60); // one row of three cells
    EXPECT_EQ(frames->sheets[0].height(), 15);
    ASSERT_EQ(frames->frames.size(), 3u);
    EXPECT_EQ(frames->frames[2].rect, eng::Rect(40, 0, 20, 15));
    // The figure's zero line lies 5 rows below the top of a 15-row cell, which is 10 above the
    // bottom, hence 10 / 15.
    EXPECT_EQ(frames->frames[0].anchor, eng::Vec2(0, 10.0f / 15));

    eng::Ptr<WAnimationNode> node = WCharacter::AnimationWithWAnimationFrames(*frames, 0.1f);
    EXPECT_EQ(node->animation()->frames().size(), 3u);
    EXPECT_EQ(node->anchorPoint(), eng::Vec2(0, 10.0f / 15));
    EXPECT_TRUE(eng::TextureCache::instance().textureForKey("idle/a/x0"));

    // Frames that together need a cell wider than any texture are not packed.
    SetDef wide = oneFrameSet();
    // Frame 0 spans 0 to 20 and this one 4100 to 4110, so a cell holding both would be 4110 wide
    // although each picture is small.
    wide.frames.push_back({{"body", {{"a", {{0, 0, 4100, 0}}}}}});
    wide.animations = {{"idle", {0, 1}}};
    write("gameResources/qox_animation/wide.iwco", writeIwco(wide));
    // The new set names the same WCO but looks in its own folder, so the pictures are written
    // again.
    write("gameResources/qox_animation/wide/parts.wco", wcoWithPictures());
    WIwcoManager wideManager;
    ASSERT_TRUE(wideManager.initWithIwcoFile(kFolder, "wide"));
    EXPECT_FALSE(wideManager.GetAnimationFrames("idle", {}, false, false));
    EXPECT_FALSE(manager.GetAnimationFrames("absent", {}, false, false));
}

TEST_F(BakingTest, RefusesCutPictureFiles) {
    const std::string good = wcoWithPictures();
    WWco wco;
    ASSERT_TRUE(wco.initWithBytes("a.wco", std::vector<uint8_t>(good.begin(), good.end())));
    EXPECT_EQ(wco.imageCount(), 2u);
    // Valid indices are 0 and 1; index 2, equal to the count, gives null for pictures and tiles
    // alike.
    EXPECT_TRUE(wco.getResImg(1));
    EXPECT_FALSE(wco.getResImg(2));
    EXPECT_FALSE(wco.getWcoTile(2));
    // Tries each shorter length from 0 bytes to one less than the whole.
    for (size_t n = 0; n < good.size(); ++n) {
        WWco cut;
        // Loading may go either way, since a cut can end in bytes that pass for a trailer. Neither
        // result is asserted; the loop has to get through loading and decoding without crashing.
        if (cut.initWithBytes("a.wco", std::vector<uint8_t>(good.begin(), good.begin() + long(n))))
            for (int32_t i = 0; i < int32_t(cut.imageCount()); ++i)
                cut.getResImg(i); // whatever the trailer says, nothing is read outside
    }
}

} // namespace
