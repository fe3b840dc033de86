// What reaches the screen: transforms, z-order, flips, clipping and batching, read back from the
// headless GL buffer.
#include "EngineFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RevealLabel.h"
#include "engine/Sprite.h"
#include "engine/TextAtlas.h"
#include "engine/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace eng;
using enginetest::EngineTest;

namespace {

class RenderTest : public EngineTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        EngineTest::SetUp();
        useGL();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        EngineTest::TearDown();
    }
    Image shoot() {
        director.mainLoop();
        return director.renderer().readPixels();
    }
};

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

TEST_F(RenderTest, TransformsAndZOrderShowOnThePixels) {
    auto red = Sprite::createWithTexture(solid(100, 100, kRed));
    red->setPosition(200, 200); // centred there
    scene->addChild(red, 1);
    auto green = Sprite::createWithTexture(solid(100, 100, kGreen));
    green->setPosition(250, 200);
    scene->addChild(green, 0); // lower z: under the red one where they overlap
    auto blue = Sprite::createWithTexture(solid(20, 20, kBlue));
    blue->setAnchorPoint(Vec2(0, 0));
    blue->setPosition(0, 0);
    red->addChild(blue, -1); // negative z: under its parent
    auto blueTop = Sprite::createWithTexture(solid(20, 20, kBlue));
    blueTop->setAnchorPoint(Vec2(0, 0));
    blueTop->setPosition(80, 80);
    red->addChild(blueTop, 1); // over its parent, placed from the parent's lower-left corner
    Image shot = shoot();
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(pixelAt(shot, 200, 200), kRed);
    EXPECT_EQ(pixelAt(shot, 240, 200), kRed);   // overlap: red has higher z
    EXPECT_EQ(pixelAt(shot, 290, 200), kGreen); // green alone
    EXPECT_EQ(pixelAt(shot, 155, 155), kRed);   // the negative-z child is hidden under red
    EXPECT_EQ(pixelAt(shot, 245, 245), kBlue);  // top-right corner child
    EXPECT_EQ(pixelAt(shot, 100, 100), kBlack);

    // Scale, clockwise rotation and a scaled scene.
    red->removeFromParent();
    green->removeFromParent();
    auto bar = Sprite::createWithTexture(solid(200, 20, kGreen));
    bar->setPosition(480, 320);
    bar->setRotation(90); // now vertical
    scene->addChild(bar);
    scene->setScale(0.5f); // pivots on the scene's centre
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 480, 320 + 40), kGreen);
    EXPECT_EQ(pixelAt(shot, 480 + 40, 320), kBlack);
    EXPECT_EQ(pixelAt(shot, 480, 320 + 60), kBlack); // 100 * 0.5 = 50 from the centre
}

TEST_F(RenderTest, FlipMirrorsThePictureButNotTheChildren) {
    Image image(2, 1);
    uint8_t* l = image.pixel(0, 0);
    uint8_t* r = image.pixel(1, 0);
    l[0] = 255, l[3] = 255;
    r[2] = 255, r[3] = 255;
    auto texture = Texture::create(std::move(image));
    texture->setSmooth(false);
    auto s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(100);
    s->setPosition(100, 100);
    auto marker = Sprite::createWithTexture(solid(1, 1, kGreen));
    marker->setAnchorPoint(Vec2(0, 0));
    marker->setPosition(0, 0);
    marker->setScale(0.2f);
    s->addChild(marker);
    scene->addChild(s);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 150, 150), kRed);
    EXPECT_EQ(pixelAt(shot, 250, 150), kBlue);
    s->setFlipX(true);
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 150, 150), kBlue);
    EXPECT_EQ(pixelAt(shot, 250, 150), kRed);
    EXPECT_EQ(pixelAt(shot, 105, 105), kGreen); // the child stays at the lower-left corner
}

TEST_F(RenderTest, NestedClipsIntersectAndTheOuterOneComesBack) {
    auto outer = ClippingNode::create(Rect(100, 100, 300, 300));
    scene->addChild(outer);
    auto inner = ClippingNode::create(Rect(150, 50, 150, 200)); // in the inner node's space
    inner->setPosition(200, 0);                                 // reaches past outer's right
    outer->addChild(inner);
    auto fillInner = LayerColor::create(kRed, 2000, 2000);
    fillInner->setPosition(-1000, -1000);
    inner->addChild(fillInner);
    auto fillOuter = LayerColor::create(kGreen, 2000, 2000);
    fillOuter->setPosition(-1000, -1000);
    outer->addChild(fillOuter, 1); // drawn after the inner clip ended
    scene->setScale(1);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 120, 120), kGreen); // outer clip only
    EXPECT_EQ(pixelAt(shot, 90, 120), kBlack);  // outside the outer clip
    EXPECT_EQ(pixelAt(shot, 500, 200), kBlack); // inner box past the outer clip: cut
    // Inner red under the green fill? The green is drawn later over the whole outer box.
    EXPECT_EQ(pixelAt(shot, 380, 200), kGreen);
    fillOuter->setVisible(false);
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 380, 200), kRed);   // inside both
    EXPECT_EQ(pixelAt(shot, 420, 200), kBlack); // inside inner, outside outer
    EXPECT_EQ(pixelAt(shot, 360, 260), kBlack); // outside inner
    // Under a scaled scene the boxes scale with it (about the scene's centre, (480, 320)):
    // both clips meet in x 350..400, y 100..250 of the scene, so 415..440, 210..285 on screen.
    scene->setScale(0.5f);
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 430, 250), kRed);
    EXPECT_EQ(pixelAt(shot, 445, 250), kBlack);
    EXPECT_EQ(pixelAt(shot, 430, 290), kBlack);
}

TEST_F(RenderTest, GlyphStripLabelsTakeConsecutiveCellsSoTheColonIsTheEleventh) {
    // A strip of twelve 4 x 4 cells: "0".."9" in shades of red, ":" green, ";" blue.
    Image strip(48, 4);
    for (int cell = 0; cell < 12; ++cell)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                uint8_t* p = strip.pixel(cell * 4 + x, y);
                p[0] = cell < 10 ? uint8_t(20 * (cell + 1)) : 0;
                p[1] = cell == 10 ? 255 : 0;
                p[2] = cell == 11 ? 255 : 0;
                p[3] = 255;
            }
    auto texture = Texture::create(std::move(strip));
    texture->setSmooth(false);
    auto label = LabelAtlas::create(":09", texture, 4, 4, '0');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), Size(12, 4));
    label->setScale(10);
    label->setPosition(100, 100); // anchor (0, 0): 100..220 x 100..140
    scene->addChild(label);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 120, 120), kGreen);
    EXPECT_EQ(pixelAt(shot, 160, 120), (Color4B{20, 0, 0, 255}));
    EXPECT_EQ(pixelAt(shot, 200, 120), (Color4B{200, 0, 0, 255}));
    label->setString(";");
    EXPECT_EQ(label->contentSize(), Size(4, 4)); // right at once
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 120, 120), kBlue);
    EXPECT_EQ(pixelAt(shot, 160, 120), kBlack);
}

TEST_F(RenderTest, AShrunkenPictureStandsForItsFullSize) {
    Texture::zrQoxSetScaleFactor(
        2); // as the packed-size table asks for a picture stored at half size
    auto texture = solid(10, 10, kRed);
    Texture::zrQoxSetScaleFactor(1);
    EXPECT_EQ(texture->pixelsWide(), 20);
    EXPECT_EQ(texture->storedWidth(), 10);
    EXPECT_EQ(texture->contentSize(), Size(20, 20));
    auto s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(100, 100);
    scene->addChild(s);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 118, 118), kRed);
    EXPECT_EQ(pixelAt(shot, 122, 110), kBlack);
}

TEST_F(RenderTest, OpacityDoesNotPassToChildrenAndLabelsDraw) {
    auto shade = LayerColor::create(Color4B{0, 0, 255, 128}, 200, 200);
    shade->setPosition(0, 0);
    auto picture = Sprite::createWithTexture(solid(50, 50, kRed));
    picture->setPosition(100, 100);
    shade->addChild(picture);
    scene->addChild(shade);
    auto label = Label::create("Hello", "Helvetica", 40);
    label->setPosition(600, 320);
    scene->addChild(label);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 100, 100), kRed);
    Color4B half = pixelAt(shot, 10, 10);
    EXPECT_NEAR(half.b, 128, 2);
    int lit = 0;
    Rect box = label->boundingBox();
    for (int y = int(box.minY()); y < int(box.maxY()); ++y)
        for (int x = int(box.minX()); x < int(box.maxX()); ++x)
            lit += pixelAt(shot, x, y).r > 128;
    EXPECT_GT(lit, 100);
}

TEST_F(RenderTest, ManySpritesOfOneTextureTakeOneDrawCall) {
    auto texture = solid(8, 8, kRed);
    for (int i = 0; i < 2000; ++i) {
        auto s = Sprite::createWithTexture(texture);
        s->setPosition(float(i % 960), float(i % 640));
        scene->addChild(s);
    }
    director.mainLoop();
    EXPECT_LE(director.renderer().frameStats().drawCalls, 2);
    EXPECT_EQ(director.renderer().frameStats().quads, 2000);
}

TEST_F(RenderTest, InterleavedPiecesBatchByTextureYetKeepTheirOverlaps) {
    // Three look-alike widgets side by side, each a red card under a blue badge: the pieces come
    // red, blue, red, blue..., yet they take one draw call per texture, badges still on top.
    auto red = solid(60, 60, kRed);
    auto blue = solid(20, 20, kBlue);
    for (int i = 0; i < 3; ++i) {
        auto widget = Node::create();
        widget->setPosition(150.0f + 200.0f * float(i), 200);
        widget->addChild(Sprite::createWithTexture(red));
        auto badge = Sprite::createWithTexture(blue);
        badge->setPosition(20, 20);
        widget->addChild(badge);
        scene->addChild(widget);
    }
    // A red card laid over the last badge may not join the cards drawn before that badge.
    auto cover = Sprite::createWithTexture(red);
    cover->setPosition(590, 250);
    scene->addChild(cover);
    Image shot = shoot();
    EXPECT_EQ(director.renderer().frameStats().drawCalls, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pixelAt(shot, 170 + 200 * i, 220), kBlue) << "badge " << i;
        EXPECT_EQ(pixelAt(shot, 135 + 200 * i, 185), kRed) << "card " << i;
    }
    EXPECT_EQ(pixelAt(shot, 565, 225), kRed) << "the cover stays over the badge";
    EXPECT_EQ(pixelAt(shot, 575, 213), kBlue) << "the badge's uncovered part";
}

TEST_F(RenderTest, PiecesOffTheScreenTakeNoDrawCallWhileThoseAtItsEdgeStillShow) {
    // A bar of distinct pictures slid below the screen, one lying on its bottom edge, costs
    // nothing and splits nothing; a picture half over the left edge still shows its half.
    for (int i = 0; i < 8; ++i) {
        auto piece = Sprite::createWithTexture(solid(40, 40, kBlue));
        piece->setPosition(100.0f + 60.0f * float(i), i == 0 ? -20.0f : -200.0f);
        scene->addChild(piece);
    }
    auto left = Sprite::createWithTexture(solid(40, 40, kRed));
    left->setPosition(0, 300);
    scene->addChild(left);
    auto right = Sprite::createWithTexture(solid(40, 40, kGreen));
    right->setPosition(980, 300);
    scene->addChild(right);
    Image shot = shoot();
    EXPECT_EQ(director.renderer().frameStats().drawCalls, 1);
    EXPECT_EQ(pixelAt(shot, 10, 300), kRed);
    EXPECT_EQ(pixelAt(shot, 100, 1), kBlack) << "the piece on the edge draws no pixel";
}

TEST_F(RenderTest, ClippedUprightPiecesShareADrawCallAndStayInTheirClips) {
    // Two windows side by side, each clipping a picture of one texture (one flipped): cut to
    // their clips, both go in one draw call; a turned picture still needs the scissor.
    auto red = solid(100, 100, kRed);
    for (int i = 0; i < 2; ++i) {
        auto window = ClippingNode::create(Rect(0, 0, 40, 40));
        window->setPosition(100.0f + 200.0f * float(i), 100);
        auto picture = Sprite::createWithTexture(red);
        picture->setFlipX(i == 1);
        window->addChild(picture);
        scene->addChild(window);
    }
    Image shot = shoot();
    EXPECT_EQ(director.renderer().frameStats().drawCalls, 1);
    for (int i = 0; i < 2; ++i) {
        const int left = 100 + 200 * i;
        EXPECT_EQ(pixelAt(shot, left + 2, 102), kRed) << i;
        EXPECT_EQ(pixelAt(shot, left + 38, 138), kRed) << i;
        EXPECT_EQ(pixelAt(shot, left - 2, 120), kBlack) << i;
        EXPECT_EQ(pixelAt(shot, left + 42, 120), kBlack) << i;
        EXPECT_EQ(pixelAt(shot, left + 20, 142), kBlack) << i;
    }
    auto turned = ClippingNode::create(Rect(0, 0, 40, 40));
    turned->setPosition(600, 100);
    auto tilted = Sprite::createWithTexture(red);
    tilted->setRotation(30);
    turned->addChild(tilted);
    scene->addChild(turned);
    shot = shoot();
    EXPECT_EQ(director.renderer().frameStats().drawCalls, 2);
    EXPECT_EQ(pixelAt(shot, 620, 120), kRed);
    EXPECT_EQ(pixelAt(shot, 645, 120), kBlack);
}

TEST_F(RenderTest, LabelsShareTextPagesSoPlatesBatchAndPlacesComeBack) {
    // Name-plate like widgets: a card, its label over it, side by side. The labels come from one
    // text page, so the row takes a draw call for the cards and one for the labels.
    const size_t liveBefore = TextAtlas::instance().liveCount();
    auto card = solid(120, 40, kBlue);
    std::vector<Ptr<Label>> labels;
    for (int i = 0; i < 4; ++i) {
        auto widget = Node::create();
        widget->setPosition(130.0f + 230.0f * float(i), 320);
        widget->addChild(Sprite::createWithTexture(card));
        auto label = Label::create("Plate " + std::to_string(i), "Helvetica", 24);
        widget->addChild(label);
        labels.push_back(label);
        scene->addChild(widget);
    }
    Image shot = shoot();
    EXPECT_EQ(director.renderer().frameStats().drawCalls, 2);
    // A label whose text changes again and again keeps one place, and its old, wider text
    // leaves nothing behind on the screen.
    for (int n = 0; n < 500; ++n)
        labels[0]->setString(n % 2 ? "Plate with a longer name" : std::to_string(n));
    labels[0]->setString(".");
    EXPECT_EQ(TextAtlas::instance().liveCount(), liveBefore + 4);
    EXPECT_EQ(TextAtlas::instance().pageCount(), 1u);
    shot = shoot();
    auto litIn = [&](int x0, int x1) {
        int lit = 0;
        for (int y = 305; y < 335; ++y)
            for (int x = x0; x < x1; ++x)
                lit += pixelAt(shot, x, y).g > 128;
        return lit;
    };
    EXPECT_GT(litIn(320, 400), 30) << "the second plate's name";
    EXPECT_EQ(litIn(60, 120), 0) << "the first plate shows only its dot";
    scene->removeAllChildren();
    labels.clear();
    ReleasePool::instance().drain();
    EXPECT_EQ(TextAtlas::instance().liveCount(), liveBefore);
}

TEST_F(RenderTest, SubImageUploadChangesTheShownPixels) {
    auto texture = Texture::createFromPixels(4, 4, {});
    texture->setSmooth(false);
    auto s = Sprite::createWithTexture(texture);
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(50);
    scene->addChild(s);
    Image shot = shoot();
    EXPECT_EQ(pixelAt(shot, 25, 175), kBlack);
    const uint8_t red[4] = {255, 0, 0, 255};
    texture->updateSubImage(0, 0, 1, 1, red); // top-left texel
    shot = shoot();
    EXPECT_EQ(pixelAt(shot, 25, 175), kRed);
    EXPECT_EQ(pixelAt(shot, 25, 25), kBlack);
    EXPECT_EQ(texture->cpuImage()->pixel(0, 0)[0], 255);
}

} // namespace

namespace {
/// A picture with detail at every texel (`sharp`: stripes three texels wide) or a soft one,
/// as the far backgrounds are (gradients and broad shapes).
Ptr<Texture> detailed(int w, int h, uint8_t alpha, bool sharp = true) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = sharp ? uint8_t(((x / 3 + y / 5) % 2) ? 200 : 40)
                         : uint8_t(128 + 100 * std::sin(float(x) / 40) * std::cos(float(y) / 30));
            p[3] = alpha;
        }
    return Texture::create(std::move(image));
}

/// The largest and the mean difference of any channel between two shots of one size.
std::pair<int, double> difference(const Image& a, const Image& b) {
    int worst = 0;
    double sum = 0;
    const size_t bytes = size_t(a.width()) * size_t(a.height()) * 4;
    for (size_t i = 0; i < bytes; ++i) {
        const int d = std::abs(int(a.data()[i]) - int(b.data()[i]));
        worst = std::max(worst, d);
        sum += d;
    }
    return {worst, sum / double(bytes)};
}

/// Two stencil masks in one frame, each letting a picture through only where it lies.
class TwoMasks : public Node {
public:
    Ptr<Sprite> maskA, maskB, fill;
    void visit(Renderer& renderer, const Transform& parent) override {
        const Transform world = parent * nodeToParentTransform();
        for (Sprite* mask : {maskA.get(), maskB.get()}) {
            renderer.beginStencilMask();
            mask->visit(renderer, world);
            renderer.beginStencilTest();
            fill->setColor(mask == maskA.get() ? Color3B{255, 0, 0} : Color3B{0, 0, 255});
            fill->visit(renderer, world);
            renderer.endStencil();
        }
    }
};
} // namespace

TEST_F(RenderTest, FillShortcutsLeaveThePictureAsItWas) {
    // A battle-like frame: an opaque far background at one texel a pixel (off the pixel grid),
    // a scaled and a turned copy of it, translucent pieces, a label and a clip.
    auto far = Sprite::createWithTexture(detailed(1000, 700, 255, false));
    far->setPosition(480.3f, 320.6f);
    scene->addChild(far);
    auto scaled = Sprite::createWithTexture(detailed(100, 80, 255));
    scaled->setScale(1.7f);
    scaled->setPosition(200, 400);
    scene->addChild(scaled);
    auto turned = Sprite::createWithTexture(detailed(100, 80, 255));
    turned->setRotation(20);
    turned->setPosition(700, 400);
    scene->addChild(turned);
    auto glass = Sprite::createWithTexture(detailed(120, 120, 128));
    glass->setPosition(480, 200);
    scene->addChild(glass);
    auto faded = Sprite::createWithTexture(detailed(90, 90, 255));
    faded->setOpacity(100);
    faded->setPosition(300, 150);
    scene->addChild(faded);
    auto window = ClippingNode::create(Rect(0, 0, 60, 60));
    window->setPosition(620, 120);
    window->addChild(Sprite::createWithTexture(detailed(100, 100, 255)));
    scene->addChild(window);
    auto label = Label::create("Round 3", "", 28);
    label->setPosition(480, 600);
    scene->addChild(label);

    director.renderer().setFillShortcuts(false);
    const Image before = shoot();
    EXPECT_FALSE(director.renderer().frameStats().clearSkipped);
    director.renderer().setFillShortcuts(true);
    const Image after = shoot();
    const FrameStats& stats = director.renderer().frameStats();
    EXPECT_TRUE(stats.clearSkipped) << "the far background covers the design area";
    EXPECT_GE(stats.opaqueDrawCalls, 1);
    EXPECT_GE(stats.nearestDrawCalls, 1);
    ASSERT_EQ(before.width(), after.width());
    const auto [worst, mean] = difference(before, after);
    // Off the pixel grid, nearest sampling moves the opaque background by less than half a
    // pixel (a step between neighbouring texels at most); blending and the clear change
    // nothing, and the translucent pieces keep linear sampling off the grid.
    EXPECT_LT(mean, 0.5);
    EXPECT_LE(worst, 12);

    // On the pixel grid the two samplings agree exactly, whatever the picture holds.
    const Ptr<Texture> sharp = detailed(1000, 700, 255);
    far->setTexture(sharp.get());
    far->setPosition(480, 320);
    director.renderer().setFillShortcuts(false);
    const Image gridBefore = shoot();
    director.renderer().setFillShortcuts(true);
    const Image gridAfter = shoot();
    EXPECT_EQ(difference(gridBefore, gridAfter).first, 0);
}

TEST_F(RenderTest, EachMaskOfAFrameLetsThroughOnlyItsOwnShape) {
    // The stencil is cleared once a frame, by its first mask; the second mask must not let
    // its picture through where the first one marked.
    auto masks = Ptr<TwoMasks>::adopt(new TwoMasks());
    masks->maskA = Sprite::createWithTexture(solid(100, 100, kGreen));
    masks->maskA->setPosition(200, 300);
    masks->maskB = Sprite::createWithTexture(solid(100, 100, kGreen));
    masks->maskB->setPosition(600, 300);
    masks->fill = Sprite::createWithTexture(solid(960, 640, {255, 255, 255, 255}));
    masks->fill->setPosition(480, 320);
    scene->addChild(masks);
    for (int frame = 0; frame < 2; ++frame) {
        Image shot = shoot();
        EXPECT_EQ(pixelAt(shot, 600, 300), kBlue) << frame;
        EXPECT_EQ(pixelAt(shot, 200, 300), kRed) << frame << ": the second fill stays out";
        EXPECT_EQ(pixelAt(shot, 400, 300), kBlack) << frame;
        EXPECT_EQ(director.renderer().frameStats().stencilClears, 1);
    }
}

TEST_F(RenderTest, TheFocusedFieldBlinksItsCaretAndDrawsItsPlaceholderFainter) {
    // Brightest red of a row of pixels across the field's box.
    auto brightest = [&](const Image& shot, Rect box) {
        int best = 0;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y)
            for (int x = int(box.minX()); x < int(box.maxX()); ++x)
                best = std::max(best, int(pixelAt(shot, x, y).r));
        return best;
    };
    auto field = TextField::create("Name", "Helvetica", 30, Size(300, 40), TextAlign::Left);
    field->setAnchorPoint(Vec2(0, 0));
    field->setPosition(100, 300);
    field->setPlaceholderColor(Color3B{255, 255, 255});
    field->setTextColor(Color3B{255, 255, 255});
    // The strengths are read without the edge, which adds its ink around the glyphs.
    field->setEdged(false);
    scene->addChild(field);
    // Unfocused, the placeholder alone: drawn at its share of the opacity.
    const Rect box = field->boundingBox();
    EXPECT_NEAR(brightest(shoot(), box), 255 * TextField::kPlaceholderOpacity, 8);
    // Focused: a full-strength caret at the start of the empty field for half a period, then
    // none for the other half.
    ASSERT_TRUE(field->attachWithIme());
    const Rect caretBox(box.minX(), box.minY(), TextField::kCaretWidth + 1, box.size.height);
    EXPECT_EQ(brightest(shoot(), caretBox), 255);
    frames(int(TextField::kCaretPeriod / 2 / director.animationInterval()));
    EXPECT_LT(brightest(shoot(), caretBox), 200);
    // Typed text is drawn at full strength, the caret after it.
    field->setText("Ann");
    frames(int(TextField::kCaretPeriod / 2 / director.animationInterval()));
    const Image typed = shoot();
    EXPECT_EQ(brightest(typed, box), 255);
    const float end = box.minX() + field->textSize().width;
    EXPECT_EQ(brightest(typed, Rect(end, box.minY(), TextField::kCaretWidth + 2, box.size.height)),
              255);
    field->detachWithIme();
    EXPECT_FALSE(field->caretShown());
}

namespace {

/// A white label on a white picture still shows: its dark edge rims the glyphs; a dark label
/// on a dark picture takes the cream edge. Without its edge the white label vanishes.
TEST_F(RenderTest, ALabelsEdgeMakesItReadOnAPictureOfItsOwnColour) {
    auto darkest = [&](const Image& shot, Rect box) {
        int least = 255;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y)
            for (int x = int(box.minX()); x < int(box.maxX()); ++x)
                least = std::min(least, int(pixelAt(shot, x, y).g));
        return least;
    };
    auto paper = LayerColor::create(Color4B{255, 255, 255, 255}, 960, 640);
    scene->addChild(paper);
    auto text = Label::create("Ready", "Helvetica", 30);
    text->setAnchorPoint(Vec2(0, 0));
    text->setPosition(100, 300);
    scene->addChild(text);
    EXPECT_EQ(text->edgeColor(), Label::kDarkEdge);
    const Rect box = text->boundingBox();
    EXPECT_LT(darkest(shoot(), box), 160) << "the ink edge rims white glyphs";
    text->setEdged(false);
    EXPECT_GT(darkest(shoot(), box), 245) << "without it, white on white is gone";
    text->setColor(Color3B{90, 50, 20});
    EXPECT_EQ(text->edgeColor(), Label::kLightEdge);
}

} // namespace

namespace {

TEST_F(RenderTest, ARevealLabelShowsItsTextBitByBitFromOnePicture) {
    // Two lines in a narrow box: the wrap is the whole text's from the first character on.
    const std::string text = "Hold the line, aim high";
    auto label = RevealLabel::create(text, "Helvetica", 30, Size(220, 0), TextAlign::Left);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 200);
    label->setColor(Color3B{255, 0, 0});
    label->setEdged(false);
    scene->addChild(label);
    ASSERT_EQ(label->lineCount(), 2);
    const Texture* picture = label->texture();
    const Rect rect = label->textureRect();
    const Rect box = label->boundingBox();
    // Lit pixels in the upper and the lower half of the label.
    auto lit = [&] {
        Image shot = shoot();
        std::pair<int, int> halves{0, 0};
        for (int y = int(box.minY()); y < int(box.maxY()); ++y)
            for (int x = int(box.minX()); x < int(box.maxX()); ++x)
                if (pixelAt(shot, x, y).r > 128)
                    (y >= int(box.midY()) ? halves.first : halves.second)++;
        return halves;
    };
    EXPECT_EQ(lit(), (std::pair<int, int>{0, 0})) << "nothing shows before the reveal";
    const size_t firstLine = text.find("aim");
    label->setRevealed(4);
    const auto word = lit();
    label->setRevealed(firstLine);
    const auto line = lit();
    label->setRevealed(text.size());
    const auto whole = lit();
    EXPECT_GT(word.first, 0);
    EXPECT_EQ(word.second, 0);
    EXPECT_GT(line.first, word.first);
    EXPECT_EQ(line.second, 0) << "the second line shows before its turn";
    EXPECT_EQ(whole.first, line.first);
    EXPECT_GT(whole.second, 0);
    // Revealing never laid the text out again.
    EXPECT_EQ(label->texture(), picture);
    EXPECT_EQ(label->textureRect(), rect);
}

TEST_F(RenderTest, ARevealThatEndsInsideACharacterShowsTheCharacterWhole) {
    auto label = RevealLabel::create("a你b", "Helvetica", 24, Size(), TextAlign::Left);
    struct Case {
        size_t bytes;
        const char* shown;
    };
    for (Case c : {Case{0, ""}, Case{1, "a"}, Case{2, "a你"}, Case{4, "a你"}, Case{5, "a你b"},
                   Case{99, "a你b"}}) {
        label->setRevealed(c.bytes);
        EXPECT_EQ(label->shownString(), c.shown) << c.bytes;
    }
    label->setString("new");
    EXPECT_EQ(label->shownString(), "") << "a new text starts hidden";
}

} // namespace
