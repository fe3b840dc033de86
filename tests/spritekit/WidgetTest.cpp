// Widget redirection: picture paths the map names load as composed widgets through the engine's
// own sprite loads; broken widgets, widgets that name themselves and outside entities do not.
#include "spritekit/Widget.h"
#include "KitTestSupport.h"
#include "core/WUtil.h"
#include "engine/NineSlice.h"

using namespace kittest;

namespace {

// The fixture writes this map itself. The last test loads the map of another name, so it has to
// reset and init again.
constexpr const char* kMap = "gameResources/widget_map_test.xml";

// Builds a file the widget loader accepts: the magic in plain bytes first, then the scrambled XML.
// A file without this wrapping is refused, as plain.widget shows.
std::string widgetFile(std::string_view xml) {
    std::vector<uint8_t> scrambled = WUtil::EnCrypt(xml);
    return std::string(Widget::kMagic) + std::string(scrambled.begin(), scrambled.end());
}

// Counts the WidgetSprites on the deepest path below and including the node. Other nodes add
// nothing but are still walked through, so a widget holding a widget holding a plain picture gives
// 0 + 1 + 1 = 2. The node must not be null.
int depthOf(eng::Node* node) {
    int deepest = 0;
    for (const auto& c : node->children())
        deepest = std::max(deepest, depthOf(c.get()));
    return deepest + (dynamic_cast<WidgetSprite*>(node) ? 1 : 0);
}

class WidgetTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The map is shared static state and init takes one only once, so a map left from an
        // earlier test would make the init below fail.
        Widget::reset();
        write("gameResources/ui/w/pic.png", png(10, 10, {255, 255, 255, 255}));
        write("gameResources/ui/w/loop.png", png(4, 4, {255, 255, 255, 255}));
        // Of these six pieces two survive. The second SPRITE9 lacks center_w, absent.png is never
        // written, LABEL is not a known type here, and the last piece has no attributes at all.
        write("gameResources/ui/w/a.widget", widgetFile(R"(<?xml version="1.0"?>
<widget w="100" h="50">
  <sprite type="SPRITE" x="10" y="5" w="20" h="30" file="pic.png" flipX="1" flipY="2" rotation="90"/>
  <sprite type="SPRITE9" x="0" y="0" w="80" h="40" file="pic.png" flipX="0" flipY="0" rotation="0"
          center_x="3" center_y="3" center_w="4" center_h="4"/>
  <sprite type="SPRITE9" x="0" y="0" w="80" h="40" file="pic.png" flipX="0" flipY="0" rotation="0"
          center_x="3" center_y="3" center_h="4"/>
  <sprite type="SPRITE" x="0" y="0" w="8" h="8" file="absent.png" flipX="0" flipY="0" rotation="0"/>
  <sprite type="LABEL" x="0" y="0" w="8" h="8" file="pic.png" flipX="0" flipY="0" rotation="0"/>
  <sprite/>
</widget>)"));
        // The piece names loop.png in the widget's own folder, and the map leads that name back to
        // loop.widget, so loading one nests another.
        write("gameResources/ui/w/loop.widget", widgetFile(R"(<widget w="4" h="4">
  <sprite type="SPRITE" x="0" y="0" w="4" h="4" file="loop.png" flipX="0" flipY="0" rotation="0"/>
</widget>)"));
        // No height is given, so the widget has no usable size.
        write("gameResources/ui/w/nosize.widget", widgetFile(R"(<widget w="4"></widget>)"));
        // The root element is never closed, so the text unscrambles but does not parse.
        write("gameResources/ui/w/broken.widget", widgetFile(R"(<widget w="4" h="4">)"));
        write("gameResources/ui/w/plain.widget", "<widget w=\"4\" h=\"4\"/>");
        // ui/a.png stands here twice, with widgets of different sizes, so the size tells which
        // item won. The item without dst and the loose text after the group must not stop the rest
        // of the map from loading.
        write(kMap, R"(<?xml version="1.0"?>
<widget_map prefix="gameResources"><group>
  <item src="ui/a.png" dst="ui/w/a.widget"/>
  <item src="ui/a.png" dst="ui/w/loop.widget"/>
  <item src="ui/nodst.png"/>
  <item src="ui/w/loop.png" dst="ui/w/loop.widget"/>
  <item src="ui/nosize.png" dst="ui/w/nosize.widget"/>
  <item src="ui/broken.png" dst="ui/w/broken.widget"/>
  <item src="ui/plain.png" dst="ui/w/plain.widget"/>
</group>text &amp; more</widget_map>)");
        ASSERT_TRUE(Widget::init(kMap));
    }
    void TearDown() override {
        // Dropping the map keeps later tests in the same process from having their pictures
        // redirected.
        Widget::reset();
        KitTest::TearDown();
    }
};

TEST_F(WidgetTest, RedirectedPicturesLoadAsWidgets) {
    EXPECT_FALSE(Widget::init(kMap)); // once only
    eng::Ptr<eng::Sprite> s = eng::Sprite::create("gameResources/ui/a.png");
    ASSERT_TRUE(dynamic_cast<WidgetSprite*>(s.get()));
    EXPECT_EQ(s->contentSize(), eng::Size(100, 50));
    ASSERT_EQ(s->childCount(), 2u); // the incomplete, missing and unknown pieces are left out
    auto* picture = dynamic_cast<eng::Sprite*>(s->childAt(0));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->position(), eng::Vec2(10, 5));
    EXPECT_EQ(picture->anchorPoint(), eng::Vec2(0, 0));
    // The scale is the piece's size over the picture's: pic.png is 10 by 10 and the piece asks for
    // 20 by 30, hence 2 and 3.
    EXPECT_FLOAT_EQ(picture->scaleX(), 2);
    EXPECT_FLOAT_EQ(picture->scaleY(), 3);
    EXPECT_EQ(picture->rotation(), 90);
    EXPECT_TRUE(picture->isFlipX());
    EXPECT_FALSE(picture->isFlipY()); // only 1 flips
    auto* nine = dynamic_cast<eng::NineSlice*>(s->childAt(1));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->contentSize(), eng::Size(80, 40));
    EXPECT_EQ(nine->centre(), eng::Rect(3, 3, 4, 4));

    // Without the prefix the name is looked up as it stands; the first item for a name wins.
    eng::Ptr<WidgetSprite> again = Widget::widgetWithFile("ui/a.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->contentSize(), eng::Size(100, 50));

    // A sprite initialised from a redirected picture holds the widget.
    eng::Ptr<eng::Sprite> holder = eng::Sprite::create();
    ASSERT_TRUE(holder->initWithFile("gameResources/ui/a.png"));
    EXPECT_EQ(holder->contentSize(), eng::Size(100, 50));
    // The holder takes the widget's size and keeps the widget as its one child, so it draws no
    // texture of its own.
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_FALSE(holder->texture());
}

TEST_F(WidgetTest, BrokenWidgetsFallBackToThePicture) {
    EXPECT_FALSE(Widget::widgetWithFile("gameResources/ui/nodst.png"));
    EXPECT_FALSE(Widget::widgetWithFile("gameResources/ui/nosize.png"));
    EXPECT_FALSE(Widget::widgetWithFile("gameResources/ui/broken.png"));
    EXPECT_FALSE(Widget::widgetWithFile("gameResources/ui/plain.png")); // not scrambled
    // This name is not in the map at all, unlike the four above, which have an item that cannot be
    // used.
    EXPECT_FALSE(Widget::widgetWithFile("gameResources/ui/other.png"));
}

TEST_F(WidgetTest, OutsideEntitiesAreNeverRead) {
    // A map that pulls items in from another file through an entity: the file is not read
    // (the entity stays undefined, so the map does not parse and nothing is redirected).
    write("gameResources/secret.xml", R"(<item src="ui/stolen.png" dst="ui/w/a.widget"/>)");
    // The item in the other file leads to a.widget, which loads well, so reading the entity would
    // show up as a widget for ui/stolen.png.
    write("gameResources/xxe.xml",
          "<?xml version=\"1.0\"?>\n<!DOCTYPE widget_map [<!ENTITY e SYSTEM \"file://" +
              (download / "gameResources/secret.xml").string() +
              "\">]>\n<widget_map>&e;</widget_map>");
    // SetUp has already taken a map; without this reset the init below would be refused and the
    // old map would be tested.
    Widget::reset();
    Widget::init("gameResources/xxe.xml");
    EXPECT_FALSE(Widget::widgetWithFile("ui/stolen.png"));
    // Either outcome will do: no map kept, or a map without items.
    EXPECT_TRUE(!Widget::m_mapInfo || Widget::m_mapInfo->items.empty());
}

TEST_F(WidgetTest, AWidgetThatNamesItselfStopsAtTheDepthLimit) {
    // loop.png also exists as a real picture, so there is something to load once redirection
    // stops.
    eng::Ptr<eng::Sprite> s = eng::Sprite::create("gameResources/ui/w/loop.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(depthOf(s), Widget::kMaxDepth);
}

// Both kinds of slash separate, and the last of either kind decides. Without one the whole name is
// the file and the parent is empty.
TEST_F(WidgetTest, PathsSplitAtTheLastSeparator) {
    EXPECT_EQ(Widget::getFile("a/b\\c.widget"), "c.widget");
    EXPECT_EQ(Widget::getParentPath("a/b\\c.widget"), "a/b");
    EXPECT_EQ(Widget::getFile("c.widget"), "c.widget");
    EXPECT_EQ(Widget::getParentPath("c.widget"), "");
}

TEST_F(WidgetTest, ThePackagesOwnWidget) {
    Widget::reset();
    ASSERT_TRUE(Widget::init("gameResources/widget_map.xml"));
    eng::Ptr<eng::Sprite> card = eng::Sprite::create("gameResources/ui/kit/card.png");
    ASSERT_TRUE(dynamic_cast<WidgetSprite*>(card.get()));
    // Size and child count come from the package's own card widget, so they change with it.
    EXPECT_EQ(card->contentSize(), eng::Size(320, 180));
    EXPECT_EQ(card->childCount(), 4u);
}

} // namespace
