// The text check: what it finds on a small screen built for the purpose, and what it leaves.
#include "ui/TextLayoutCheck.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace eng;
using pq::TextFault;

class TextLayoutCheckTest : public ::testing::Test {
protected:
    Director& director = Director::instance();
    Ptr<Scene> scene;
    Ptr<Layer> screen;

    void SetUp() override {
        director.reset();
        scene = Scene::create();
        screen = Layer::create();
        scene->addChild(screen);
        screen->addChild(LayerColor::create(Color4B{40, 30, 20, 255}, 960, 640));
    }
    void TearDown() override {
        scene.reset();
        screen.reset();
        director.reset();
    }
    static Ptr<Sprite> picture(float w, float h, Vec2 at) {
        Image image{int(w), int(h)};
        auto sprite = Sprite::createWithTexture(Texture::create(std::move(image)));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(at);
        return sprite;
    }
    static Ptr<Label> label(std::string_view text, Vec2 at, Size box = {}) {
        auto l = Label::create(text, "Helvetica", 20, box);
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(at);
        return l;
    }
    /// "kind:text" of every fault, sorted.
    std::vector<std::string> found(const Image& backdrop = {}) {
        std::vector<std::string> out;
        for (const TextFault& f : pq::checkTexts(scene, backdrop))
            out.push_back(std::to_string(int(f.kind)) + ":" + f.text);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string fault(TextFault::Kind kind, std::string_view text) {
        return std::to_string(int(kind)) + ":" + std::string(text);
    }
};

TEST_F(TextLayoutCheckTest, FindsTextsOutOfTheirPanelOffTheScreenOverlappingOrCovered) {
    // A panel holding a text that fits, one that runs out of it, and a boxed one that fits
    // its box whatever its length.
    auto panel = picture(200, 100, Vec2(100, 100));
    screen->addChild(panel);
    panel->addChild(label("Fits", Vec2(10, 10)));
    panel->addChild(label("A name far too long for this panel", Vec2(10, 50)));
    panel->addChild(
        label("A boxed text that is shrunk or cut to fit", Vec2(10, 70), Size(180, 25)));
    // Off the right edge of the screen.
    screen->addChild(label("Edge of the world", Vec2(860, 500)));
    // Two texts across each other; a shadow of the same text is no overlap.
    screen->addChild(label("Left words", Vec2(400, 400)));
    screen->addChild(label("Right words", Vec2(440, 405)));
    // The letters of one word set one by one stand close, as one text.
    auto word = Node::create();
    screen->addChild(word);
    word->addChild(label("L", Vec2(600, 450)));
    word->addChild(label("o", Vec2(606, 452)));
    screen->addChild(label("Shadowed", Vec2(400, 300)));
    screen->addChild(label("Shadowed", Vec2(402, 298)));
    // A divider under a text is no box for it.
    screen->addChild(picture(120, 6, Vec2(480, 568)));
    screen->addChild(label("Divided", Vec2(500, 560)));
    // A coin over the first digits of a price.
    screen->addChild(label("1000", Vec2(600, 300)));
    screen->addChild(picture(24, 24, Vec2(590, 300)));
    EXPECT_EQ(found(), (std::vector<std::string>{
                           fault(TextFault::OffScreen, "Edge of the world"),
                           fault(TextFault::OutOfPanel, "A name far too long for this panel"),
                           fault(TextFault::Overlap, "Left words"),
                           fault(TextFault::Covered, "1000"),
                       }));
    // A popup over them hides what lies under it: only what stays in sight is judged.
    auto popup = Layer::create();
    popup->addChild(picture(700, 640, Vec2(0, 0)));
    scene->addChild(popup);
    EXPECT_EQ(found(),
              (std::vector<std::string>{fault(TextFault::OffScreen, "Edge of the world")}));
}

TEST_F(TextLayoutCheckTest, FindsTextsTooFaintForWhatLiesBehindThem) {
    // Behind the texts: cream on the left half of the screen, dark brown on the right.
    Image backdrop(960, 640);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) {
            uint8_t* p = backdrop.pixel(x, y);
            const bool cream = x < 480;
            p[0] = cream ? 250 : 60, p[1] = cream ? 240 : 40, p[2] = cream ? 210 : 20, p[3] = 255;
        }
    struct Case {
        const char* text;
        Vec2 at;
        Color3B color;
        bool faint;
    } cases[] = {
        {"white on cream", {50, 100}, {255, 255, 255}, true},
        {"brown on cream", {50, 200}, {90, 50, 20}, false},
        {"grey on brown", {600, 100}, {100, 100, 100}, true},
        {"white on brown", {600, 200}, {255, 255, 255}, false},
    };
    std::vector<std::string> faint;
    for (const Case& c : cases) {
        // Judged without the edge every label draws, which would carry them all.
        auto l = label(c.text, c.at);
        l->setColor(c.color);
        l->setEdged(false);
        screen->addChild(l);
        if (c.faint) faint.push_back(fault(TextFault::LowContrast, c.text));
    }
    // With its edge, white reads on cream and grey on brown.
    for (const Case& c : {cases[0], cases[2]}) {
        auto l = label(std::string(c.text) + " with its edge", c.at + Vec2(0, 40));
        l->setColor(c.color);
        screen->addChild(l);
    }
    // A white shadow under a black text on cream: the text is judged against its shadow, and
    // the shadow is no text of its own.
    auto shade = label("shadowed", Vec2(50, 300));
    shade->setEdged(false);
    screen->addChild(shade);
    auto text = label("shadowed", Vec2(51, 301));
    text->setColor(Color3B{0, 0, 0});
    text->setEdged(false);
    screen->addChild(text);
    std::sort(faint.begin(), faint.end());
    EXPECT_EQ(found(backdrop), faint);
    EXPECT_NEAR(pq::contrastRatio(Color3B{255, 255, 255}, Color3B{0, 0, 0}), 21, 0.01);
}

/// A passing effect: what it holds is judged only against itself.
class Passing : public Node, public pq::PassingEffect {
public:
    static Ptr<Passing> create() { return Ptr<Passing>::adopt(new Passing()); }
};

TEST_F(TextLayoutCheckTest, APassingEffectCoversNoTextButItsOwnTextMustFitItsPlate) {
    screen->addChild(label("Price 1000", Vec2(300, 300)));
    screen->addChild(label("Gold pack", Vec2(300, 200)));
    // A firework bursting over the price, and a notice over the name whose text is wider than
    // its plate.
    auto firework = Passing::create();
    firework->addChild(picture(120, 120, Vec2(280, 260)));
    screen->addChild(firework);
    auto notice = Passing::create();
    auto plate = picture(160, 40, Vec2(300, 190));
    notice->addChild(plate);
    plate->addChild(label("A notice wider than its plate", Vec2(-55, 8)));
    screen->addChild(notice);
    EXPECT_EQ(found(), (std::vector<std::string>{
                           fault(TextFault::OutOfPanel, "A notice wider than its plate")}));
    // A picture standing over part of the price for good covers it.
    screen->addChild(picture(60, 60, Vec2(280, 280)));
    EXPECT_EQ(found(), (std::vector<std::string>{
                           fault(TextFault::OutOfPanel, "A notice wider than its plate"),
                           fault(TextFault::Covered, "Price 1000")}));
}

/// A plate that follows a character: judged only against itself, wherever characters crowd.
class Plate : public Node, public pq::FollowsCharacter {
public:
    static Ptr<Plate> create() { return Ptr<Plate>::adopt(new Plate()); }
};

TEST_F(TextLayoutCheckTest, CrowdedCharacterPlatesAreJudgedOnlyForFittingTheirOwnBox) {
    screen->addChild(label("Round 3", Vec2(300, 300)));
    // Three summons on one spot, over the screen's own text; the last stands partly off the
    // window's right edge by its monster, and its name is wider than its plate.
    auto plateAt = [&](Vec2 at, const char* name, float width) {
        auto plate = Plate::create();
        auto back = picture(width, 30, at);
        plate->addChild(back);
        back->addChild(label(name, Vec2(4, 4)));
        screen->addChild(plate);
    };
    plateAt(Vec2(290, 295), "Ice Imp", 120);
    plateAt(Vec2(300, 300), "Ice Imp", 120);
    plateAt(Vec2(310, 305), "Frost Wolf", 120);
    plateAt(Vec2(director.winSize().width - 110, 300), "Frost Wolf Pup", 100);
    EXPECT_EQ(found(), (std::vector<std::string>{fault(TextFault::OutOfPanel, "Frost Wolf Pup")}));
}

/// A character drawn from parts: its weapon's level label under the body's box is no fault.
class Figure : public Node, public pq::CharacterFigure {
public:
    static Ptr<Figure> create() { return Ptr<Figure>::adopt(new Figure()); }
};

TEST_F(TextLayoutCheckTest, ATextOnACharactersPartIsNotCoveredByItsOtherParts) {
    auto figure = Figure::create();
    auto weapon = picture(80, 30, Vec2(400, 300));
    weapon->addChild(label(":1", Vec2(60, 20)));
    figure->addChild(weapon);
    figure->addChild(picture(144, 260, Vec2(330, 200))); // the body, drawn after the weapon
    screen->addChild(figure);
    EXPECT_TRUE(found().empty());
    // A picture of the screen's own over the same label still covers it.
    screen->addChild(picture(8, 40, Vec2(458, 310)));
    EXPECT_EQ(found(), (std::vector<std::string>{fault(TextFault::Covered, ":1")}));
}

TEST_F(TextLayoutCheckTest, APopupsTextHidesWhatItStandsOverAndAnEdgeCaptionIsNoPanelFault) {
    // A countdown's digits in a layer of their own, without a picture: the seat level under
    // their middle, too long for its card, is hidden; the one they partly cross is no fault.
    auto card = picture(110, 30, Vec2(392, 332));
    screen->addChild(card);
    card->addChild(label("Lv.7 of a seat", Vec2(0, 0)));
    screen->addChild(label("Lv.9", Vec2(480, 345)));
    auto countdown = Layer::create();
    countdown->addChild(label("10101010", Vec2(400, 330)));
    scene->addChild(countdown);
    // A hint set on a panel's lower edge, its middle on the edge line, and one that hangs
    // from inside the panel past its edge.
    auto panel = picture(300, 200, Vec2(100, 100));
    screen->addChild(panel);
    panel->addChild(label("Choose a pet", Vec2(50, -12)));
    panel->addChild(label("Hanging out", Vec2(180, -5)));
    EXPECT_EQ(found(), (std::vector<std::string>{fault(TextFault::OutOfPanel, "Hanging out")}));
    // Without the countdown the long level runs out of its card and the two levels are judged.
    scene->removeChild(countdown.get());
    EXPECT_EQ(found(), (std::vector<std::string>{fault(TextFault::OutOfPanel, "Hanging out"),
                                                 fault(TextFault::OutOfPanel, "Lv.7 of a seat"),
                                                 fault(TextFault::Overlap, "Lv.7 of a seat")}));
}

TEST_F(TextLayoutCheckTest, AFaultNamesTheLabelsPlaceOnTheScreen) {
    screen->addChild(label("Left words", Vec2(400, 400)));
    screen->addChild(label("Right words", Vec2(440, 405)));
    const std::vector<TextFault> faults = pq::checkTexts(scene);
    ASSERT_EQ(faults.size(), 1u);
    const std::string line = faults[0].describe();
    for (const char* part : {"\"Left words\" (400,400,", "overlaps \"Right words\" (440,405,",
                             "[Scene > Layer > Label \"Left words\"]"})
        EXPECT_NE(line.find(part), std::string::npos) << line;
}

TEST_F(TextLayoutCheckTest, LongTextsGrowByHalfInTheirOwnWordsOrCharacters) {
    struct Case {
        const char* text;
        const char* longer;
    } cases[] = {
        {"Buy", "Buy Buy"},
        {"Gold pack", "Gold pack Gold"},
        {"Tutorial complete", "Tutorial complete Tutorial"},
        {"练习", "练习练"},
        {"购买金币", "购买金币购买"},
        {"Two\nlines", "Two Two\nlines lines"},
        {"15500", "15500"},
        {"5/100 +10%", "5/100 +10%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pq::longText(c.text), c.longer) << c.text;
}

TEST_F(TextLayoutCheckTest, ATintedStripOfDigitPicturesReadsByItsOwnRim) {
    // Red digits over a light backdrop: too faint by their tint alone.
    Image backdrop(960, 640);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) {
            uint8_t* p = backdrop.pixel(x, y);
            p[0] = 189, p[1] = 180, p[2] = 163, p[3] = 255;
        }
    auto strip = LabelAtlas::create("10", Texture::create(Image(220, 30)), 20, 30, U'0');
    ASSERT_TRUE(strip);
    strip->setPosition(Vec2(400, 300));
    strip->setColor(Color3B{255, 0, 0});
    screen->addChild(strip);
    EXPECT_EQ(found(backdrop), (std::vector<std::string>{fault(TextFault::LowContrast, "10")}));
    // As drawn, each glyph is red inside a dark rim: that reads.
    Image frame = backdrop;
    for (int y = 640 - 330; y < 640 - 300; ++y)
        for (int x = 400; x < 440; ++x) {
            const bool rim = y < 640 - 325 || y >= 640 - 305 || x < 405 || x >= 435;
            uint8_t* p = frame.pixel(x, y);
            p[0] = rim ? 40 : 255, p[1] = 0, p[2] = 0;
        }
    EXPECT_TRUE(pq::checkTexts(scene, backdrop, frame).empty());
}

} // namespace
