// The map, terrain pixel and crater file readers, over files made here the way the resource
// builder makes them.
#include "TerrainFileWriter.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WMap.h"
#include "core/BuildSettings.h"
#include "core/zrQoxCryptFileData.h"
#include "engine/FileSource.h"
#include "engine/Image.h"
#include "net/Scrambler.h"
#include "spritekit/WImage.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Filled by the log sink below and shared by the whole file, so a test that reads it has to clear
// it first. Info messages are kept as well as real warnings.
std::vector<std::string> gWarnings;
void keepWarnings(pq::LogLevel level, std::string_view, std::string_view text) {
    if (level >= pq::LogLevel::Info) gWarnings.emplace_back(text);
}

std::vector<uint8_t> mapFile(std::string_view xml) {
    return TerrainFileWriter::mapFile(xml, pq::scramblerKey());
}

// The tests of bad files edit this text by searching for exact pieces of it, spaces included.
// Changing an attribute here means changing those searches too.
const char* kGoodMap =
    R"(<map r="10" g="20" b="300" pixelWidth="2000" pixelHeight="1000" name="x" )"
    R"(bgWidth="1136" bgHeight="720" midWidth="1600" midHeight="800">)"
    R"(<pixel_img img="a.png" x="0" y="60" break_type="0" break_data="a.pix" w="1000" h="940"/>)"
    R"(<background_img img="far.png" x="0" y="0"/>)"
    R"(<pixel_img img="floor.png" x="0" y="0" break_type="1"/>)"
    R"(<pixel_img img="b.png" x="1000" y="60" break_type="2"/>)"
    R"(<mid_img img="mid.png" x="-20" y="12abc"/>)"
    R"(<point x="300" y="700"/><point x="1700" y="650"/></map>)";

TEST(TerrainFiles, MapFileIsRead) {
    std::optional<WMap> map = WMap::parse(mapFile(kGoodMap));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->bgParallax, 4);
    EXPECT_EQ(map->midParallax, 2);
    EXPECT_EQ(map->pixelSize.x, 2000);
    // The colour is kept in a byte, so 300 wraps to 300 - 256 = 44 and is not refused.
    EXPECT_EQ(map->bgColour[2], uint8_t(300));
    ASSERT_EQ(map->bgImages.size(), 1u);
    // The XML names bare files; the reader puts the map folder in front.
    EXPECT_EQ(map->bgImages[0].path, "gameResources/battle/map/far.png");
    ASSERT_EQ(map->midImages.size(), 1u);
    EXPECT_EQ(map->midImages[0].pos.y, 12); // leading digits only
    ASSERT_EQ(map->pixelImages.size(), 3u);
    // The three kinds of picture are mixed in the XML, but each list keeps document order, so this
    // is the first pixel_img.
    const WMap::PIXELIMG& a = map->pixelImages[0];
    EXPECT_EQ(a.pixelFile, "gameResources/battle/map/a.pix");
    EXPECT_TRUE(a.isBreakable);
    EXPECT_EQ(a.size.x, 1000);
    EXPECT_EQ(a.size.y, 940);
    // Without "break_data": no pixel file, size (0, 0); only break type 1 is unbreakable.
    EXPECT_EQ(map->pixelImages[1].pixelFile, "");
    EXPECT_EQ(map->pixelImages[1].size.x, 0);
    EXPECT_FALSE(map->pixelImages[1].isBreakable);
    EXPECT_TRUE(map->pixelImages[2].isBreakable);
    ASSERT_EQ(map->points.size(), 2u);
    EXPECT_EQ(map->points[1].y, 650);
}

// The list starts with one picture already in it, which must still be first afterwards: the call
// adds to the map and does not replace its contents.
TEST(TerrainFiles, AMapBuiltInCodeAppendsItsPlainRecords) {
    WMap map;
    map.bgImages.push_back({"kept.png", b2Vec2(0, 0)});
    WMap::BGIMG_STRUCT far;
    std::strcpy(far.path, "far.png");
    far.x = 3;
    // A path that fills its whole field is cut at the field's end, not read past it.
    WMap::BGIMG_STRUCT mid;
    std::memset(mid.path, 'm', sizeof mid.path);
    // The first piece never sets breakType and is expected to be breakable, so the record's
    // default must be something other than 1.
    WMap::PIXELIMG_STRUCT pieces[2];
    std::strcpy(pieces[0].path, "ground.png");
    std::strcpy(pieces[0].pixelFile, "ground.pix");
    pieces[0].w = 600;
    pieces[0].h = 200;
    std::strcpy(pieces[1].path, "rock.png");
    pieces[1].breakType = 1;
    pieces[1].w = 50; // no pixel file: the picture keeps its size
    WMap::initMapWithData(map, std::span(&far, 1), std::span(&mid, 1), pieces);
    ASSERT_EQ(map.bgImages.size(), 2u);
    EXPECT_EQ(map.bgImages[1].path, "far.png");
    EXPECT_EQ(map.bgImages[1].pos.x, 3);
    ASSERT_EQ(map.midImages.size(), 1u);
    // The field was filled without a terminating zero, so the expected path is as long as the
    // field itself.
    EXPECT_EQ(map.midImages[0].path, std::string(WMap::kPlainPathSize, 'm'));
    ASSERT_EQ(map.pixelImages.size(), 2u);
    EXPECT_EQ(map.pixelImages[0].pixelFile, "ground.pix");
    EXPECT_TRUE(map.pixelImages[0].isBreakable);
    EXPECT_EQ(map.pixelImages[0].size.x, 600);
    EXPECT_FALSE(map.pixelImages[1].isBreakable);
    EXPECT_EQ(map.pixelImages[1].size.x, 0);
}

// Each case but the one holding nothing but the magic spoils the good map in a single place, so a
// refusal can be put down to that change.
TEST(TerrainFiles, BadMapFilesAreRefused) {
    // Both helpers act on the first match. If the text is not found, find gives npos and erase or
    // replace throws, so a search that no longer matches the good map cannot pass unnoticed.
    auto without = [](std::string_view cut) {
        std::string xml = kGoodMap;
        xml.erase(xml.find(cut), cut.size());
        return mapFile(xml);
    };
    auto replaced = [](std::string_view from, std::string_view to) {
        std::string xml = kGoodMap;
        xml.replace(xml.find(from), from.size(), to);
        return mapFile(xml);
    };
    // The magic is not scrambled, so its first byte can be changed directly in the finished file.
    // A capital letter is enough for a refusal.
    std::vector<uint8_t> wrongMagic = mapFile(kGoodMap);
    wrongMagic[0] = 'J';
    // The value "q" is refused although the good map's "12abc" is accepted, because it has no
    // leading digits at all. The NUL case gives its length, 10, by hand: eight characters of
    // attribute, the NUL and a space. Without the length the literal would end at the NUL and the
    // case would test nothing.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"wrong magic", wrongMagic},
        {"magic only", std::vector<uint8_t>(WMap::kMagic.begin(), WMap::kMagic.end())},
        {"broken document", mapFile("<map r=\"1\"")},
        {"map attribute missing", without(R"( pixelHeight="1000")")},
        {"point without y", without(R"( y="650")")},
        {"piece without break_type", without(R"( break_type="2")")},
        {"pixel file without h", without(R"( h="940")")},
        {"picture leaves the folder", replaced("far.png", "../../far.png")},
        {"absolute picture", replaced("mid.png", "/etc/mid.png")},
        {"number out of range", replaced("x=\"300\"", "x=\"99999999999\"")},
        {"not a number", replaced("x=\"300\"", "x=\"q\"")},
        // Malformed UTF-8 never reaches the XML parser, which can read past a cut sequence.
        {"stray continuation byte", replaced("name=\"x\"", "name=\"x\x80\"")},
        {"overlong sequence", replaced("name=\"x\"", "name=\"\xC0\xAF\"")},
        {"sequence cut by the quote", replaced("name=\"x\"", "name=\"\xF0\x9F\"")},
        {"NUL inside", replaced("name=\"x\"", std::string_view("name=\"x\"\0 ", 10))},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(WMap::parse(bytes));
    }
    EXPECT_FALSE(WMap::GetMapFromResource("../secret"));
}

// An element of lead bytes without their continuations, on which the parser read past the end
// of its copy of the text (comparing an entity beyond it); the fuzzer's corpus keeps it too.
TEST(TerrainFiles, TheCutSequenceThatOverranTheParserIsRefused) {
    std::ifstream in(PQ_SOURCE_DIR "/tests/fuzz/corpus/terrain_files/cut_utf8_map",
                     std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 1u);
    // The first byte picks the reader to run and is not part of the map file, so it is checked
    // here and left out of the copy below.
    ASSERT_EQ(bytes[0] % 3, 0) << "the fuzzer's selector of the map reader";
    std::vector<uint8_t> file(bytes.begin() + 1, bytes.end());
    // Shows that the sample still unscrambles to XML with the present key. If the key or the
    // magic's length changed, the file would be refused for that reason and the final check would
    // pass without reaching the cut sequence.
    std::vector<uint8_t> plain =
        pq::unscramble(std::span(file).subspan(WMap::kMagic.size()), pq::scramblerKey());
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.front(), '<') << "a map file around an XML text";
    EXPECT_FALSE(WMap::parse(file));
}

TEST(TerrainFiles, PixelFiles) {
    gWarnings.clear();
    // The length of a good file is logged at Info, so a higher threshold would keep that message
    // from the sink and the first log check would fail. The sink is taken out again before the
    // checks.
    pq::setLogThreshold(pq::LogLevel::Info);
    pq::setLogSink(keepWarnings);
    const std::vector<uint8_t> cells = {0, 1, 2, 1, 1, 2};
    std::optional<WMemoryPixelByte> read = BattleUtil::parsePixelFile(
        TerrainFileWriter::pixelFile(3, 2, cells, pq::scramblerKey()), "good.pix");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    // Cells are stored row by row: column 2 of row 0 is index 2, and column 0 of row 1 is index 3.
    EXPECT_EQ(read->getPxiel(2, 0), 2);
    EXPECT_EQ(read->getPxiel(0, 1), 1);

    // Sizes that promise more cells than there are, a wrong magic, short and broken files.
    std::vector<uint8_t> big = TerrainFileWriter::pack(
        TerrainFileWriter::cellsFile("jovpixel", 30, 20, cells), pq::scramblerKey());
    std::vector<uint8_t> magic = TerrainFileWriter::pack(
        TerrainFileWriter::cellsFile("jovpixxl", 3, 2, cells), pq::scramblerKey());
    // Scrambled but never deflated, so it gets through the unscrambling and fails at the
    // inflation.
    std::vector<uint8_t> notZlib = pq::scramble(cells, pq::scramblerKey());
    const std::pair<const char*, std::vector<uint8_t>> bad[] = {
        {"more cells promised", big}, {"wrong magic", magic}, {"one byte", {7}}, {"empty", {}},
        {"not zlib", notZlib},
    };
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(BattleUtil::parsePixelFile(bytes, "bad.pix"));
    }
    pq::setLogSink(nullptr);
    ASSERT_FALSE(gWarnings.empty());
    // The length is that of the inflated data: 8 bytes of magic, 8 of sizes and 6 cells make 22.
    // The second message comes from the first bad case, whose header lies about its size but whose
    // data is just as long.
    EXPECT_EQ(gWarnings[0], "good file length : 22 file : good.pix");
    EXPECT_EQ(gWarnings[1], "bad file length : 22 file : bad.pix");
}

TEST(TerrainFiles, InflationIsBounded) {
    // A small file that would inflate past the limit is refused, not swallowed.
    std::vector<uint8_t> huge(BattleUtil::kMaxInflated + 64, 0);
    std::memcpy(huge.data(), "jovpixel", 8);
    std::vector<uint8_t> file = TerrainFileWriter::pack(huge, pq::scramblerKey());
    // Confirms that the packed input is tiny, under a hundredth of its content. A limit on the
    // file's own size would let it through, so the bound has to hold while inflating.
    EXPECT_LT(file.size(), huge.size() / 100);
    EXPECT_FALSE(BattleUtil::parsePixelFile(file, "bomb.pix"));
}

// Gives the reader a resource tree of its own in the temporary folder. The process id in the name
// keeps test runs at the same time apart. The tear-down moves the file source elsewhere before it
// deletes the folder.
class CraterPairs : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("pq-crater-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "gameResources/battle/explode");
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(dir_.string()));
    }
    void TearDown() override {
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>("."));
        std::filesystem::remove_all(dir_);
    }
    // Takes a name relative to the temporary folder. The stream does not create folders, so files
    // can go just where the set-up has made them.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    std::filesystem::path dir_;
};

TEST_F(CraterPairs, MaskBesideItsBurnPicture) {
    const std::string burn = "gameResources/battle/explode/weapon1b.png";
    EXPECT_EQ(BattleUtil::craterPath(burn), "gameResources/battle/explode/weapon1b.cle");
    // The dot here belongs to a folder, not to an extension, so the ending is added instead of
    // replacing anything.
    EXPECT_EQ(BattleUtil::craterPath("a.b/c"), "a.b/c.cle");

    // A 1 x 1 picture stands in the output so that being left alone can be told from being
    // emptied. The outputs carry over from step to step, so the order of the steps matters.
    std::unique_ptr<WImage> outBurn = std::make_unique<WImage>(1, 1);
    std::unique_ptr<CraterMask> outMask;
    // No crater file: both outputs stay as they were.
    BattleUtil::getCircleImg(burn, outBurn, outMask);
    EXPECT_TRUE(outBurn);
    EXPECT_FALSE(outMask);

    // A crater file but no burn picture: both are emptied.
    write("gameResources/battle/explode/weapon1b.cle",
          TerrainFileWriter::craterFile(4, 2, std::vector<uint8_t>{1, 1, 0, 1, 0, 1, 1, 1},
                                        pq::scramblerKey()));
    BattleUtil::getCircleImg(burn, outBurn, outMask);
    EXPECT_FALSE(outBurn);
    EXPECT_FALSE(outMask);

    // A plain burn picture is refused like a missing one.
    eng::Image picture(8, 8);
    const std::vector<uint8_t> png = picture.encodePng();
    write("gameResources/battle/explode/weapon1b.png", png);
    // The step before emptied this output, so it is filled again; otherwise finding it empty would
    // show nothing.
    outBurn = std::make_unique<WImage>(1, 1);
    BattleUtil::getCircleImg(burn, outBurn, outMask);
    EXPECT_FALSE(outBurn);
    EXPECT_FALSE(outMask);

    // With a scrambled burn picture of another size, it is scaled to the mask's.
    write("gameResources/battle/explode/weapon1b.png",
          zrQoxCryptFileData::scramble(png, "weapon1b.png", pq::buildSettings().imagePayloadOrder));
    // The same PNG bytes as before are now scrambled, with the bare file name passed in and not
    // the path, and this time the pair loads.
    BattleUtil::getCircleImg(burn, outBurn, outMask);
    ASSERT_TRUE(outBurn && outMask);
    EXPECT_EQ(outMask->width, 4);
    EXPECT_EQ(outMask->height, 2);
    // The mask is read row by row, four cells to a row: (2, 0) is cell 2, a 0; (3, 0) is cell 3, a
    // 1; and (0, 1) is cell 4, a 0.
    EXPECT_FALSE(outMask->selects(2, 0));
    EXPECT_TRUE(outMask->selects(3, 0));
    EXPECT_FALSE(outMask->selects(0, 1));
    // The burn picture was 8 x 8; the mask's 4 x 2 wins.
    EXPECT_EQ(outBurn->width(), 4);
    EXPECT_EQ(outBurn->height(), 2);
}

} // namespace

namespace {

// Writes a pack as the reader expects it: 8 bytes left at zero, the number of entries, then for
// each entry a two-byte name length, the name, a four-byte body length and the body. The body's
// halves are swapped, the second one first.
std::vector<uint8_t> packOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<uint8_t> out(8, 0);
    // High byte first, the opposite of the sizes in the pixel and crater files.
    auto u32 = [&out](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(uint8_t(v >> s));
    };
    u32(uint32_t(entries.size()));
    for (const auto& [name, body] : entries) {
        out.push_back(uint8_t(name.size() >> 8));
        out.push_back(uint8_t(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        u32(uint32_t(body.size()));
        // With an odd length the second half is the longer one: "abcde" splits at 2 and is stored
        // as "cdeab".
        const size_t half = body.size() / 2;
        out.insert(out.end(), body.begin() + long(half), body.end());
        out.insert(out.end(), body.begin(), body.begin() + long(half));
    }
    return out;
}

TEST(TerrainFiles, PacksKeepToPlainNames) {
    std::optional<std::vector<WMap::PackEntry>> entries =
        WMap::parsePack(packOf({{"a.png", "abcde"}, {"b.pix", ""}}));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    // Getting "abcde" back shows that the reader undoes the swap. An entry with an empty body is
    // valid and is kept.
    EXPECT_EQ(std::string((*entries)[0].bytes.begin(), (*entries)[0].bytes.end()), "abcde");
    EXPECT_TRUE((*entries)[1].bytes.empty());

    // A name has to be a plain file name: parent folders, absolute paths, either kind of slash and
    // an empty name all make the whole pack fail, not just that entry.
    for (const char* name : {"../a.png", "/etc/x", "a/b", "..", "", "a\\b"})
        EXPECT_FALSE(WMap::parsePack(packOf({{name, "x"}}))) << name;
    std::vector<uint8_t> cut = packOf({{"a.png", "abcde"}});
    // The entry still claims five bytes of body but four are left.
    cut.pop_back();
    EXPECT_FALSE(WMap::parsePack(cut));
    std::vector<uint8_t> greedy = packOf({});
    // The count fills bytes 8 to 11, so this is its lowest byte: the pack now claims 200 entries
    // and ends right there.
    greedy[11] = 200; // promises entries it does not hold
    EXPECT_FALSE(WMap::parsePack(greedy));
    EXPECT_FALSE(WMap::extractMapPack("../../x"));
}

} // namespace
