// The software image (blits, grey, resampling), the kit's UTF-8 and positioning helpers, the
// memory probes and the sound switches.
#include "KitTestSupport.h"
#include "spritekit/WImage.h"
#include "spritekit/zrQoxAudio.h"
#include "spritekit/zrQoxMemInfo.h"
#include "spritekit/zrQoxUtil.h"

#include <numeric>

using namespace kittest;

namespace {

using Pixel = std::array<uint8_t, 4>;

// Lays the pixels out row by row with four bytes each, so filled(2, 2, p) gives 16 bytes. The
// order of the channels is that of the Pixel passed in.
std::vector<uint8_t> filled(int w, int h, Pixel p) {
    std::vector<uint8_t> out;
    for (int i = 0; i < w * h; ++i)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies one pixel out of a tightly packed buffer. w must be the width the buffer was made with,
// since it is the row stride: at(px, 2, 1, 1) starts at byte (1 * 2 + 1) * 4 = 12. Nothing is
// checked, so x and y must lie inside the picture.
Pixel at(const std::vector<uint8_t>& px, int w, int x, int y) {
    const uint8_t* p = &px[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(WImageTest, BlendsSourceOverDestination) {
    // Opaque over opaque: C = 65535, ks = 255, kd = 0, so 255 becomes 254.
    auto dst = filled(2, 2, {10, 20, 30, 255});
    // The green value 100 tells the scaling from a plain copy: 100 * 255 / 256 is 99.6, cut to 99,
    // just as 255 * 255 / 256 is cut to 254.
    auto src = filled(2, 2, {255, 100, 0, 255});
    WImage::BitBlt32(dst, 2, 2, 0, 0, src, 2, 2, nullptr);
    EXPECT_EQ(at(dst, 2, 1, 1), (Pixel{254, 99, 0, 255}));
    // Onto a transparent destination the source is copied exactly, even where it is clear.
    auto clear = filled(1, 1, {0, 0, 0, 0});
    auto ghost = filled(1, 1, {9, 8, 7, 0});
    WImage::BitBlt32(clear, 1, 1, 0, 0, ghost, 1, 1, nullptr);
    EXPECT_EQ(at(clear, 1, 0, 0), (Pixel{9, 8, 7, 0}));
    // A clear source leaves a painted destination alone; half over opaque mixes.
    auto painted = filled(1, 1, {100, 100, 100, 255});
    WImage::BitBlt32(painted, 1, 1, 0, 0, ghost, 1, 1, nullptr);
    EXPECT_EQ(at(painted, 1, 0, 0), (Pixel{100, 100, 100, 255}));
    // painted still holds 100 in each colour, because the clear source before it changed nothing.
    // Alpha 128 weighs the source by about 0.502: red is 200 * 0.502 + 100 * 0.498 = 150, green is
    // 0 + 50. The tolerance of 2 leaves room for integer rounding.
    auto half = filled(1, 1, {200, 0, 0, 128});
    WImage::BitBlt32(painted, 1, 1, 0, 0, half, 1, 1, nullptr);
    Pixel mixed = at(painted, 1, 0, 0);
    EXPECT_NEAR(mixed[0], 150, 2);
    EXPECT_NEAR(mixed[1], 50, 2);
    EXPECT_EQ(mixed[3], 255);
}

TEST(WImageTest, ClipsBothPicturesOnAllFourSides) {
    // A 10 x 10 source whose pixel (x, y) holds x and y.
    std::vector<uint8_t> src;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            src.insert(src.end(), {uint8_t(x), uint8_t(y), 0, 255});
    auto dst = filled(5, 5, {0, 0, 0, 0});
    // A negative position cuts off the source's left and top: destination (0, 0) shows source (3,
    // 2) and destination (4, 4) shows source (7, 6).
    WImage::BitBlt32(dst, 5, 5, -3, -2, src, 10, 10, nullptr);
    EXPECT_EQ(at(dst, 5, 0, 0), (Pixel{3, 2, 0, 255}));
    EXPECT_EQ(at(dst, 5, 4, 4), (Pixel{7, 6, 0, 255}));

    struct Case {
        // The part of the source to draw; x and y are where its top left corner lands in the
        // destination.
        eng::Rect rect;
        int x, y;
        Pixel topLeft;     // destination (0, 0)
        Pixel bottomRight; // destination (4, 4)
    };
    // The first rectangle has just 2 x 2 pixels inside the source, so (4, 4) stays clear. The
    // second is cut by the destination: drawn at (3, 3), it puts source (1, 1) on (4, 4). The
    // third begins at column 10, one past the last, and the fourth lies wholly outside, so neither
    // draws anything.
    const Case cases[] = {
        {{8, 8, 5, 5}, 0, 0, {8, 8, 0, 255}, {0, 0, 0, 0}},
        {{0, 0, 3, 3}, 3, 3, {0, 0, 0, 0}, {1, 1, 0, 255}},
        {{10, 0, 3, 3}, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{-20, -20, 5, 5}, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto d = filled(5, 5, {0, 0, 0, 0});
        WImage::BitBlt32(d, 5, 5, c.x, c.y, src, 10, 10, &c.rect);
        EXPECT_EQ(at(d, 5, 0, 0), c.topLeft) << c.rect.origin.x << "," << c.rect.origin.y;
        EXPECT_EQ(at(d, 5, 4, 4), c.bottomRight) << c.rect.origin.x << "," << c.rect.origin.y;
    }
    auto d = filled(5, 5, {0, 0, 0, 0});
    // A rectangle starting left of and above the source: only the part inside is drawn, where
    // it would have landed.
    eng::Rect leftAbove(-2, -1, 5, 5);
    WImage::BitBlt32(d, 5, 5, 0, 0, src, 10, 10, &leftAbove);
    // Source (0, 0) belongs 2 to the right and 1 down within the rectangle, so it lands on (2, 1),
    // and (4, 4) shows source (4 - 2, 4 - 1) = (2, 3). Sliding the picture into the corner instead
    // would fail here.
    EXPECT_EQ(at(d, 5, 2, 1), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(d, 5, 4, 4), (Pixel{2, 3, 0, 255}));
    EXPECT_EQ(at(d, 5, 1, 1)[3], 0);

    // Buffers smaller than their stated size are not touched.
    std::vector<uint8_t> tiny(8);
    // A 5 x 5 picture needs 100 bytes and tiny has 8. The bytes start at zero, so a sum of zero
    // shows that none was written.
    WImage::BitBlt32(tiny, 5, 5, 0, 0, src, 10, 10, nullptr);
    EXPECT_EQ(std::accumulate(tiny.begin(), tiny.end(), 0), 0);
}

TEST(WImageTest, GreyAndResampling) {
    auto src = filled(1, 1, {100, 200, 50, 77});
    // The caller sizes the output; gray fills four bytes per pixel and passes alpha (77) through
    // unchanged. The grey sum of 153.5 is cut to 153.
    std::vector<uint8_t> grey(4);
    WImage::gray(src, 1, 1, grey);
    EXPECT_EQ(at(grey, 1, 0, 0), (Pixel{153, 153, 153, 77})); // 30 + 118 + 5.5

    std::vector<uint8_t> two = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> four(4 * 4 * 4);
    // Column 2 of 4 lies half way between red and green, so each gives about 127. That fits a step
    // of (2 - 1) / 4 = 0.25 source pixels per column.
    WImage::scale(two, 2, 2, four, 4, 4);
    EXPECT_EQ(at(four, 4, 0, 0), (Pixel{255, 0, 0, 255}));
    Pixel middle = at(four, 4, 2, 0); // half way to the second pixel
    EXPECT_NEAR(middle[0], 127, 1);
    EXPECT_NEAR(middle[1], 127, 1);

    WImage image;
    ASSERT_TRUE(image.initWithBuf32(two, 2, 2));
    // Three bytes cannot hold 2 x 2 pixels. The refusal leaves the picture loaded before it in
    // place, which is why scaleTo below still gives the same bytes as four.
    EXPECT_FALSE(image.initWithBuf32(std::vector<uint8_t>(3), 2, 2));
    ASSERT_TRUE(image.scaleTo(4, 4));
    EXPECT_EQ(image.width(), 4);
    EXPECT_EQ(image.pixels(), four);
    image.setResizable(false);
    EXPECT_FALSE(image.scaleTo(8, 8));
    eng::Image decoded(3, 2);
    // A picture that may not be resized can still be replaced by a new one.
    ASSERT_TRUE(image.initWithImage(decoded));
    EXPECT_EQ(image.pixels().size(), 3u * 2 * 4);
}

TEST(KitUtilTest, Utf8WidthsAndSpaces) {
    // The result counts display columns, neither bytes nor characters: an ASCII letter is 1, a
    // three-byte sequence 2 and a two-byte sequence 1.
    EXPECT_EQ(zrQoxUtil::utf8GetMutibyteLength("ab"), 2);
    EXPECT_EQ(zrQoxUtil::utf8GetMutibyteLength("\xE4\xB8\xAD"), 2); // one CJK character
    EXPECT_EQ(zrQoxUtil::utf8GetMutibyteLength("\xC3\xA9"), 1);     // U+00E9
    EXPECT_EQ(zrQoxUtil::utf8GetMutibyteLength("a\xE4\xB8"), 3);    // a cut sequence ends it
    EXPECT_EQ(zrQoxUtil::utf8GetMutibyteLength("\xF0"), 1);
    // Each ASCII space becomes the ideographic space U+3000, E3 80 80 in UTF-8. The expected
    // literal is split before the b because \x80b would otherwise be read as one hex escape.
    EXPECT_EQ(zrQoxUtil::utf8StringReplaceSpace("a b\xE4\xB8\xAD "), "a\xE3\x80\x80"
                                                                     "b\xE4\xB8\xAD\xE3\x80\x80");
    // E4 announces a three-byte sequence, so the space after it counts as part of that character
    // and is not replaced.
    EXPECT_EQ(zrQoxUtil::utf8StringReplaceSpace("x\xE4 "), "x\xE4 "); // the cut lead swallows
}

TEST(KitUtilTest, PositioningOverAStream) {
    pq::KitStream s(std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7});
    // At the start all 8 bytes are available, so -4 lands on 4. Origin 1 then counts from the
    // current position, 4 + 2 = 6, and origin 0 from the start, where 9 is past the end.
    EXPECT_TRUE(zrQoxUtil::disSeek(s, -4, 2)); // from the bytes still available
    EXPECT_EQ(zrQoxUtil::disTell(s), 4);
    EXPECT_TRUE(zrQoxUtil::disSeek(s, 2, 1));
    EXPECT_EQ(s.u8(), 6);
    EXPECT_FALSE(zrQoxUtil::disSeek(s, 9, 0));
    EXPECT_FALSE(s.ok());
    pq::KitStream t(std::vector<uint8_t>{0x12, 0x34, 0xFF});
    EXPECT_EQ(t.i16(), 0x1234);
    // One byte is left and two are needed, so the read gives 0, not half a number, and marks the
    // stream as failed.
    EXPECT_EQ(t.i16(), 0); // past the end
    EXPECT_FALSE(t.ok());
    pq::KitStream n(std::vector<uint8_t>{'a', 'b', 0, 'c'});
    EXPECT_EQ(n.name(4), "ab");
    EXPECT_FALSE(n.fits(-1, 1));
}

TEST(KitUtilTest, MemoryFiguresByLine) {
    zrQoxMemData data;
    // The seven filler lines put SwapTotal on the twelfth line and SwapFree on the thirteenth;
    // keep that layout when changing the text.
    data.parse("MemTotal: 100 kB\nMemFree: 40 kB\nBuffers: 3 kB\nCached: 7 kB\n"
               "a: 1\nb: 1\nc: 1\nd: 1\ne: 1\nf: 1\ng: 1\nSwapTotal: 55 kB\nSwapFree: 44 kB\n");
    EXPECT_EQ(data.getTotal(), 100u);
    EXPECT_EQ(data.getFree(), 40u);
    EXPECT_EQ(data.getCached(), 7u);
    EXPECT_EQ(data.getSwapTotal(), 55u);
    EXPECT_EQ(data.getSwapFree(), 44u);
    // Live figures differ from machine to machine, so success alone is checked.
    EXPECT_TRUE(zrQoxMemData().getCurrentData());
}

/// Records what the switches let through.
class RecordingBackend : public zrQoxAudio::Backend {
public:
    // Music and effects share this list in the order they were let through; looped music is marked
    // with " loop".
    std::vector<std::string> played;
    int stops = 0, effectStops = 0;
    void playMusic(const std::string& path, bool loop) override {
        played.push_back(path + (loop ? " loop" : ""));
    }
    void stopMusic(bool) override { ++stops; }
    unsigned playEffect(const std::string& path, bool) override {
        played.push_back(path);
        // Any handle other than 0 would do: 0 is what a silenced effect returns.
        return 7;
    }
    void stopAllEffects() override { ++effectStops; }
};

// The sound switches are static and outlive a test, so they are reset on both sides of it. The
// backend pointer must be cleared in TearDown, before the fixture and the backend inside it are
// destroyed.
class AudioTest : public ::testing::Test {
protected:
    RecordingBackend backend;
    void SetUp() override {
        zrQoxAudio::reset();
        zrQoxAudio::setBackend(&backend);
    }
    void TearDown() override {
        zrQoxAudio::setBackend(nullptr);
        zrQoxAudio::reset();
    }
};

TEST_F(AudioTest, SwitchesRememberTheMusicAndSilenceEffects) {
    zrQoxAudio::setMusicOpen(false);
    // With music off nothing reaches the backend, yet the path and the loop flag are remembered,
    // and switching on plays them.
    zrQoxAudio::playBackgroundMusic("bgm.mp3", true);
    EXPECT_TRUE(backend.played.empty());
    zrQoxAudio::setMusicOpen(true);
    EXPECT_EQ(backend.played, std::vector<std::string>{"bgm.mp3 loop"});
    // Comparing with the count so far keeps the check independent of any stops made earlier.
    int stops = backend.stops;
    zrQoxAudio::setMusicOpen(false);
    zrQoxAudio::setMusicOpen(false); // already off: stopped once
    EXPECT_EQ(backend.stops, stops + 1);

    zrQoxAudio::setEffectOpen(false);
    EXPECT_EQ(zrQoxAudio::playEffect("hit.mp3"), 0u);
    EXPECT_EQ(backend.effectStops, 1);
    zrQoxAudio::setEffectOpen(true);
    EXPECT_EQ(zrQoxAudio::playEffect("hit.mp3"), 7u);

    zrQoxAudio::replaceSuffix("ogg");
    EXPECT_EQ(zrQoxAudio::getTrueFilePath("music/bgm.mp3"), "music/bgm.ogg");
    EXPECT_EQ(zrQoxAudio::getTrueFilePath("noext"), "noext");
    // Sounds started through the kit's player get the replaced suffix as well. The effect switch
    // must be on here, or nothing would be recorded.
    pq::kitSoundPlayer().playEffect("a.mp3", false);
    EXPECT_EQ(backend.played.back(), "a.ogg");

    zrQoxAudio::reset();
    // The record belongs to the test's backend, so resetting the switches does not empty it.
    backend.played.clear();
    zrQoxAudio::setMusicOpen(false);
    zrQoxAudio::setMusicOpen(true); // nothing remembered: nothing plays
    EXPECT_TRUE(backend.played.empty());
}

} // namespace
