// Craters in the byte map and in a piece's picture, and the byte map built from pieces.
#include "ByteMapCells.h"
#include "battle/sim/WBMemoryImage.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WMemoryPixelByte.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A 3 x 3 plus sign, one byte a cell.
CraterMask plusMask() {
    CraterMask mask;
    mask.width = mask.height = 3;
    mask.bytes = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    return mask;
}

std::string rows(const WBPixelByte& map) {
    std::string out;
    for (int r = 0; r < map.height(); ++r) {
        for (int c = 0; c < map.width(); ++c)
            out += char('0' + map.cell(c, r));
        out += '\n';
    }
    return out;
}

TEST(Crater, ByteMapTable) {
    const CraterMask mask = plusMask();
    const WImage burn(3, 3);
    struct Case {
        const char* what;
        float x, y;
        bool cuts;
        const char* after;
    };
    const Case cases[] = {
        // Centre (2, 3): top-left column int(2 - 1) = 1, row int((5 - 3) - 1) = 1.
        {"inside", 2, 3, true, "11111\n11011\n10001\n11021\n11111\n"},
        // Corner (0, 5): top-left (-1, -1); only the plus cells (0,0), (1,0), (0,1) are inside.
        {"partly outside", 0, 5, true, "00111\n01111\n11111\n11121\n11111\n"},
        // (9, 9) lies well off the map: nothing is cut.
        {"misses the map", 9, 9, false, "11111\n11111\n11111\n11121\n11111\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WBPixelByte map = bytemaps::fromRows("11111 11111 11111 11121 11111");
        map.setBreakCircleImage(&burn, &mask);
        EXPECT_EQ(map.drawBreaken(c.x, c.y, 40), c.cuts);
        EXPECT_EQ(rows(map), c.after);
    }
}

TEST(Crater, UnbreakableCellsAndMissingPairsStay) {
    const CraterMask mask = plusMask();
    const WImage burn(3, 3), wrongSize(4, 3);
    WBPixelByte map = bytemaps::fromRows("222 212 222");
    map.setBreakCircleImage(&burn, &mask);
    EXPECT_TRUE(map.drawBreaken(1.5f, 1.5f));
    EXPECT_EQ(rows(map), "222\n202\n222\n");

    const uint64_t before = map.digest();
    map.setBreakCircleImage(nullptr, &mask);
    EXPECT_FALSE(map.drawBreaken(1.5f, 1.5f));
    map.setBreakCircleImage(&wrongSize, &mask);
    EXPECT_FALSE(map.drawBreaken(1.5f, 1.5f));
    EXPECT_EQ(map.digest(), before);
}

TEST(Crater, ARoundCraterClearsTheBreakableCellsOfItsDisc) {
    // Map point (2.5, 2.5) is battlefield (2.5, 2.5) on this 5 x 5 map; radius 1 takes the
    // centre cell and its four side neighbours, never the 2.
    WBPixelByte map = bytemaps::fromRows("11111 11211 11111 11111 11111");
    EXPECT_TRUE(map.drawRoundBreaken(2.5f, 2.5f, 1));
    EXPECT_EQ(rows(map), "11111\n11211\n10001\n11011\n11111\n");
    // A disc over the corner cuts only what is inside; one beside the map or a bad point cuts
    // nothing.
    EXPECT_TRUE(map.drawRoundBreaken(0, 5, 2));
    EXPECT_EQ(rows(map), "00111\n01211\n10001\n11011\n11111\n");
    const uint64_t before = map.digest();
    EXPECT_FALSE(map.drawRoundBreaken(-10, 2, 3));
    EXPECT_FALSE(map.drawRoundBreaken(NAN, 2, 3));
    EXPECT_FALSE(map.drawRoundBreaken(2, 2, -1));
    EXPECT_EQ(map.digest(), before);
}

TEST(Crater, PictureMaskSelectsByColour) {
    CraterMask mask;
    mask.width = 2, mask.height = 1, mask.bytesPerCell = 4;
    mask.bytes = {0, 0, 0, 255, 0, 9, 0, 0}; // black opaque keeps, any colour cuts
    const WImage burn(2, 1);
    WBPixelByte map = bytemaps::fromRows("11");
    map.setBreakCircleImage(&burn, &mask);
    EXPECT_TRUE(map.drawBreaken(1, 0.5f));
    EXPECT_EQ(rows(map), "10\n");
}

TEST(Crater, DigestFollowsTheCells) {
    const CraterMask mask = plusMask();
    const WImage burn(3, 3);
    WBPixelByte a = bytemaps::fromRows("11111 11111 11111 11121 11111");
    WBPixelByte b = bytemaps::fromRows("11111 11111 11111 11121 11111");
    EXPECT_EQ(a.digest(), b.digest());
    a.setBreakCircleImage(&burn, &mask);
    a.drawBreaken(2, 3);
    EXPECT_NE(a.digest(), b.digest());
}

// Two pieces: A at (10, 5), 4 x 3, breakable with a pixel file; B at (12, 0), 4 x 2,
// unbreakable, from its picture. Origin (10, 0), 6 x 8 cells; A's top row is 8 - 5 - 3 = 0,
// B's is 8 - 0 - 2 = 6, from column 2.
TEST(Crater, ByteMapFromPieces) {
    WMemoryPixelByte fileA;
    ASSERT_TRUE(fileA.init({1, 0, 2, 1, 1, 1, 1, 0, 0, 1, 2, 1}, 4, 3));
    std::vector<uint8_t> pictureB(4 * 2 * 4, 0);
    for (int i : {0, 1, 2, 5, 6})
        pictureB[i * 4 + 3] = 255; // opaque pixels
    WBTerrainPiece pieces[2];
    pieces[0].position = {10, 5};
    pieces[0].width = 4, pieces[0].height = 3;
    pieces[0].pixelFile = &fileA;
    pieces[1].position = {12, 0};
    pieces[1].width = 4, pieces[1].height = 2;
    pieces[1].breakable = false;
    pieces[1].picture = pictureB.data();
    pieces[1].pictureWidth = 4, pieces[1].pictureHeight = 2;

    WBPixelByte map;
    map.init(pieces);
    EXPECT_EQ(map.originX(), 10);
    EXPECT_EQ(map.originY(), 0);
    ASSERT_EQ(map.width(), 6);
    ASSERT_EQ(map.height(), 8);
    EXPECT_EQ(rows(map), "102100\n111000\n012100\n000000\n000000\n000000\n002220\n000220\n");

    // On an unbreakable piece the file's 1s become 2s.
    pieces[0].breakable = false;
    map.init(pieces);
    EXPECT_EQ(rows(map).substr(0, 7), "202200\n");

    // A 16-bit picture: a pixel counts where its alpha nibble (the low one) is not 0.
    const std::vector<uint16_t> picture16 = {0x000F, 0xFFF0, 0x0001, 0, 0, 0, 0, 0x1231};
    pieces[1].picture = reinterpret_cast<const uint8_t*>(picture16.data());
    pieces[1].picture16Bit = true;
    map.init(pieces);
    EXPECT_EQ(rows(map).substr(6 * 7), "002020\n000002\n");

    // A pixel file smaller than its piece is not trusted: the picture decides (none here).
    WMemoryPixelByte small;
    ASSERT_TRUE(small.init({1, 1}, 2, 1));
    pieces[0].pixelFile = &small;
    map.init(pieces);
    EXPECT_EQ(rows(map).substr(0, 7), "000000\n");
}

TEST(Crater, PictureCutAndBurnTint) {
    // 3 x 1 opaque grey picture with a transparent middle... and a burn that tints.
    WImage picture;
    picture.initWithBuf32({100, 100, 100, 255, 100, 100, 100, 0, 100, 100, 100, 255}, 3, 1);
    CraterMask mask;
    mask.width = 3, mask.height = 1;
    mask.bytes = {1, 0, 0};
    WImage burn;
    burn.initWithBuf32({0, 0, 0, 0, 0, 0, 0, 255, 200, 0, 0, 128}, 3, 1);

    WBMemoryImage image(picture, false);
    WBPixelRect touched = image.cutCrater(0, 0, mask, burn);
    EXPECT_EQ(touched.w, 3);
    const std::vector<uint8_t>& p = image.pixels32();
    // Cut: all zero. Transparent under burn: untouched. Tinted: (100 * 127 + 128 * 200) >> 8 = 149
    // and (100 * 127) >> 8 = 49; alpha stays.
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 8),
              std::vector<uint8_t>({0, 0, 0, 0, 100, 100, 100, 0}));
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 8, p.end()),
              std::vector<uint8_t>({149, 49, 49, 255}));

    // The 16-bit form: k = 128 >> 4 = 8, m = 8; red (8 * 12 + 8 * 6) >> 4 = 9, others 3.
    WBMemoryImage image16(picture, true);
    image16.cutCrater(0, 0, mask, burn);
    EXPECT_EQ(image16.pixels16()[0], 0);
    EXPECT_EQ(image16.pixels16()[1], 0x6660);
    EXPECT_EQ(image16.pixels16()[2], 0x933F);
}

} // namespace
