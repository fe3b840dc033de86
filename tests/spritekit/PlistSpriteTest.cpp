// The property list and the sprite and image-item factories every screen uses: matching paths
// to entries, composed nodes, sprite sheets beside pictures, and plain pictures.
#include "KitTestSupport.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/PropertyList.h"
#include "spritekit/zrQoxPlist.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "spritekit/zrQoxUtil.h"

using namespace kittest;

namespace {

// Relative to the download directory, where the fixture writes it.
constexpr const char* kList = "gameResources/PropertyList_test.plist";
constexpr const char* kCommon = "gameResources/ui/common/";

// Stores each value as a string, numbers too, so turning "200" into a width is left to the code
// under test. Keys must differ within one entry, as emplace keeps the first of two.
eng::PlistValue entry(std::initializer_list<std::pair<const char*, const char*>> values) {
    eng::PlistValue::Dict d;
    for (auto [k, v] : values)
        d.emplace(k, eng::PlistValue::string(v));
    return eng::PlistValue::dict(std::move(d));
}

// Searches direct children in order and returns the first that is a T or derived from it, or null.
// Asking for a base class can therefore return a label; see the loop in the composing test.
template <typename T>
T* childOf(eng::Node* node) {
    for (const auto& c : node->children())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

class PlistSpriteTest : public KitTest {
protected:
    // The base SetUp must run first, because write needs the download directory it creates.
    void SetUp() override {
        KitTest::SetUp();
        // This local dictionary hides the fixture's path of the same name. It is moved from when
        // the list is written, so add entries before that.
        eng::PlistValue::Dict root;
        // The full case: a size, a text and a picture for each of the three button states.
        root.emplace("ui/btn", entry({{"width", "200"},
                                      {"height", "64"},
                                      {"text", "Go"},
                                      {"fontHeight", "14"},
                                      {"textColor", "FF8000"},
                                      {"useSpritePath", kCommon},
                                      {"useSpriteNormal", "button_ok.png"},
                                      {"useSpriteSelect", "button_ok_sel.png"},
                                      {"useSpriteDisable", "button_ok_not.png"}}));
        // Its key begins with "ui/btn", so a path naming this entry contains both keys.
        root.emplace("ui/btn_long", entry({{"text", "Long"}}));
        root.emplace("ui/label_only", entry({{"text", "Hi"}, {"fontHeight", "10"}}));
        // Scaling is off and the size differs from the picture's, so a stretched background would
        // show.
        root.emplace("ui/flat", entry({{"enableScale", "0"},
                                       {"useSpritePath", kCommon},
                                       {"useSpriteNormal", "button_ok.png"},
                                       {"text", "Flat"},
                                       {"width", "300"},
                                       {"height", "90"}}));
        root.emplace("ui/only_normal", entry({{"useSpritePath", kCommon},
                                              {"useSpriteNormal", "button_ok.png"},
                                              {"width", "100"},
                                              {"height", "40"}}));
        // The width is no number on purpose, and the colour is left out to show its default.
        root.emplace("ui/odd", entry({{"width", "abc"}, {"resved2", "r2"}}));
        root.emplace("ui/model_sport", entry({{"text", "Sports"}}));
        write(kList, eng::writePropertyList(eng::PlistValue::dict(std::move(root))));
        // Switched on after writing, so the list is on disk whenever it is read.
        setOpenLeastFileMode(true, kList);
    }
    void TearDown() override {
        // The mode is global, so it is switched off before the base class removes the files.
        setOpenLeastFileMode(false);
        KitTest::TearDown();
    }
};

TEST_F(PlistSpriteTest, MatchesPathsToEntries) {
    // The keys come back in byte order, not in the order they were added above.
    EXPECT_EQ(getQoxPlistAllKeys(),
              (std::vector<std::string>{"ui/btn", "ui/btn_long", "ui/flat", "ui/label_only",
                                        "ui/model_sport", "ui/odd", "ui/only_normal"}));
    // Reused for each lookup below, so a value left over from an earlier entry would show.
    tagItemProperty p;
    // Of two keys in a path, the one first in byte order (here the shorter) wins.
    ASSERT_TRUE(getPropretyByFilePath("gameResources/ui/btn_long.png", p));
    EXPECT_EQ(p.key, "ui/btn");
    EXPECT_EQ(p.width, 200);
    // The entry says nothing about scaling, so this is the default.
    EXPECT_EQ(p.enableScale, 1);
    // The text is read as pairs of hex digits: FF is 255, 80 is 128, 00 is 0.
    EXPECT_EQ(p.textColor, (eng::Color3B{255, 128, 0}));
    // The language suffix and the character before it are left out before matching.
    EXPECT_EQ(qoxPlistLookupName("gameResources/ui/model_sports_en.png"),
              "gameResources/ui/model_sport.png");
    // Without a language suffix nothing is cut, so the final s stays.
    EXPECT_EQ(qoxPlistLookupName("gameResources/ui/model_sports.png"),
              "gameResources/ui/model_sports.png");
    ASSERT_TRUE(getPropretyByFilePath("gameResources/ui/model_sports_en.png", p));
    EXPECT_EQ(p.key, "ui/model_sport");
    // The key may stand anywhere in the path; what precedes it does not matter.
    ASSERT_TRUE(getPropretyByFilePath("x/ui/odd.png", p));
    EXPECT_EQ(p.width, 0); // not a number
    EXPECT_EQ(p.resved2, "r2");
    // A missing colour gives black, not the orange read into p from the button entry.
    EXPECT_EQ(p.textColor, (eng::Color3B{0, 0, 0}));
    EXPECT_FALSE(getPropretyByFilePath("gameResources/ui/other.png", p));

    setOpenLeastFileMode(true, "gameResources/absent.plist");
    // A missing list is not an error: lookups fail, the list of keys is empty, and nothing of the
    // list used before remains.
    EXPECT_FALSE(getPropretyByFilePath("gameResources/ui/btn.png", p));
    EXPECT_TRUE(getQoxPlistAllKeys().empty());
    EXPECT_EQ(Strcat("gameResources/", "ui"), "gameResources/ui");
}

TEST_F(PlistSpriteTest, ComposesNodesFromEntries) {
    eng::Ptr<eng::Sprite> button =
        zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/ui/btn.png");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->contentSize(), eng::Size(200, 64));
    EXPECT_EQ(button->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    eng::NineSlice* back = childOf<eng::NineSlice>(button);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->contentSize(), eng::Size(200, 64));
    // A child's position counts from its parent's corner, so half of 200 x 64 centres the
    // background.
    EXPECT_EQ(back->position(), eng::Vec2(100, 32));
    eng::Label* label = childOf<eng::Label>(button);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "Go");
    EXPECT_EQ(label->fontSize(), 28); // twice the font height at content scale 1
    EXPECT_EQ(label->color(), (eng::Color3B{255, 128, 0}));

    // Text without a background: the label itself.
    eng::Ptr<eng::Sprite> bare = zrQoxPlistSprite::spriteWithSpriteFrameName("a/ui/label_only.png");
    ASSERT_TRUE(dynamic_cast<eng::Label*>(bare.get()));

    // No stretching: the background as it is, under the label, in a node of the entry's size.
    eng::Ptr<eng::Sprite> flat = zrQoxPlistSprite::spriteWithSpriteFrameName("a/ui/flat.png");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->contentSize(), eng::Size(300, 90));
    EXPECT_FALSE(childOf<eng::NineSlice>(flat));
    eng::Sprite* plain = nullptr;
    // A plain search for a sprite could find the label, as a Label passes for a Sprite too. Labels
    // are skipped first, which leaves the background.
    for (const auto& c : flat->children())
        if (!dynamic_cast<eng::Label*>(c.get())) plain = dynamic_cast<eng::Sprite*>(c.get());
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->texture());
    EXPECT_EQ(plain->contentSize(), eng::Size(180, 70)); // the picture's own size
    EXPECT_TRUE(childOf<eng::Label>(flat));

    // With the mode off the same path is an ordinary picture (missing here).
    setOpenLeastFileMode(false, kList);
    // The entry's path has no picture file behind it, so the result is null once the list is out
    // of use.
    EXPECT_FALSE(zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/ui/btn.png"));
    eng::Ptr<eng::Sprite> picture =
        zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/ui/common/button_ok.png");
    ASSERT_TRUE(picture);
    // The fixture locks the language to English, which makes the _en suffix predictable.
    EXPECT_EQ(picture->texture()->path(), "gameResources/ui/common/button_ok_en.png"); // localized
}

TEST_F(PlistSpriteTest, ImageItemsTakeTheirStatesFromTheEntry) {
    // The entry wins over the arguments: neither of the two other file names exists, and the item
    // still gets all its states.
    eng::Ptr<eng::MenuItemSprite> item = zrQoxPlistMenuItemImage::itemFromNormalImage(
        "gameResources/ui/btn.png", "ignored.png", "ignored_too.png", nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->contentSize(), eng::Size(200, 64));
    ASSERT_TRUE(item->normalImage());
    ASSERT_TRUE(item->selectedImage());
    ASSERT_TRUE(item->disabledImage());
    // Each state is composed like a sprite of its own, with its own label and stretched
    // background.
    EXPECT_TRUE(childOf<eng::Label>(item->selectedImage()));
    EXPECT_TRUE(childOf<eng::NineSlice>(item->disabledImage()));

    eng::Ptr<eng::MenuItemSprite> single =
        zrQoxPlistMenuItemImage::itemFromNormalImage("gameResources/ui/only_normal.png");
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->normalImage());
    // A state the entry has no picture for stays null and does not fall back on the normal
    // picture.
    EXPECT_FALSE(single->selectedImage());
    EXPECT_FALSE(single->disabledImage());

    // No entry: the three pictures, localized.
    bool pressed = false;
    // In this form the callback follows the selected picture and no disabled one is given, so that
    // state is null below.
    eng::Ptr<eng::MenuItemSprite> plain = zrQoxPlistMenuItemImage::itemFromNormalImage(
        "gameResources/ui/common/button_ok.png", "gameResources/ui/common/button_ok_sel.png",
        [&](eng::MenuItem*) { pressed = true; });
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->selectedImage());
    EXPECT_FALSE(plain->disabledImage());
    // The callback has run by the time activate returns, so the flag can be checked at once.
    plain->activate();
    EXPECT_TRUE(pressed);
    // A missing normal picture gives a null item, so callers need to check the result.
    EXPECT_FALSE(zrQoxPlistMenuItemImage::itemFromNormalImage("gameResources/ui/none.png"));
}

TEST_F(PlistSpriteTest, PicturesComeFromASheetBesideThem) {
    // The sheet is found by the picture's own path with the extension changed: sheets/b.png leads
    // to sheets/b.plist. No sheets/b.png is written, so the picture can come from nowhere else.
    // The frame takes 8 x 8 pixels from x = 8, the right half of the 16 x 8 texture.
    write("sheets/b.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict><key>b.png</key><dict><key>frame</key><string>{{8,0},{8,8}}</string></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>all.png</string></dict>
</dict></plist>)");
    // The texture is named inside the sheet without a folder and is found beside it.
    write("sheets/all.png", png(16, 8, {0, 255, 0, 255}));
    eng::Ptr<eng::Sprite> s = zrQoxPlistSprite::spriteWithSpriteFrameName("sheets/b.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->textureRect(), eng::Rect(8, 0, 8, 8));
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    EXPECT_TRUE(cache.spriteFrameByName("sheets/b.png"));
    EXPECT_FALSE(cache.spriteFrameByName("b.png")); // found under the full path only
    // Asking again must work now that the frame is already in the cache.
    EXPECT_TRUE(zrQoxPlistSprite::spriteWithSpriteFrameName("sheets/b.png"));
    // With nothing before the extension there is no sheet to look for, so the result is null.
    EXPECT_FALSE(zrQoxPlistSprite::spriteWithFrame2PlistName(".png"));

    // The package's own sheet members, as the resource builder lays them out.
    eng::Ptr<eng::Sprite> coin =
        zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/ui/kit/icon_coin.png");
    ASSERT_TRUE(coin);
    // Comes from the built package, since this test writes no such file; a changed icon size there
    // has to be changed here too.
    EXPECT_EQ(coin->contentSize(), eng::Size(48, 48));
    EXPECT_EQ(zrQoxUtil::fileNameToFrameName("a/b/c.png"), "c.png");
    // Both kinds of slash end a folder name, and an empty path gives an empty name.
    EXPECT_EQ(zrQoxUtil::fileNameToFrameName("a\\c.png"), "c.png");
    EXPECT_EQ(zrQoxUtil::fileNameToFrameName(""), "");
}

TEST_F(PlistSpriteTest, ThePackagesOwnPropertyList) {
    // Replaces the list the fixture set up. This one is read from the package, so the size and
    // text below must match what the resource builder puts there.
    setOpenLeastFileMode(true, "gameResources/PropertyList_en.plist");
    eng::Ptr<eng::Sprite> button =
        zrQoxPlistSprite::spriteWithSpriteFrameName("gameResources/ui/kit/plist_button.png");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->contentSize(), eng::Size(200, 64));
    ASSERT_TRUE(childOf<eng::Label>(button));
    EXPECT_EQ(childOf<eng::Label>(button)->string(), "Play");
    EXPECT_TRUE(childOf<eng::NineSlice>(button));
}

} // namespace
