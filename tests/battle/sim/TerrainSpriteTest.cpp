// Terrain pieces as drawn: cuts into the picture, the texture updates and the once-a-frame
// first upload.
#include "battle/sim/WBPixelSprite.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>

namespace {

// An opaque 8 x 4 picture of one colour.
WImage opaque(int w = 8, int h = 4) {
    WImage picture(w, h);
    for (size_t i = 0; i < picture.pixels().size(); i += 4) {
        picture.pixels()[i] = 90;
        picture.pixels()[i + 3] = 255;
    }
    return picture;
}

CraterMask square(int side) {
    CraterMask mask;
    mask.width = mask.height = side;
    mask.bytes.assign(size_t(side) * side, 1);
    return mask;
}

TEST(TerrainSprite, CutsWhereTheMaskOverlaps) {
    eng::Ptr<WBPixelSprite> piece = WBPixelSprite::createWithPicture(opaque());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->contentSize().width, 8);
    piece->setPosition(100, 50);
    const CraterMask mask = square(4);
    const WImage burn(4, 4);
    piece->setBreakCircleImage(&burn, &mask);

    // Not breakable yet: nothing changes.
    EXPECT_FALSE(piece->drawBreaken(102, 52));
    piece->setBreakable(true);
    // Centred on the piece's left edge: mask columns start at int(0 - 2) = -2, so only its
    // right half, columns 0 and 1, is cut; the top row is int((54 - 52) - 2) = 0.
    EXPECT_TRUE(piece->drawBreaken(100, 52));
    const std::vector<uint8_t>& p = piece->getImg()->pixels32();
    auto alpha = [&](int x, int y) { return p[(size_t(y) * 8 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(1, 3), 0);
    EXPECT_EQ(alpha(2, 0), 255);
    // A crater far away misses it.
    EXPECT_FALSE(piece->drawBreaken(300, 52));

    // The cut reaches the texture's copy at the next send, and only then.
    eng::Texture* texture = piece->texture();
    ASSERT_TRUE(texture && texture->cpuImage());
    EXPECT_EQ(texture->cpuImage()->pixel(0, 0)[3], 255);
    EXPECT_TRUE(piece->isDirty());
    piece->UpdateImgToTexture();
    EXPECT_FALSE(piece->isDirty());
    EXPECT_EQ(texture->cpuImage()->pixel(0, 0)[3], 0);
    EXPECT_EQ(texture->cpuImage()->pixel(2, 0)[3], 255);
}

TEST(TerrainSprite, ByteMapViewOfThePiece) {
    eng::Ptr<WBPixelSprite> piece = WBPixelSprite::createWithPicture(opaque());
    piece->setPosition(10, 20);
    piece->setBreakable(true);
    WBTerrainPiece view = piece->terrainPiece(nullptr);
    WBPixelByte map;
    map.init(std::span(&view, 1));
    EXPECT_EQ(map.originX(), 10);
    EXPECT_EQ(map.width(), 8);
    EXPECT_EQ(map.height(), 4);
    EXPECT_EQ(map.cell(7, 3), WBPixelByte::kBreakable);
}

TEST(TerrainSprite, OneFirstUploadAFrame) {
    eng::Ptr<WBPixelSprite> a = WBPixelSprite::createWithPicture(opaque());
    eng::Ptr<WBPixelSprite> b = WBPixelSprite::createWithPicture(opaque());
    bool flag = false; // cleared at the start of each frame
    a->drawStep(flag);
    b->drawStep(flag);
    EXPECT_EQ(a->drawCount(), 1);
    EXPECT_EQ(b->drawCount(), 0);
    flag = false;
    a->drawStep(flag);
    b->drawStep(flag);
    EXPECT_EQ(a->drawCount(), 2);
    EXPECT_EQ(b->drawCount(), 1);
    // After the context came back, the whole picture goes again at the next free frame.
    a->forceUpdata();
    EXPECT_EQ(a->drawCount(), 0);
    EXPECT_TRUE(a->isDirty());
}

} // namespace
