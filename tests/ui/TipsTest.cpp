// The tips layers: the reward grid and its bounds, names and counts on icons, the attendance
// reply, the counter badge, the VIP reminder and the idle hint.
#include "UiFixture.h"
#include "core/ClientTexts.h"
#include "core/GameStateLinks.h"
#include "core/SceneTag.h"
#include "engine/Label.h"
#include "engine/LabelLengthen.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/TextLayoutCheck.h"
#include "ui/TipsGrid.h"
#include "ui/WDialog.h"
#include "ui/WTouchDialog.h"
#include "ui/WuiBaseTipsLayer.h"
#include "ui/WuiNumberTips.h"

#include <algorithm>

using namespace eng;
using uitest::UiTest;

namespace {

using Tags = WuiBaseTipsLayer::IconTag;

// Expected offsets from the grid's centre. Up to five items share one row at y -20; from six on
// there are two rows, at 60 and -90. Columns stand 150 apart and each row is centred on its own.
// With an odd number the lower row takes the extra item: 7 items split into 3 and 4, so item 3
// starts the lower row at -1.5 * 150 = -225.
TEST(TipsGrid, PlacesUpToTenRewardsInOneOrTwoRows) {
    struct Case {
        size_t n;
        std::vector<Vec2> offsets;
    } cases[] = {
        {1, {{0, -20}}},
        {5, {{-300, -20}, {-150, -20}, {0, -20}, {150, -20}, {300, -20}}},
        {6, {{-150, 60}, {0, 60}, {150, 60}, {-150, -90}, {0, -90}, {150, -90}}},
        {7, {{-150, 60}, {0, 60}, {150, 60}, {-225, -90}, {-75, -90}, {75, -90}, {225, -90}}},
        {10,
         {{-300, 60},
          {-150, 60},
          {0, 60},
          {150, 60},
          {300, 60},
          {-300, -90},
          {-150, -90},
          {0, -90},
          {150, -90},
          {300, -90}}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.n; ++i)
            EXPECT_EQ(pq::tipsGridOffset(i, c.n), c.offsets[i]) << c.n << " items, item " << i;
    // The row count is the shortest of the three column lengths, capped at ten. An empty column
    // therefore leaves no rows at all, however long the others are.
    EXPECT_EQ(pq::tipsGridRows(12, 12, 12), 10u);
    EXPECT_EQ(pq::tipsGridRows(3, 5, 4), 3u);
    EXPECT_EQ(pq::tipsGridRows(4, 0, 4), 0u);
}

// Gives each test a fresh scene to hang its layers on. The base set-up has to run before the scene
// is staged.
class TipsTest : public UiTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        UiTest::SetUp();
        scene = stage();
    }
};

TEST_F(TipsTest, TheGridShowsTheShortestColumnAtMostTenAndRefusesClimbingIcons) {
    auto tips = WuiBaseTipsLayerLittle::node();
    scene->addChild(tips);
    EXPECT_EQ(tips->contentSize(), Size(600, 300));
    // The columns differ in length on purpose: 12 names, 12 icons and 11 counts make 11 full rows,
    // which the cap then cuts to 10.
    std::vector<std::string> names(12, "Gold"), icons(12, "shopitems/gold.png");
    std::vector<int> counts(11, 5);
    // Only the icon of this item may go missing. Its background must still be there, so the other
    // items keep their places in the grid.
    icons[1] = "../../../../etc/hostname";
    counts[2] = -1;
    tips->loadData(names, icons, counts);
    ASSERT_EQ(tips->items().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // (300, 150) is the middle of the 600 x 300 layer, and the offsets are measured from
        // there.
        const Vec2 at = Vec2(300, 150) + pq::tipsGridOffset(i, 10);
        ASSERT_NE(tips->iconBackground(i), nullptr);
        EXPECT_EQ(tips->iconBackground(i)->position(), at);
        if (i == 1) {
            EXPECT_EQ(tips->itemIcon(i), nullptr) << "a name with '..' is refused";
            // Without an icon there is nothing to ask for a position or a count label, so the
            // remaining checks are skipped for this item.
            continue;
        }
        ASSERT_NE(tips->itemIcon(i), nullptr);
        EXPECT_EQ(tips->itemIcon(i)->position(), at);
        // Compares two truths: the count label is absent exactly when the item is number 2, so
        // this also proves that the other icons do have one.
        EXPECT_EQ(tips->itemIcon(i)->childByTag(Tags::CountLabelTag) == nullptr, i == 2)
            << "count -1 shows no count";
    }
    // The grid's scroll layer, sized from the reward panel (620 x 420); its clip is empty, so
    // it takes no touch from the buttons (a tips box's buttons answer taps over it).
    WuiScrollLayer* scroll = tips->scrollLayer();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->parent(), tips.get());
    EXPECT_EQ(scroll->position(), Vec2(300 - 50, 150 + 30 - 80));
    EXPECT_EQ(scroll->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(scroll->contentSize(), Size(620 + 200, 420 - 350));
    // The height comes to 70 - 350 = -280, and a negative height is what leaves the clip without
    // any area.
    EXPECT_EQ(scroll->getClipRect(), Rect(0, 12, 820, 70 - 350));
    // Loading again replaces the grid and its scroll layer.
    tips->loadData({"a", "b"}, {"shopitems/gold.png", "shopitems/gold.png"}, {1, 2});
    EXPECT_EQ(tips->items().size(), 2u);
    EXPECT_EQ(tips->itemIcon(2), nullptr);
    EXPECT_EQ(scroll->parent(), nullptr);
    // Counts the scroll layers among the children, since a reload that only added a new one would
    // leave two stacked here.
    EXPECT_EQ(std::count_if(tips->children().begin(), tips->children().end(),
                            [](const auto& child) {
                                return dynamic_cast<WuiScrollLayer*>(child.get()) != nullptr;
                            }),
              1);
}

// Checks the shared decoration of an icon without any tips layer around it. The expected points
// differ between the two icons, so the offsets cannot be one fixed set for both.
TEST_F(TipsTest, NamesAndCountsSitOnTheIconsEdges) {
    struct Case {
        const char* icon;
        Vec2 nameAt, countBarAt, countAt;
    } cases[] = {{"gameResources/shopitems/tickets.png", {64, 128}, {64, 12}, {124, 12}},
                 {"gameResources/shopitems/gold.png", {52, 94}, {52, 22}, {91, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        Ptr<Node> icon = pq::plistSprite(c.icon);
        // The count goes in as bare text and comes out with an "x" before it. The name is cut to
        // its first ten characters plus three dots, so "A reward with a long name" reads "A reward
        // w...".
        WuiBaseTipsLayer::addItemNameAndCount(icon, "12", "A reward with a long name");
        auto* bar = dynamic_cast<Sprite*>(icon->childByTag(Tags::NameBarTag));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isFlipY());
        EXPECT_EQ(bar->position(), c.nameAt);
        auto* name = dynamic_cast<Label*>(icon->childByTag(Tags::NameLabelTag));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->string(), "A reward w...");
        EXPECT_EQ(icon->childByTag(Tags::CountBarTag)->position(), c.countBarAt);
        auto* count = dynamic_cast<Label*>(icon->childByTag(Tags::CountLabelTag));
        EXPECT_EQ(count->string(), "x12");
        EXPECT_EQ(count->position(), c.countAt);
    }
}

TEST_F(TipsTest, LongerNamesAndCountsKeepToTheirBars) {
    // Laid out as a longer translation would be, each name and count shrinks into its bar
    // rather than reach into the neighbouring cells, on icons of either height.
    eng::setLabelLengthen(pq::longText);
    // The hook is already set when the layer is built, so its title and its grid texts are laid
    // out in their longer form.
    auto tips = WuiBaseTipsLayer::node();
    tips->setTitle("You also get:");
    scene->addChild(tips);
    tips->loadData({"Gold", "Diamonds", "Speakers", "Lottery tickets"},
                   {"shopitems/gold.png", "shopitems/tickets.png", "shopitems/gold.png",
                    "shopitems/tickets.png"},
                   {2000, 20, 3, 100000});
    frames(1);
    std::vector<std::string> faults;
    // Each fault is kept as its description, so a failing comparison prints which label is wrong
    // and where it stands.
    for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
        faults.push_back(fault.describe());
    // The hook is global. It is taken back before the first check, because a failed ASSERT leaves
    // the test at once and later tests would then get lengthened labels.
    eng::setLabelLengthen(nullptr);
    EXPECT_EQ(faults, std::vector<std::string>{});
    auto* name = dynamic_cast<Label*>(tips->itemIcon(1)->childByTag(Tags::NameLabelTag));
    ASSERT_NE(name, nullptr);
    // Finding no faults would also be possible with a text that was cut short; this makes sure the
    // name fits by a smaller font size.
    EXPECT_LT(name->fittedFontSize(), name->fontSize()) << "shrunk to fit";
}

// Nothing here calls loadData: the layer standing in the scene fills itself when the server's
// reply arrives.
TEST_F(TipsTest, AttendanceRewardsFillTheGridAndClosingRefreshesTheScreenBelow) {
    connect();
    auto tips = WuiBaseTipsLayer::node();
    scene->addChild(tips);
    EXPECT_EQ(tips->titleLabel()->position(), Vec2(390 + 20, 250 + 160));
    TaskAttendanceGetRewardOk reply;
    reply.rewardNames = {"Gold", "Gems", "Extra"};
    reply.rewardIcons = {"shopitems/gold.png", "shopitems/tickets.png"};
    reply.rewardCounts = {100, 5, 1};
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return !tips->items().empty(); }));
    EXPECT_EQ(tips->items().size(), 2u) << "the icon column is shorter";
    EXPECT_EQ(tips->items()[1].count, 5);
    // Empties what has been sent so far, so that the bytes counted below come from closing the
    // layer alone.
    flushToPeer();
    tips->onCloseClick(nullptr);
    EXPECT_EQ(tips->parent(), nullptr);
    std::vector<uint8_t> sent = flushToPeer();
    ASSERT_EQ(sent.size(), 18u + 10 + 1) << "the sign-in list request";
}

TEST_F(TipsTest, TheBadgeCountsUpToNineHundredNinetyNine) {
    auto badge = WuiNumberTips::node();
    // Zero shows nothing at all, not even the caps.
    badge->setNumber(0);
    EXPECT_EQ(badge->childCount(), 0u);
    badge->setNumber(7);
    ASSERT_EQ(badge->childCount(), 3u); // cap, cap, number
    EXPECT_EQ(badge->childAt(1)->position(), Vec2(13, 0));
    EXPECT_EQ(badge->contentSize(), Size(28, 28));
    badge->setNumber(1000);
    // Setting a number replaces the old children; otherwise there would be 3 + 5 = 8. The number
    // is clamped to 999, and its two further digits add two pieces, each 11 to the right of the
    // one before, while the width grows from 28 to 52.
    ASSERT_EQ(badge->childCount(), 5u);
    EXPECT_EQ(badge->childAt(1)->position(), Vec2(13, 0));
    EXPECT_EQ(badge->childAt(2)->position(), Vec2(24, 0));
    EXPECT_EQ(badge->childAt(3)->position(), Vec2(35, 0));
    EXPECT_EQ(badge->contentSize(), Size(52, 28));
    EXPECT_EQ(static_cast<Label*>(badge->childAt(4))->string(), "999");
}

TEST_F(TipsTest, TheVipReminderShowsWhenDueAndStopsOnceClosed) {
    struct Box {
        int kind;
        std::string text;
    };
    std::vector<Box> boxes;
    std::function<void(int)> close;
    // Stands in for the real box: it records what would be shown and keeps the close callback, so
    // the test can close the box itself later on.
    pq::uiHooks().vipBox = [&](VIPTipsDialog&, int kind, const std::string& text,
                               std::function<void(int)> onClose) {
        boxes.push_back({kind, text});
        close = std::move(onClose);
        return Node::create();
    };
    PurchaseGetSmsCodeListOk sms;
    sms.smsIds = {4};
    sms.remarks1 = {"Be a VIP"};
    sms.remarks2 = {"VIP ends in %d days %s%n"};
    // The list and the texts below are handed over by address and live in this test, so both are
    // cleared again at its end.
    pq::setKeptSmsCodeList(&sms);
    pq::ClientTextMap texts{{"E_TIPS_REBUY_VIP", "Ended %d days ago %s"}};
    pq::setClientTexts(&texts);
    WKVT_GLOBAL.islandState = std::make_unique<SystemGetIslandStateOk>();
    WKVT_GLOBAL.islandState->showVipTips = true;
    WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    auto& player = *WKVT_GLOBAL.account.actorInfo;
    VIPTipsDialog& vip = *VIPTipsDialog::sharedTipsDailog();

    EXPECT_FALSE(vip.show(scene)) << "due 5 s after start";
    // Brings the elapsed time to the first due moment. From here on setCurrentDelta(1800) takes
    // the place of waiting through an interval.
    vip.update(5);
    player.vipMark = 1;
    player.vipDaysLeft = 4;
    // Mark 1 with 4 days left opens no box, while 2 days left does further down. The attempt still
    // uses up the interval.
    EXPECT_FALSE(vip.show(scene));
    EXPECT_EQ(vip.elapsed(), 0) << "the next try is a whole interval later";
    vip.setCurrentDelta(1800);
    player.vipDaysLeft = 2;
    EXPECT_TRUE(vip.show(scene));
    vip.setCurrentDelta(1800);
    player.vipMark = 2;
    EXPECT_TRUE(vip.show(scene));
    vip.setCurrentDelta(1800);
    player.vipMark = 0;
    EXPECT_TRUE(vip.show(scene));
    ASSERT_EQ(boxes.size(), 3u);
    // Server remarks and downloaded texts fill only the number that is passed.
    EXPECT_EQ(boxes[0].kind, 2);
    // Only %d is filled in; %s and %n must stay as plain characters. A printf-style call would
    // look for arguments that nobody passed, and %n would even write through one.
    EXPECT_EQ(boxes[0].text, "VIP ends in 2 days %s%n");
    EXPECT_EQ(boxes[1].kind, 4);
    EXPECT_EQ(boxes[1].text, "Ended 2 days ago %s");
    EXPECT_EQ(boxes[2].kind, 1);
    EXPECT_EQ(boxes[2].text, "Be a VIP");
    EXPECT_EQ(scene->childByTag(VIPTipsDialog::kBoxTag) != nullptr, true);

    vip.setShowStatus(true);
    // The status alone answers true here. No further box is opened, which the count of three at
    // the end confirms.
    EXPECT_TRUE(vip.show(scene)) << "a showing box counts as shown";
    vip.setShowStatus(false);
    close(1);
    // Makes the reminder due again, so that the refusal below can only come from the closing and
    // not from the timer.
    vip.setCurrentDelta(1800);
    EXPECT_FALSE(vip.show(scene)) << "closed: no more reminders in this run";
    EXPECT_EQ(boxes.size(), 3u);
    pq::setKeptSmsCodeList(nullptr);
    pq::setClientTexts(nullptr);
}

TEST_F(TipsTest, TheIdleHintShowsAfterItsThresholdAndAnyTouchTakesItDown) {
    auto island = pq::wrapScreen(Node::create(), pq::SceneTag::Island);
    zrQoxDirector::sharedDirector()->replaceScene(island);
    frames(1);
    auto hint = WTouchDialog::node();
    hint->setWTouchDialogIsTouchEnabled(true, false);
    hint->setThreshold(1);
    hint->setText("Tap the boat");
    hint->setDialogPosition(Vec2(450, 510));
    // The scale is set before the custom picture is named and must still apply to it. It changes
    // the picture's scale only, not its content size.
    hint->setBubbleScale(0.8f, 0.7f);
    hint->setCustom("gameResources/ui/teach/dialog_box_6.png", Size(125, 0), Vec2(20, 60));
    island->addChild(hint, 2, 200);
    // The threshold of one second falls between 55 and 65 frames: the bubble is still missing at
    // the first check and present ten frames later.
    frames(55);
    EXPECT_EQ(hint->bubble(), nullptr);
    frames(10);
    ASSERT_NE(hint->bubble(), nullptr);
    EXPECT_EQ(hint->bubble()->picture()->contentSize(), Size(220, 140)) << "the custom picture";
    EXPECT_FLOAT_EQ(hint->bubble()->picture()->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(hint->bubble()->picture()->scaleY(), 0.7f);
    EXPECT_EQ(hint->bubble()->label()->string(), "Tap the boat");
    // The touch lands far from the bubble, which shows that it need not be hit to go away.
    tap(10, 10);
    EXPECT_EQ(hint->bubble(), nullptr);
    // A whole threshold has to pass again, as the touch starts the count from zero.
    frames(65);
    EXPECT_NE(hint->bubble(), nullptr) << "counting again after the touch";

    // A hint with neither touch checking nor a threshold set never starts counting, even over 300
    // frames.
    auto never = WTouchDialog::node();
    island->addChild(never);
    frames(300);
    EXPECT_EQ(never->bubble(), nullptr);
    EXPECT_FALSE(never->isChecking());
}

} // namespace
