// Files, pictures, property lists, inflate, the texture and frame caches, and text layout.
#include "EngineFixture.h"
#include "engine/FileSource.h"
#include "engine/Font.h"
#include "engine/Label.h"
#include "engine/MissingResource.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <zlib.h>

using namespace eng;
using enginetest::EngineTest;

namespace {

// Runs the resource code against a scratch directory on the real disk: a test writes the pictures
// and plists it needs, then asks for them by names relative to that directory. SetUp points the
// engine's file source there and collects the names of resources that were not found; TearDown
// undoes both and deletes the directory. The caches, hooks and texture scale factor are shared by
// the whole process, so a test that sets a hook or the factor puts it back itself. The parsing,
// inflate and text layout tests need no files and call their functions directly.
class ResourcesTest : public EngineTest {
protected:
    std::filesystem::path root;
    std::vector<std::string> missing;
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test's name together give each run its own directory, so parallel
        // runs do not overwrite each other and the recursive delete in TearDown stays within this
        // test's files.
        root = std::filesystem::temp_directory_path() /
               ("pq-engine-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates root and pics in one call. write() opens a stream, which does not create
        // directories, so test files must go into one of these two.
        std::filesystem::create_directories(root / "pics");
        setFiles(std::make_shared<DirectoryFileSource>(root.string()));
        setMissingResourceHandler(
            [this](ResourceKind, std::string_view name) { missing.emplace_back(name); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed;
        // a later miss would otherwise append to a dead vector.
        setMissingResourceHandler(nullptr);
        // The frame cache is a singleton and outlives the fixture, so frames registered by name
        // are dropped here rather than left for the next test to find.
        SpriteFrameCache::instance().removeSpriteFrames();
        setFiles(nullptr);
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the test reads the file back. Binary mode keeps newline bytes as they are.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void write(const std::string& name, const std::string& text) {
        write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Encodes a picture filled with one colour. The four bytes of a pixel are red, green, blue and
    // alpha, and the colour is stored as given, not scaled by its alpha.
    static std::vector<uint8_t> png(int w, int h, Color4B c) {
        Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return image.encodePng();
    }
};

TEST_F(ResourcesTest, FileSourceRefusesEscapingNamesAndReadsAbsolutePaths) {
    write("pics/a.txt", "hello");
    // Five bytes are the letters of "hello": no terminator is written to the file or added on
    // reading.
    EXPECT_EQ(readResource("pics/a.txt").value().size(), 5u);
    EXPECT_FALSE(readResource("../etc/passwd"));
    // This name starts inside the root but goes down one level and up two, which ends one level
    // above it.
    EXPECT_FALSE(readResource("pics/../../x"));
    EXPECT_TRUE(readResource((root / "pics/a.txt").string()));
    EXPECT_FALSE(readResource("Pics/a.txt")); // case-sensitive
}

TEST_F(ResourcesTest, PicturesDecodeCacheByResolvedPathAndReportWhatIsMissing) {
    write("pics/red.png", png(3, 2, {255, 0, 0, 128}));
    Texture* t = TextureCache::instance().addImage("pics/red.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelsWide(), 3);
    // The size in points equals the size in pixels here because no scale factor is in force.
    EXPECT_EQ(t->contentSize(), Size(3, 2));
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    // The same pointer comes back, so the second request is answered from the cache and not by
    // decoding the file again.
    EXPECT_EQ(TextureCache::instance().addImage("pics/red.png"), t);
    EXPECT_EQ(t->path(), (root / "pics/red.png").string());
    EXPECT_EQ(Sprite::create("pics/none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    // Both kinds of miss, a picture file and a frame name, reach the handler once each and in the
    // order they were asked for, while the caller gets null.
    EXPECT_EQ(missing, (std::vector<std::string>{"pics/none.png", "nope.png"}));
    // JPEG from memory, under the caller's key.
    SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
    // The memory stream writes into this fixed buffer and cannot grow it, so it must be large
    // enough for the whole JPEG; the spare bytes are cut off afterwards.
    std::vector<uint8_t> jpeg(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(jpeg.data(), int(jpeg.size()));
    // The 0 tells SDL_image not to close the stream, which is still needed to ask how many bytes
    // were written.
    ASSERT_EQ(IMG_SaveJPG_RW(blue, out, 0, 90), 0);
    jpeg.resize(size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(blue);
    Texture* j = TextureCache::instance().addImageFromMemory("mem:blue", jpeg);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->pixelsWide(), 8);
    EXPECT_EQ(TextureCache::instance().textureForKey("mem:blue"), j);
    // Garbage bytes are refused without a crash.
    write("pics/bad.png", std::string("\x89PNG\r\n\x1a\nnot really", 18));
    // The 18 bytes are the 8-byte PNG signature and 10 bytes of text, so the data looks like a PNG
    // at its start and the failure has to be caught while decoding.
    EXPECT_EQ(TextureCache::instance().addImage("pics/bad.png"), nullptr);
}

TEST_F(ResourcesTest, ClearingTheCacheLeavesSpritesTheirTextures) {
    write("pics/a.png", png(4, 4, {0, 255, 0, 255}));
    auto sprite = Sprite::create("pics/a.png");
    ASSERT_TRUE(sprite);
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().count(), 1u); // held by the sprite
    // Unlike the call above, this drops entries that are still in use. The sprite's own reference
    // keeps the texture alive, as the width read below shows.
    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    EXPECT_EQ(sprite->texture()->pixelsWide(), 4);
    // A pinned texture survives the purge without any sprite.
    Texture* again = TextureCache::instance().addImage("pics/a.png");
    // The cache was emptied, so this texture is a new load that the old sprite does not hold; the
    // pin alone keeps it through the next purge, and it goes once unpinned.
    TextureCache::instance().pin(again);
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().textureForKey("pics/a.png"), again);
    TextureCache::instance().unpin(again);
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    sprite.reset();
    ReleasePool::instance().drain();
}

TEST_F(ResourcesTest, BackgroundLoadsFinishOnePerFrameWithOneCallbackPerRequest) {
    write("pics/a.png", png(2, 2, {1, 2, 3, 255}));
    write("pics/b.png", png(2, 2, {1, 2, 3, 255}));
    std::vector<std::string> calls;
    auto& cache = TextureCache::instance();
    cache.addImageAsync("pics/a.png", [&](Texture* t) { calls.push_back(t ? "a" : "a-null"); });
    cache.addImageAsync("pics/missing.png", [&](Texture*) { calls.push_back("missing"); });
    // One of the three names does not exist. The batch still answers once, with the two textures
    // that did load.
    cache.addImagesAsync({"pics/a.png", "pics/b.png", "pics/none.png"},
                         [&](const std::vector<Ptr<Texture>>& ts) {
                             calls.push_back("batch" + std::to_string(ts.size()));
                         });
    cache.addImagesAsync({}, [&](const std::vector<Ptr<Texture>>& ts) {
        calls.push_back("empty" + std::to_string(ts.size()));
    });
    // The loader thread may take a while on a busy machine; wait for it, a frame at a time.
    for (int i = 0; i < 5000 && calls.size() < 3; ++i) {
        // Finished loads are handed to their callbacks from this call, so without it the list
        // would never fill. With a sleep of at least 1 ms a round, the loop gives up after five
        // seconds or more.
        cache.processAsync();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The failed single request has left no entry, so its callback was not run, while the empty
    // batch answers with zero textures. Answers come in the order of the requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "batch2", "empty0"}));
    // A cached name is answered at once.
    cache.addImageAsync("pics/b.png", [&](Texture*) { calls.push_back("cached"); });
    // processAsync has not run since the request, so the callback was called from inside
    // addImageAsync.
    EXPECT_EQ(calls.back(), "cached");
    // A batch of cached names still answers once, on a frame, with every texture.
    cache.addImagesAsync({"pics/a.png", "pics/b.png"}, [&](const std::vector<Ptr<Texture>>& ts) {
        calls.push_back("cached" + std::to_string(ts.size()));
    });
    // Still the old entry: a batch waits for processAsync even when every name is cached, unlike
    // the single request above.
    EXPECT_EQ(calls.back(), "cached");
    cache.processAsync();
    EXPECT_EQ(calls.back(), "cached2");
}

TEST_F(ResourcesTest, PropertyListsParseNestedDictionariesInKeyOrder) {
    auto v = parsePropertyList(R"(<?xml version="1.0"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "x">
<plist version="1.0"><dict>
  <key>zeta</key><string>a &amp; b</string>
  <key>alpha</key><dict><key>n</key><integer>-3</integer><key>r</key><real>2.5</real></dict>
  <key>list</key><array><true/><false/><string>7</string></array>
</dict></plist>)");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["zeta"].asString(), "a & b");
    EXPECT_EQ((*v)["alpha"]["n"].asInt(), -3);
    EXPECT_EQ((*v)["alpha"]["r"].asFloat(), 2.5f);
    EXPECT_TRUE((*v)["list"].asArray()[0].asBool());
    // The element is a string holding "7"; asInt converts it, so callers need not know which type
    // the file used.
    EXPECT_EQ((*v)["list"].asArray()[2].asInt(), 7);
    // Iteration follows the sorted keys and not the order in the file, where zeta comes first.
    EXPECT_EQ(v->asDict().begin()->first, "alpha");
    // A missing key yields a none value that can itself be indexed, so a chain of lookups needs
    // one check at its end.
    EXPECT_TRUE((*v)["none"]["deeper"].isNone());
    // Numbers past their type's range are clamped, not wrapped.
    auto big = parsePropertyList("<plist><dict><key>n</key><integer>99999999999999999999</integer>"
                                 "<key>r</key><real>1e400</real></dict></plist>");
    ASSERT_TRUE(big);
    // Clamping happens in two stages: the number is held at the largest 64-bit integer, which
    // asString shows below, and asInt brings that down to INT_MAX.
    EXPECT_EQ((*big)["n"].asInt(), INT_MAX);
    // 1e400 is too large even for a double, yet the result is the largest finite float and not
    // infinity.
    EXPECT_EQ((*big)["r"].asFloat(), FLT_MAX);
    EXPECT_EQ((*big)["n"].asString(), "9223372036854775807");
    auto again = parsePropertyList(writePropertyList(*v));
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["alpha"]["r"].asFloat(), 2.5f);
    // In turn: empty text, a key without a value, a string that is not closed, and an unknown
    // element. Each fails the whole parse; no partial dictionary is returned.
    for (const char* bad : {"", "<plist><dict><key>a</key></dict></plist>",
                            "<plist><dict><key>a</key><string>x</dict></plist>",
                            "<plist><array><blob/></array></plist>"})
        EXPECT_FALSE(parsePropertyList(bad)) << bad;
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "<array>";
    EXPECT_FALSE(parsePropertyList("<plist>" + deep + "</plist>"));
}

TEST_F(ResourcesTest, SpriteSheetsRegisterRenameAndPurgeFrames) {
    write("pics/sheet.png", png(64, 32, {9, 9, 9, 255}));
    // The plist names no picture; sheet.png lies beside it under the same base name. The second
    // frame leaves out offset and sourceSize, so both keys are optional.
    write("pics/sheet.plist", R"(<plist><dict><key>frames</key><dict>
      <key>one.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>
        <key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{40,40}</string></dict>
      <key>two.png</key><dict><key>frame</key><string>{{32,0},{16,32}}</string>
        <key>rotated</key><true/></dict>
    </dict></dict></plist>)");
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("pics/sheet.plist"));
    SpriteFrame* one = frames.spriteFrameByName("one.png");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->originalSize(), Size(40, 40));
    EXPECT_EQ(one->offset(), Vec2(1, -1));
    EXPECT_TRUE(frames.spriteFrameByName("two.png")->isRotated());
    auto sprite = Sprite::createWithSpriteFrameName("one.png");
    // The sprite takes the source size of 40 by 40 and not the 32 by 32 rectangle cut from the
    // sheet, so a trimmed frame keeps its untrimmed layout size.
    EXPECT_EQ(sprite->contentSize(), Size(40, 40));
    EXPECT_TRUE(frames.renameSpriteFrame("one.png", "pics/one.png"));
    EXPECT_EQ(frames.spriteFrameByName("one.png"), nullptr);
    // The sprite is still alive here, yet its frame counts as unused. The bare pointer `one` must
    // not be used after this call.
    frames.removeUnusedSpriteFrames();
    EXPECT_EQ(frames.count(), 0u); // sprites keep textures and rectangles, not frames
}

TEST_F(ResourcesTest, InflateReadsZlibAndGzipAndRefusesGarbage) {
    std::string text(10000, 'x');
    // compressBound gives the worst case. compress then overwrites size with the length really
    // produced, and the buffer has to be cut to it before it is passed on.
    uLongf size = compressBound(uLong(text.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()));
    packed.resize(size);
    // The 16 does not cap the output: all 10000 bytes come back. The third argument, used below,
    // is the cap, and passing it fails the call rather than cutting the result short.
    auto out = inflate(packed, 16);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), text.size());
    EXPECT_FALSE(inflate(std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(inflate(packed, 16, 100)); // past the limit
}

TEST_F(ResourcesTest, TextsFitTheirBoxWrappingThenShrinkingThenEndingInAnEllipsis) {
    // Box widths are fractions of a measured word, so the cases do not depend on one font's exact
    // widths. A box of 0.8 of the word needs about 0.8 of the size: 24 becomes roughly 19.
    const float wide = measureText("Bazooka", TextStyle{}).size.width;
    struct Case {
        std::string text;
        // A height of 0 sets no limit on height, so such a box constrains the width alone.
        Size box;
        bool shrinks, shortened;
    } cases[] = {
        // Whole words wrap at the set size.
        {"one two three four five six", Size(120, 0), false, false},
        // A word wider than the box is never cut: the text shrinks until it fits.
        {"Bazooka", Size(wide * 0.8f, 0), true, false},
        {"Bazooka shells", Size(wide * 0.8f, 0), true, false},
        // Lines beyond the box's height shrink the text too.
        {"one two three four five six", Size(120, 60), true, false},
        // A short CJK word is shrunk onto one line rather than split.
        {"开始练习", Size(74, 60), true, false},
        // Beyond the floor: cut, and the last line held ends in an ellipsis.
        {"Sharpshooter", Size(wide * 0.4f, 30), true, true},
        {"A long server notice that no small box can ever hold whole", Size(200, 40), true, true},
        {"一个很长很长的服务器消息，小盒子装不下它的全部文字", Size(120, 40), true, true},
    };
    for (const Case& c : cases) {
        TextStyle style{"Helvetica", 24, c.box, TextAlign::Left, VerticalAlign::Top};
        TextLayoutInfo info = measureText(c.text, style);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(info.fontSize < 24, c.shrinks);
        EXPECT_GE(info.fontSize, shrinkFloor(24));
        EXPECT_EQ(info.shortened, c.shortened);
        EXPECT_LE(info.textSize.width, c.box.width);
        // The height may pass the box by up to one font size: text at 20 in a box 60 high is
        // accepted up to 80.
        if (c.box.height > 0) EXPECT_LE(info.textSize.height, c.box.height + info.fontSize);
        if (c.shortened) EXPECT_TRUE(info.lineTexts.back().ends_with("…"));
        // The lines joined by spaces give the text back: every break fell between words.
        if (!c.shortened && static_cast<unsigned char>(c.text[0]) < 0x80) {
            // Texts starting with a non-ASCII byte are left out, since Chinese lines break where
            // there is no space and joining them with one would not restore the original.
            std::string joined;
            for (const std::string& line : info.lineTexts)
                joined += (joined.empty() ? "" : " ") + line;
            EXPECT_EQ(joined, c.text);
        }
    }
    // A label reports what the fitting did; without a box nothing is fitted.
    auto label = Label::create("Sharpshooter", "Helvetica", 24, Size(wide * 0.4f, 30));
    EXPECT_TRUE(label->shortened());
    // The label reports its box and not the text inside it, with the width rounded up to a whole
    // number.
    EXPECT_EQ(label->contentSize(), Size(std::ceil(wide * 0.4f), 30));
    auto free = Label::create("Sharpshooter", "Helvetica", 24);
    EXPECT_EQ(free->fittedFontSize(), 24);
    EXPECT_FALSE(free->shortened());
}

TEST_F(ResourcesTest, LabelsKnowTheirSizeAtOnceAndWrapLatinAndCjk) {
    auto empty = Label::create("", "Helvetica", 24);
    EXPECT_EQ(empty->contentSize().width, 0);
    auto one = Label::create("Hello", "Arial", 24);
    Size s = one->contentSize();
    EXPECT_GT(s.width, 40);
    EXPECT_GT(s.height, 20);
    one->setString("Hello Hello");
    // Two words and a space should be more than twice as wide; 1.8 leaves room for any fixed
    // margin counted once in both sizes.
    EXPECT_GT(one->contentSize().width, s.width * 1.8f);
    auto wrapped = Label::create("one two three four five six", "Helvetica", 24, Size(120, 0));
    EXPECT_EQ(wrapped->contentSize().width, 120);
    EXPECT_GE(wrapped->lineCount(), 3);
    auto cjk = Label::create("中文字符测试中文字符测试", "Helvetica", 24, Size(100, 0));
    // Twelve characters, each about 24 wide, go four to a line of 100, which makes three lines.
    EXPECT_GE(cjk->lineCount(), 3);
    // Punctuation never starts a line, nor does an opening mark end one: at every width the
    // comma and the closing marks stay with the character before them (lines that hold at
    // least three characters).
    for (float width = 84; width <= 240; width += 6) {
        // The narrowest width, 84, holds three characters of 24. Steps of 6 are a quarter of a
        // character, so the break is tried at many positions relative to the marks.
        TextStyle style{"Helvetica", 24, Size(width, 0), TextAlign::Left, VerticalAlign::Top};
        for (std::string_view text : {"拖列表，选标签，写名字！", "他说：「好的。」然后走了。"}) {
            TextLayoutInfo info = measureText(text, style);
            for (size_t i = 0; i < info.lineTexts.size(); ++i) {
                const std::string& line = info.lineTexts[i];
                // rfind with position 0 looks at the start of the line alone, so a result of 0
                // means that the line begins with the mark.
                for (std::string_view mark : {"，", "！", "。", "」", "："})
                    EXPECT_NE(line.rfind(mark, 0), 0u) << width << ": " << line;
                if (i + 1 < info.lineTexts.size())
                    EXPECT_FALSE(line.ends_with("「")) << width << ": " << line;
            }
        }
    }
    // Nor does a short CJK word split: it moves to the next line whole, shrunk when needed.
    TextStyle narrow{"Helvetica", 24, Size(62, 0), TextAlign::Left, VerticalAlign::Top};
    // At 24 a line of 62 holds two characters (48) but not three (72), so the three-character word
    // has to shrink to about 20 to stay whole.
    EXPECT_EQ(measureText("好，去练习", narrow).lineTexts,
              (std::vector<std::string>{"好，", "去练习"}));
    // A clause moves to the next line whole when a line can hold it; a sentence too long for
    // any line breaks between characters at the set size.
    TextStyle bubble{"Helvetica", 24, Size(240, 0), TextAlign::Left, VerticalAlign::Top};
    // The second clause is ten characters, exactly 240 at size 24. Filling the first line
    // character by character would have put five of them after the exclamation mark.
    EXPECT_EQ(measureText("恭喜完成！去竞技场继续练习吧。", bubble).lineTexts,
              (std::vector<std::string>{"恭喜完成！", "去竞技场继续练习吧。"}));
    auto feeds = Label::create("a\nb\nc", "Courier-Bold", 20);
    EXPECT_EQ(feeds->lineCount(), 3);
    // The text is five bytes, since the Chinese character takes three in UTF-8; characters are
    // counted, not bytes.
    EXPECT_EQ(utf8Length("a中b"), 3u);
    EXPECT_EQ(utf8DropLast("a中"), "a");
    EXPECT_EQ(utf8DropLast("a\x80"), "a");       // a stray byte is one character
    EXPECT_EQ(utf8DropLast("\xE4\xB8"), "\xE4"); // so is a cut-off one
    // The CJK glyphs are really drawn (the fallback face covers them).
    Image img =
        renderText("中", TextStyle{"Helvetica", 32, {}, TextAlign::Left, VerticalAlign::Top});
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += img.pixel(x, y)[3] > 128;
    // Counts pixels more than half opaque. A blank picture would give 0, so the low bar of 30
    // tells drawn from not drawn without depending on the glyph's exact shape.
    EXPECT_GT(ink, 30);
}

} // namespace

namespace {

TEST_F(ResourcesTest, TheFileHookRedirectsBothFromFilePaths) {
    // Returning null leaves the name to normal loading. A returned node becomes the sprite's
    // single child and gives it its size; no such picture exists on disk, so 120 by 80 can come
    // from nowhere else.
    Sprite::setFileHook([](std::string_view file) -> Ptr<Node> {
        if (file != "widgets/panel.png") return nullptr;
        auto node = Node::create();
        node->setContentSize(Size(120, 80));
        return node;
    });
    auto made = Sprite::create("widgets/panel.png");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->contentSize(), Size(120, 80));
    EXPECT_EQ(made->childCount(), 1u);
    auto again = Sprite::create();
    EXPECT_TRUE(again->initWithFile("widgets/panel.png"));
    EXPECT_EQ(again->contentSize(), Size(120, 80));
    EXPECT_FALSE(again->initWithFile("widgets/other.png")); // not redirected, not there
    // The hook is static and would otherwise go on redirecting names in later tests.
    Sprite::setFileHook(nullptr);
}

} // namespace

TEST_F(ResourcesTest, TheScaleHookSizesAKnownPictureAndLeavesAScreensFactorForOthers) {
    write("pics/known.png", png(4, 2, {0, 0, 255, 255}));
    write("pics/other.png", png(4, 2, {0, 0, 255, 255}));
    TextureCache& cache = TextureCache::instance();
    // The hook answers with a factor for one picture: 8 / 4 = 2, which turns 4 by 2 pixels into 8
    // by 4 points. An empty answer means the shared factor applies.
    cache.setScaleHook([](std::string_view key, const Image& image) -> std::optional<float> {
        if (key.ends_with("known.png")) return 8.0f / float(image.width());
        return std::nullopt;
    });
    Texture* known = cache.addImage("pics/known.png");
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->contentSize(), Size(8, 4));
    EXPECT_FLOAT_EQ(Texture::zrQoxGetScaleFactor(), 1.0f);
    // A screen that loads a large background sets the factor itself; a picture the table does
    // not know keeps it.
    Texture::zrQoxSetScaleFactor(3.0f);
    Texture* other = cache.addImage("pics/other.png");
    // Put back before the assertion, so a failure there cannot leave the factor at 3. The size
    // checked below is still 12 by 6, so a texture takes the factor when it is loaded.
    Texture::zrQoxSetScaleFactor(1.0f);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->contentSize(), Size(12, 6));
    cache.setScaleHook(nullptr);
}
