// The help and about pages and the bind-account reminder: the texts they show, the link row
// of each language, and when the reminder may come.
#include "HubFixture.h"
#include "core/ClientTexts.h"
#include "core/WUtil.h"
#include "engine/Label.h"
#include "hub/BindAccountTips.h"
#include "hub/HelpAboutLayer.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"

using namespace eng;
using hubtest::HubTest;
using Link = HelpAboutLayer::Link;
using Style = HelpAboutLayer::LayerStyle;

TEST(HelpAbout, TextsEndInTwoBlankLinesAndTheAboutTextInTheVersion) {
    // The ending is added even to an empty text, so a page that has its text never has an empty
    // label.
    EXPECT_EQ(HelpAboutLayer::pageText(Style::Help, ""), "  \n  \n");
    EXPECT_EQ(HelpAboutLayer::pageText(Style::Help, "Tap to fire."), "Tap to fire.  \n  \n");
    // The version gets a line of its own after the text, and the two blank lines come last.
    EXPECT_EQ(HelpAboutLayer::pageText(Style::About, "PelloQuin"),
              "PelloQuin\n" + lookupClientText("E_SETTING_VERTION") + " " +
                  WUtil::getBuildVersion() + "  \n  \n");
}

TEST(HelpAbout, TheLinkRowOfEachLanguage) {
    using Row = std::vector<Link>;
    // Rows are compared as vectors, so the order of the links counts as well as their choice.
    EXPECT_EQ(HelpAboutLayer::linkRow("ko", ""),
              (Row{Link::Facebook, Link::Twitter, Link::KoreanPublisher, Link::Partner}));
    EXPECT_EQ(HelpAboutLayer::linkRow("en", ""), (Row{Link::Facebook, Link::Twitter}));
    EXPECT_EQ(HelpAboutLayer::linkRow("ja", ""), (Row{Link::Facebook, Link::Twitter}));
    EXPECT_EQ(HelpAboutLayer::linkRow("zh-Hans", ""),
              (Row{Link::Facebook, Link::Twitter, Link::Sina, Link::Qq}));
}

namespace {

class PagesTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The reminder is one shared object whose clock, level and interval outlast a test, so
        // each test starts it afresh.
        BindAccountTipsDialog::sharedTipsDailog()->reset();
    }
};

TEST_F(PagesTest, TheHelpPageShowsTheServersTextWhenItComes) {
    connect();
    auto scene = stage();
    auto page = HelpAboutLayer::node();
    page->setLayerStyle(Style::Help);
    scene->addChild(page, 1, HelpAboutLayer::kHelpTag);
    frames(1);
    // The page asks for its text by itself once it is in the scene, and asks once. The style is
    // set before that, since it decides which text is wanted.
    EXPECT_EQ(sent<BulletintGetHelp>(flushToPeer()).size(), 1u);
    BulletintGetHelpOk help;
    help.text = "Aim with a drag.";
    serve({help.peerDataToBytes()});
    // The label stays empty until the reply is taken, which makes it a usable sign of arrival.
    ASSERT_TRUE(framesUntil([&] { return !page->textLabel()->string().empty(); }));
    EXPECT_EQ(page->textLabel()->string(), "Aim with a drag.  \n  \n");
    // A text that comes after the page closed finds nobody.
    page->onOkClick();
    // The local pointer still holds the page after the scene has let it go, so its parent can be
    // asked for here.
    EXPECT_EQ(page->parent(), nullptr);
    serve({help.peerDataToBytes()});
    frames(5);
}

TEST_F(PagesTest, TheReminderComesOnlyWhenItIsDue) {
    auto scene = stage();
    BindAccountTipsDialog* tip = BindAccountTipsDialog::sharedTipsDailog();
    kvt_global& g = WKVT_GLOBAL;
    // The reminder reads both replies from the global state: the island state holds the switch,
    // the actor info the level.
    g.islandState = std::make_unique<SystemGetIslandStateOk>();
    g.islandState->showBindTips = true;
    g.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    g.account.actorInfo->level = 4;

    // After a reset the clock stands five seconds short of the interval: four are too few, and the
    // next one makes the reminder due.
    tip->update(4);
    EXPECT_FALSE(tip->show(scene)) << "not yet 1800 s";
    tip->update(1);
    // From here on the time is met, so each refusal has one other cause. A refused offer does not
    // use up the time, as the show below succeeds without another update.
    EXPECT_FALSE(tip->show(scene)) << "level 4 is below the default 5";
    tip->setLevel(3);
    g.islandState->showBindTips = false;
    EXPECT_FALSE(tip->show(scene)) << "switched off by the island state";
    g.islandState->showBindTips = true;
    ASSERT_TRUE(tip->show(scene));
    EXPECT_NE(scene->childByTag(BindAccountTipsDialog::kBoxTag), nullptr);
    // Showing the box sets the clock back to 0.
    EXPECT_EQ(tip->elapsed(), 0);
    frames(1);
    EXPECT_TRUE(tip->isShowing());
    // A second offer while the box stands builds no second box.
    tip->update(5000);
    // The result is true while a box stands, so true does not mean that a new one was made. The
    // child count tells the two apart.
    EXPECT_TRUE(tip->show(scene));
    EXPECT_EQ(scene->childCount(), 1u);

    // Closing restarts the clock from 0; the next box waits a whole interval (here 600 s).
    auto* box = static_cast<BindAccountTipsBox*>(scene->childByTag(BindAccountTipsDialog::kBoxTag));
    box->onCloseClick(nullptr);
    // The box leaves some frames after the click, hence the wait before the state is checked.
    ASSERT_TRUE(
        framesUntil([&] { return scene->childByTag(BindAccountTipsDialog::kBoxTag) == nullptr; }));
    EXPECT_FALSE(tip->isShowing());
    tip->setDelta(600);
    // One second short of the interval of 600 is still refused, and the 600th is enough.
    tip->update(599);
    EXPECT_FALSE(tip->show(scene));
    tip->update(1);
    EXPECT_TRUE(tip->show(scene));
    scene->removeAllChildren();
    frames(1);

    // A remembered account never gets the reminder.
    g.account.setAccount("Sampo", "pw1");
    // 5000 seconds are far more than the interval, so the remembered account is what refuses the
    // box.
    tip->update(5000);
    EXPECT_FALSE(tip->show(scene));
    // The global state outlives the test, so the replies put there above are taken out again.
    g.islandState.reset();
    g.account.actorInfo.reset();
}

TEST_F(PagesTest, TheReminderBoxListsGoldDiamondsAndItems) {
    connect();
    auto scene = stage();
    struct Case {
        int gold, diamonds;
        std::vector<std::string> items;
        std::vector<std::string> rows;
        /// The reply's item count; -1: as many as the columns hold.
        int counted = -1;
    };
    // Gold and diamonds get a row only when above 0, and stand before the items in that order. The
    // number of item rows is the smaller of the reply's count and the names present: two names
    // with a count of 1 give one row, and one name with a count of 3 also gives one.
    const Case cases[] = {
        {0, 0, {"Cap", "Wing"}, {"Cap", "Wing"}},
        {0, 0, {"Cap", "Wing"}, {"Cap"}, 1},
        {0, 0, {"Cap"}, {"Cap"}, 3},
        {0, 20, {}, {lookupClientText("E_REWARD_DIAMOND")}},
        {500,
         20,
         {"Cap"},
         {lookupClientText("E_REWARD_GOLD"), lookupClientText("E_REWARD_DIAMOND"), "Cap"}},
    };
    for (const Case& c : cases) {
        auto box = BindAccountTipsBox::createTipsBox(BindAccountTipsDialog::sharedTipsDailog(),
                                                     "Bind!", nullptr, nullptr);
        scene->addChild(box);
        frames(1);
        // The box asks for its task by itself. Reading what was sent in each round also empties
        // the queue, so every box must show exactly one request of its own.
        auto asked = sent<TaskGetTask>(flushToPeer());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].taskId, BindAccountTipsBox::kBindTask);
        TaskSendTask task;
        task.goldReward = c.gold;
        task.diamondReward = c.diamonds;
        task.rewardItemCount = c.counted < 0 ? static_cast<int>(c.items.size()) : c.counted;
        // Names, icons and counts are parallel columns, so all three get the same length whatever
        // count the reply claims.
        task.rewardNames = c.items;
        task.rewardIcons.assign(c.items.size(), "shopitems/gold.png");
        task.rewardCounts.assign(c.items.size(), 1);
        serve({task.peerDataToBytes()});
        // Each case ends with at least one row, so a filled list shows that the reply was taken.
        ASSERT_TRUE(framesUntil([&] { return !box->items().empty(); }));
        std::vector<std::string> rows;
        for (const auto& item : box->items())
            rows.push_back(item.name);
        EXPECT_EQ(rows, c.rows);
        box->removeFromParent(true);
        frames(1);
    }
}

} // namespace
