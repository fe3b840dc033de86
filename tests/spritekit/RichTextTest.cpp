// The rich-text label: elements and word units, the plain and XML layouts read back from the
// composed picture, links opened by real touches, and texts that cannot be laid out as asked.
#include "KitTestSupport.h"
#include "core/CoreTestSupport.h"
#include "engine/Font.h"
#include "engine/Scene.h"
#include "spritekit/WColorImageLabelTTF.h"

using namespace kittest;

namespace {

constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr const char* kGold = "gameResources/ui/shop/information_gold.png";

using Label = WColorImageLabelTTF;

Label::Params params(std::string text, float w = 300, float h = 60, float size = 16) {
    Label::Params p;
    p.text = std::move(text);
    p.size = eng::Size(w, h);
    p.fontSize = size;
    p.textColour = kGreen;
    p.lineSpacing = 1;
    return p;
}

eng::Color4B pixel(const WImage& image, int x, int y) {
    const uint8_t* p = &image.pixels()[(size_t(y) * image.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

/// Counts the pixels of a box (y from the top) that pass a test.
template <typename Test>
int count(const WImage& image, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(y1, image.height()); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, image.width()); ++x)
            n += test(pixel(image, x, y)) ? 1 : 0;
    return n;
}

bool inked(eng::Color4B c) {
    return c.a > 0;
}
bool green(eng::Color4B c) {
    return c.a > 0 && c.r == 0 && c.g == 255 && c.b == 0;
}

float textWidth(std::string_view text, float size) {
    eng::TextStyle style;
    style.size = size;
    return eng::measureText(text, style).size.width;
}

class RichTextTest : public KitTest {};

TEST_F(RichTextTest, SplitsElementsAndWordUnits) {
    EXPECT_EQ(Label::splitElements("a`Tag_gold`b"),
              (std::vector<std::string>{"a", "Tag_gold", "b"}));
    EXPECT_EQ(Label::splitElements("x\ny"), (std::vector<std::string>{"x", "\\n", "y"}));
    EXPECT_EQ(Label::splitUnits("go_on-1 \xE4\xB8\xAD!"),
              (std::vector<std::string>{"go_on-1", " ", "\xE4\xB8\xAD", "!"}));
    std::vector<std::string> long_ = Label::splitUnits(std::string(25, 'w'));
    ASSERT_EQ(long_.size(), 2u);
    EXPECT_EQ(long_[0].size(), 19u);
    EXPECT_EQ(Label::splitUnits("_a"), (std::vector<std::string>{"_", "a"}));
    EXPECT_EQ(Label::splitUnits("a\xE4\xB8"), (std::vector<std::string>{"a", "\xE4\xB8"})); // cut
}

TEST_F(RichTextTest, PlainTextAndTagPicturesShareALine) {
    eng::Ptr<Label> label = Label::createWithImageText(params("a`Tag_gold`b"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->form(), Label::kPlainForm);
    const WImage& c = label->canvas();
    ASSERT_EQ(c.width(), 300);
    ASSERT_EQ(c.height(), 60);
    int a = int(textWidth("a", 16));
    EXPECT_GT(count(c, 0, 0, a, 20, green), 0);
    // The picture, 16 high, right after the letter; then the second letter.
    EXPECT_GT(count(c, a, 0, a + 16, 16, [](eng::Color4B p) { return p.a > 0 && !green(p); }), 100);
    EXPECT_EQ(count(c, a, 16, a + 16, 60, inked), 0);
    EXPECT_GT(count(c, a + 16, 0, a + 16 + 12, 20, green), 0);
    EXPECT_EQ(count(c, 0, 20, 300, 60, inked), 0);
    EXPECT_EQ(label->contentSize(), eng::Size(300, 60));

    // A line feed breaks the line as the tag does.
    eng::Ptr<Label> feed = Label::createWithImageText(params("a\nb"));
    eng::Ptr<Label> tag = Label::createWithImageText(params("a`Tag_lineBreak`b"));
    EXPECT_EQ(feed->canvas().pixels(), tag->canvas().pixels());
    EXPECT_GT(count(feed->canvas(), 0, 16, 20, 40, green), 0);
}

TEST_F(RichTextTest, WrapsAndAlwaysMakesProgress) {
    eng::Ptr<Label> wrapped =
        Label::createWithImageText(params("one two three four five six", 80, 200));
    int lines = 0;
    for (int top = 0; top < 200; top += 16)
        lines += count(wrapped->canvas(), 0, top + 4, 80, top + 12, green) > 0 ? 1 : 0;
    EXPECT_GE(lines, 3);

    // Units wider than the whole line: each stands alone on a line instead of stalling.
    for (std::string text : {std::string(19, 'W'), std::string(60, 'W'),
                             std::string("WWW \xE4\xB8\xAD\xE4\xB8\xAD")}) {
        for (bool xml : {false, true}) {
            Label::Params p = params(text, 12, 400);
            eng::Ptr<Label> narrow =
                xml ? Label::createWithImageTextXml(p) : Label::createWithImageText(p);
            ASSERT_TRUE(narrow);
            EXPECT_GT(count(narrow->canvas(), 0, 0, 12, 16, green), 0) << text;
        }
    }
}

TEST_F(RichTextTest, APieceIsTheLongestRunOfUnitsThatFits) {
    // The piece of a line fits, and one unit more does not, unless it fills the line exactly;
    // also when the run that fits is short against a long rest of the text.
    eng::Ptr<Label> label = Label::createWithImageText(params("x"));
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += (i % 3 ? "ab " : "wider-word \xE4\xB8\xAD ");
    const std::vector<std::string> units = Label::splitUnits(text);
    auto width = [&](size_t end, size_t start) { return label->returnWidth(units, end, start, 1); };
    for (size_t start : {size_t(0), size_t(7), units.size() - 3}) {
        for (float target : {0.0f, 5.0f, 37.0f, 80.0f, 300.0f, 100000.0f}) {
            const size_t n = label->binary(units, target, start, 1.0f);
            SCOPED_TRACE(testing::Message() << "start " << start << ", width " << target);
            EXPECT_LE(width(n, start), target);
            if (n < units.size() && width(n, start) != target)
                EXPECT_GT(width(n + 1, start), target);
        }
    }
}

TEST_F(RichTextTest, LinesBelowTheCanvasAddNoLinks) {
    // Two lines of links in a label one line high: the second would be a touch area outside it.
    std::string link = "<e><content>site</content><url>http://example.com/a</url></e>";
    for (float spacing : {1.0f, 2.0f}) {
        Label::Params p = params(link + "`\n`" + link + "`\n`" + link, 300, 16);
        p.lineSpacing = spacing;
        eng::Ptr<Label> label = Label::createWithImageTextXml(p);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->links().size(), 1u) << "spacing " << spacing;
        EXPECT_GT(count(label->canvas(), 0, 0, 300, 16, inked), 0);
    }
}

TEST_F(RichTextTest, AnElementThatIsNotWellFormedUtf8IsNoLink) {
    // The XML parser could read past a cut sequence, so such an element never reaches it.
    for (const char* content : {"site", "site\x80", "site\xE4\xB8"}) {
        std::string link =
            std::string("<e><content>") + content + "</content><url>http://example.com/a</url></e>";
        eng::Ptr<Label> label = Label::createWithImageTextXml(params(link, 300, 16));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->links().size(), content == std::string("site") ? 1u : 0u) << content;
    }
}

TEST_F(RichTextTest, XmlLinesCentreTheirElementsAndLinksOpenOnATouch) {
    coretest::FakeDevice device;
    pq::setDeviceServices(&device);
    std::string picture = std::string("<e><type>pic</type><content>") + kGold +
                          "</content><scale><x>1.25</x><y>1.25</y></scale></e>";
    std::string text = "<e><content>x</content><scale><y>0.5</y></scale></e>";
    std::string link = "<e><content>site</content><url>http://example.com/a</url></e>";
    std::string script = "<e><content>evil</content><url>javascript:alert(1)</url></e>";
    Label::Params p = params(picture + "`" + text + "`\n`" + link + "`" + script, 300, 100);
    eng::Ptr<Label> label = Label::createWithImageTextXml(p);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->form(), Label::kXmlForm);
    const WImage& c = label->canvas();
    // First line: 20 high (the picture); the 8-point text sits in its middle.
    eng::TextStyle small;
    small.size = 8;
    int textHeight = int(eng::measureText("x", small).size.height);
    int textTop = (20 - textHeight) / 2;
    EXPECT_EQ(count(c, 20, 0, 40, textTop, green), 0);
    EXPECT_GT(count(c, 20, textTop, 40, textTop + textHeight, green), 0);
    EXPECT_GT(count(c, 0, 0, 20, 20, [](eng::Color4B px) { return px.a > 0 && !green(px); }), 100);
    // The canvas is cut to the top of the last line plus one font size.
    EXPECT_EQ(c.height(), 20 + 16);

    // The link is drawn in the link colour and underlined by its own node.
    EXPECT_GT(
        count(c, 0, 20, 60, 36,
              [](eng::Color4B px) { return px.a > 0 && px.r == 75 && px.g == 140 && px.b == 200; }),
        0);
    ASSERT_EQ(label->links().size(), 2u);
    WColorImageLabelAction* site = label->links()[0];
    EXPECT_EQ(site->url(), "http://example.com/a");
    EXPECT_EQ(site->parent(), label.get());

    eng::Ptr<eng::Scene> scene = stage();
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(100, 300);
    scene->addChild(label);
    frames(1);
    auto tap = [&](WColorImageLabelAction* node) {
        eng::Vec2 world = node->convertToWorldSpace(
            eng::Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
        eng::Vec2 view(world.x, 640 - world.y);
        director.queueTouchInView(eng::TouchPhase::Began, 1, view);
        frames(2);
        director.queueTouchInView(eng::TouchPhase::Ended, 1, view);
        frames(2);
    };
    tap(label->links()[0]);
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"http://example.com/a"});
    tap(label->links()[1]); // other schemes are not opened
    EXPECT_EQ(device.openedUrls.size(), 1u);
    // A touch elsewhere opens nothing.
    director.queueTouchInView(eng::TouchPhase::Began, 1, {900, 20});
    frames(2);
    director.queueTouchInView(eng::TouchPhase::Ended, 1, {900, 20});
    frames(2);
    EXPECT_EQ(device.openedUrls.size(), 1u);

    label->releaseTempMemory();
    EXPECT_TRUE(label->links().empty());
    EXPECT_EQ(label->childCount(), 0u);
    pq::setDeviceServices(nullptr);
}

TEST_F(RichTextTest, ColourRulesOfBothForms) {
    // In the XML form a plain element that begins with "@" is black; the plain form keeps it.
    auto black = [](eng::Color4B c) { return c.a > 0 && c.r == 0 && c.g == 0 && c.b == 0; };
    eng::Ptr<Label> xml = Label::createWithImageTextXml(params("@boss"));
    EXPECT_GT(count(xml->canvas(), 0, 0, 80, 16, black), 0);
    EXPECT_EQ(count(xml->canvas(), 0, 0, 80, 16, green), 0);
    eng::Ptr<Label> plain = Label::createWithImageText(params("@boss"));
    EXPECT_EQ(count(plain->canvas(), 0, 0, 80, 16, black), 0);

    // A tint of (0, 0, 0, 255) adds 255 to every alpha: clear pixels turn opaque, opaque ones
    // 254. No tint leaves the picture as it is. (The tag's picture here: opaque on the left
    // half, clear on the right.)
    eng::Image half(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            half.pixel(x, y)[3] = 255;
    auto bytes = half.encodePng();
    write(kGold, std::string(bytes.begin(), bytes.end()));
    Label::Params tinted = params("Tag_gold");
    tinted.tint = {0, 0, 0, 255};
    eng::Ptr<Label> tintedLabel = Label::createWithImageText(tinted);
    const WImage& t = tintedLabel->canvas();
    EXPECT_EQ(count(t, 0, 0, 16, 16, [](eng::Color4B c) { return c.a != 255 && c.a != 254; }), 0);
    EXPECT_GT(count(t, 0, 0, 16, 16, [](eng::Color4B c) { return c.a == 254; }), 0);
    EXPECT_EQ(pixel(t, 12, 4).a, 255); // was clear
    EXPECT_EQ(pixel(t, 2, 4).a, 254);  // was opaque
    eng::Ptr<Label> untinted = Label::createWithImageText(params("Tag_gold"));
    const WImage& u = untinted->canvas();
    EXPECT_EQ(pixel(u, 12, 4).a, 0);
    EXPECT_EQ(pixel(u, 2, 4).a, 255);
}

TEST_F(RichTextTest, ElementsMissingWhatTheyNeedAreLeftOut) {
    std::string noContent = "<e><type>txt</type></e>";
    std::string noHeight = "<e><content>tall</content><scale><x>2</x></scale></e>";
    std::string huge = "<e><content>big</content><scale><y>1e30</y></scale></e>";
    std::string missingPicture = "<e><type>pic</type><content>gameResources/none.png</content></e>";
    eng::Ptr<Label> label = Label::createWithImageTextXml(
        params(noContent + "`" + noHeight + "`" + huge + "`" + missingPicture + "`ok"));
    ASSERT_TRUE(label);
    // Only "ok" is drawn, at the start of the line.
    EXPECT_GT(count(label->canvas(), 0, 0, int(textWidth("ok", 16)), 16, green), 0);
    EXPECT_EQ(count(label->canvas(), int(textWidth("ok", 16)) + 2, 0, 300, 16, inked), 0);

    // The label is rebuilt with its own form.
    label->setString("changed");
    EXPECT_EQ(label->form(), Label::kXmlForm);
    EXPECT_EQ(label->params().text, "changed");
}

TEST(RichTextPixelsTest, RotationAndTheLabelsOwnScaler) {
    std::vector<uint8_t> px(4 * 2 * 4, 0);
    px[3] = 255; // the top-left pixel of a 4 x 2 picture
    int w = 4, h = 2;
    std::vector<uint8_t> turned = Label::rotatePic(px, w, h, 32, 90);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 4);
    int opaque = 0;
    for (size_t i = 3; i < turned.size(); i += 4)
        opaque += turned[i] == 255;
    EXPECT_EQ(opaque, 1);

    std::vector<uint8_t> src = {0, 0, 0, 0, 200, 200, 200, 200, 100, 100, 100, 100, 40, 40, 40, 40};
    std::vector<uint8_t> out(4);
    Label::scale(src, 2, 2, out, 1, 1);
    EXPECT_EQ(out[0], 85); // the average of the 2 x 2 block
    std::vector<uint8_t> edge(4 * 4);
    Label::scale(src, 2, 2, edge, 2, 2);
    EXPECT_EQ(edge[3 * 4], 85); // the last pixel blends the block ending there
}

} // namespace
