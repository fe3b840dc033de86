// The screen builders: places and sizes that layouts rely on, page items, the guide's button
// order, backgrounds that survive a purge, and the invitation handler's class check.
#include "ui/WuiHelper.h"
#include "WidgetFixture.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/room/RoomMessages.h"
#include "ui/WBNum.h"
#include "ui/WuiScrollMenu.h"

#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Each test starts with the scroll bar, close, page and button pictures on disk and two client
// texts set; TearDown() takes back the global state the tests change, because it outlives the
// fixture.
class WuiHelperTest : public widgettest::WidgetTest {
protected:
    pq::ClientTextMap texts{{"E_LAST_PAGE", "Previous"}, {"E_NEXT_PAGE", "Next"}};
    std::vector<int> pressed;

    void SetUp() override {
        WidgetTest::SetUp();
        scrollBarPictures();
        pq::setClientTexts(&texts);
        picture("gameResources/ui/common/close.png", 60, 60);
        picture("gameResources/ui/common/close_sel.png", 60, 60);
        picture("gameResources/ui/common/page.png", 120, 50);
        picture("gameResources/ui/common/button.png", 180, 70);
    }
    void TearDown() override {
        // The global lookup points at this fixture's own map and must be cleared before the map is
        // destroyed.
        pq::setClientTexts(nullptr);
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.language.clear();
        WKVT_GLOBAL.account.enterRoomReply.reset();
        // The hook and the room entry hold lambdas that capture a test's local variables by
        // reference; left in place they would refer to variables that are gone.
        pq::gameStateHooks().makeRoomInvite = nullptr;
        pq::navigation().clearAll();
        WidgetTest::TearDown();
    }
    MenuItem::Callback log(int id) {
        return [this, id](MenuItem*) { pressed.push_back(id); };
    }
};

TEST_F(WuiHelperTest, TimeIsHoursMinutesAndSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Minutes and seconds take two digits, hours do not, and hours
    // run on past a day instead of wrapping to 0.
    EXPECT_EQ(WuiHelper::timeFromIntToString(3725), "1:02:05");
    EXPECT_EQ(WuiHelper::timeFromIntToString(86400), "24:00:00");
    EXPECT_EQ(WuiHelper::timeFromIntToString(59), "0:00:59");
}

TEST_F(WuiHelperTest, PageItemsOnlyWhereThereIsAPageToGoTo) {
    struct Case {
        int page, pages;
        bool previous, next;
    };
    // Pages count from 1: page 1 of 3 has nothing before it, page 3 of 3 nothing after it, and a
    // single page gets neither item.
    for (Case c : {Case{1, 3, false, true}, Case{2, 3, true, true}, Case{3, 3, true, false},
                   Case{1, 1, false, false}}) {
        auto menu = WuiScrollMenu::node();
        auto before = WuiHelper::addPreviousPageItem(menu, "gameResources/ui/common/page.png", "",
                                                     log(-1), c.page, c.pages, {1, 2, 3});
        auto after = WuiHelper::addNextPageItem(menu, "gameResources/ui/common/page.png", "",
                                                log(1), c.page, c.pages, {1, 2, 3});
        EXPECT_EQ(bool(before), c.previous) << c.page << "/" << c.pages;
        EXPECT_EQ(bool(after), c.next) << c.page << "/" << c.pages;
        if (after) {
            // The tag carries the current page, not the page the item leads to.
            EXPECT_EQ(after->tag(), c.page);
            auto* label = dynamic_cast<Label*>(after->children().back().get());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->string(), "Next");
            EXPECT_EQ(label->position(), Vec2(60, 25));
            EXPECT_EQ(label->color(), (Color3B{1, 2, 3}));
        }
    }
}

TEST_F(WuiHelperTest, SingleButtonsSitInTheirOwnMenuAboveTheGuideOrder) {
    auto button = WuiHelper::addSingleButton(scene, "gameResources/ui/common/button.png", "", "",
                                             log(7), Vec2(300, 200), 5);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent()->zOrder(), 5);
    EXPECT_EQ(button->parent()->position(), Vec2(300, 200));
    EXPECT_EQ(button->parent()->contentSize(), Size(180, 70));
    // The button reaches 90 to each side and 35 up and down from (300, 200), so an offset of (80,
    // 30) is still inside it.
    tap({300 + 80, 200 + 30}); // the button is centred on the menu's origin
    EXPECT_EQ(pressed, std::vector<int>{7});
    // While the guide runs, the requested order 5 is replaced by 1.
    WKVT_GLOBAL.teachRunning = true;
    auto guided = WuiHelper::addSingleButton(scene, "gameResources/ui/common/button.png", "", "",
                                             log(8), Vec2(300, 400), 5);
    EXPECT_EQ(guided->parent()->zOrder(), 1);
    EXPECT_EQ(
        WuiHelper::addSingleButton(scene, "gameResources/ui/none.png", "", "", log(9), Vec2(), 0),
        nullptr);
}

TEST_F(WuiHelperTest, CloseButtonSitsAtThePanelsTopRight) {
    auto panel = Node::create();
    panel->setContentSize(Size(600, 400));
    auto close = WuiHelper::addCloseBtn(panel, log(0), 12);
    ASSERT_TRUE(close);
    Node* menu = panel->childByTag(12);
    ASSERT_EQ(menu, close->parent());
    // With the 60 by 60 picture this is 600 - 60 + 26 and 400 - 30 - 8; the same sums with a size
    // of 90 give the place of the larger button below.
    EXPECT_EQ(menu->position(), Vec2(566, 362));
    // The Japanese layout enlarges the touch area and keeps the picture near the corner.
    WKVT_GLOBAL.language = "ja";
    auto bigger = WuiHelper::addCloseBtn(panel, log(0), 13);
    EXPECT_EQ(bigger->contentSize(), Size(90, 90));
    EXPECT_EQ(bigger->normalImage()->position(), Vec2(90 * 0.85f, 90 * 0.65f));
    EXPECT_EQ(panel->childByTag(13)->position(), Vec2(600 - 90 + 26, 400 - 45 - 8));
}

TEST_F(WuiHelperTest, BackgroundSlicesFillTheWideScreenAndSurviveAPurge) {
    picture("gameResources/ui/hall/hall_bg_01.png", 600, 720);
    picture("gameResources/ui/hall/hall_bg_02.png", 536, 400);
    picture("gameResources/ui/hall/hall_bg_03.png", 536, 320);
    auto layer = Node::create();
    // The background cache is shared and outlives a test, so the count is compared with what it
    // held before.
    const size_t held = WuiHelper::cachedBackgroundCount();
    WuiHelper::addBackGround01AndCache(layer, "gameResources/ui/hall/hall_bg");
    WuiHelper::addBackGround01AndCache(Node::create(), "gameResources/ui/hall/hall_bg");
    EXPECT_EQ(WuiHelper::cachedBackgroundCount(), held + 3); // each slice held once
    // The first slice is the full-height left part and the other two stack beside it: 600 + 536
    // wide and 400 + 320 high.
    EXPECT_EQ(layer->contentSize(), Size(1136, 720));
    ASSERT_EQ(layer->childCount(), 3u);
    // The 1136 by 720 picture is centred on (480, 320), hence its corner at (-88, -40). The second
    // slice starts at -88 + 600 = 512 and stands on the third, at -40 + 320 = 280.
    EXPECT_EQ(layer->childAt(0)->boundingBox(), Rect(-88, -40, 600, 720));
    EXPECT_EQ(layer->childAt(1)->boundingBox(), Rect(512, 280, 536, 400));
    EXPECT_EQ(layer->childAt(2)->boundingBox(), Rect(512, -40, 536, 320));
    auto* slice = static_cast<Sprite*>(layer->childAt(0));
    EXPECT_EQ(slice->texture()->pixelFormat(), PixelFormat::RGB565);
    // Loading the slices in 16 bits must not leave that format as the default for later textures.
    EXPECT_EQ(Texture::defaultPixelFormat(), PixelFormat::RGBA8888);
    const Texture* texture = slice->texture();
    // With the layer gone its sprites no longer hold the textures; if the background cache did
    // not, the purge would drop them and the lookup would not give back the same texture.
    layer.reset();
    step();
    TextureCache::instance().removeUnusedTextures();
    const std::string key = files().resolve("gameResources/ui/hall/hall_bg_01.png");
    EXPECT_EQ(TextureCache::instance().textureForKey(key), texture);
}

TEST_F(WuiHelperTest, OneBackgroundAndPanelsGiveTheirSizeToTheParent) {
    picture("gameResources/ui/shop/shop_bg.png", 1136, 720);
    picture("gameResources/ui/community/messagebox.png", 500, 300);
    picture("gameResources/ui/community/title.png", 200, 40);
    auto layer = Node::create();
    auto background = WuiHelper::addBackGround(layer, "gameResources/ui/shop/shop_bg");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->boundingBox(), Rect(-88, -40, 1136, 720));
    EXPECT_EQ(static_cast<Sprite*>(background.get())->texture()->pixelFormat(),
              PixelFormat::RGB5A1);
    auto panel = Node::create();
    WuiHelper::addMessageBox(panel);
    EXPECT_EQ(panel->contentSize(), Size(500, 300));
    auto title = WuiHelper::addMessageBoxTitle(panel, "gameResources/ui/community/title.png", 4);
    // Centred across: (500 - 200) / 2 = 150. The title's middle is at 236 + 20 = 256, 44 below the
    // panel's top edge.
    EXPECT_EQ(title->boundingBox(), Rect(150, 236, 200, 40));
    WuiHelper::initLayer(panel);
    EXPECT_EQ(panel->childCount(), 0u);
    EXPECT_EQ(panel->position(), Vec2(480, 320));
    EXPECT_TRUE(panel->positionAtAnchor());
}

TEST_F(WuiHelperTest, LevelSignPutsTheNumberOnItsStyledBackground) {
    picture("gameResources/ui/Rebirth/reincarnation_rank_back2.png", 90, 90);
    picture("gameResources/ui/Rebirth/reincarnation_rank_num2.png", 200, 30);
    auto parent = Node::create();
    WBNum* number = WuiHelper::addLevelSign(parent, Vec2(100, 50), 37, 0.5f, 2);
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(parent->childAt(0)->position(), Vec2(100, 50));
    EXPECT_EQ(parent->childAt(0)->scale(), 0.5f);
    EXPECT_EQ(number->position(), Vec2(100, 62));
    EXPECT_EQ(number->scale(), 0.5f);
    EXPECT_EQ(number->units()->contentSize(), Size(20, 30)); // a tenth of the strip
    EXPECT_TRUE(number->tens()->isVisible());
    EXPECT_EQ(WuiHelper::addLevelSign(parent, Vec2(), 1, 1, 9), nullptr); // no such style
}

TEST_F(WuiHelperTest, ClickFeedbackShrinksAndComesBack) {
    auto node = Node::create();
    node->setScale(2);
    // The node has to be in the running scene for the scaling to advance with the frames.
    scene->addChild(node);
    WuiHelper::clickNodeScale(node, 2);
    // 0.1 s comes to 7 frames of 17 ms, 119 ms in all, where the node is near 0.8 of its scale of
    // 2; ten more frames bring it back to 2.
    seconds(0.1f);
    EXPECT_NEAR(node->scale(), 1.6f, 0.05f);
    seconds(0.15f);
    EXPECT_FLOAT_EQ(node->scale(), 2);
}

// The hook returns a plain Node, so the handler has to find the InvitePopup side of it to pass the
// message on; this type is both, and keeps the pointer for comparison.
struct FakeInvite : Node, pq::InvitePopup {
    AbstractData* given = nullptr;
    void setData(AbstractData* message) override { given = message; }
};

TEST_F(WuiHelperTest, InvitationHandlingGoesByTheMessagesClass) {
    int made = 0;
    Ptr<FakeInvite> popup;
    pq::gameStateHooks().makeRoomInvite = [&] {
        ++made;
        popup = make<FakeInvite>();
        return Ptr<Node>(popup);
    };
    int opened = 0;
    pq::navigation().room.fill([&](int) {
        ++opened;
        return Ptr<Scene>();
    });
    // Another family on sub 6, an error answer on the room pair: both left alone.
    CommunityGetCommunityInfo other;
    WuiHelper::onReceiveInviteCallback(&other);
    // On the heap because the handler takes over a successful reply; this one has the error status
    // and stays with the test.
    auto failed = std::make_unique<RoomEnterRoomOk>();
    failed->status = kErrorStatus;
    WuiHelper::onReceiveInviteCallback(failed.get());
    RoomBeInvite invite;
    invite.status = kErrorStatus;
    WuiHelper::onReceiveInviteCallback(&invite);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply, nullptr);

    invite.status = 0;
    WuiHelper::onReceiveInviteCallback(&invite);
    ASSERT_EQ(made, 1);
    EXPECT_EQ(popup->given, &invite);
    EXPECT_EQ(popup->parent(), scene.get());
    EXPECT_EQ(popup->zOrder(), WuiHelper::kPopupZOrder);

    auto enter = std::make_unique<RoomEnterRoomOk>();
    WuiHelper::onReceiveInviteCallback(enter.get());
    EXPECT_EQ(opened, 1);
    // release() gives the address to compare and ends the test's own claim, so the reply is
    // deleted once, by the account.
    EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply.get(), enter.release()); // the account keeps it
}

} // namespace
