// The reward screens against a loopback peer: the daily gift's boxes and its receive button
// through a claim, a refusal and a list that lacks its flag or agrees with itself in nothing;
// the sign-in calendar rebuilt from lists of every shape; the rules notice stopping at a
// rule it does not know and keeping a long rule whole.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "economy/rewards/DailyRewardsLayer.h"
#include "economy/rewards/DailyRewardsNoticeLayer.h"
#include "economy/rewards/RewardCell.h"
#include "economy/rewards/Scene_DailyRewardsBg.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;

namespace {

using uitest::sent;

// Supplies the pictures and texts the reward screens ask for and an empty scene; a test adds its
// own screen to it and answers that screen's requests.
class RewardScreensTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    pq::ClientTextMap texts;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* picture :
             {"daily_rewards/receive_reward_nor.png", "daily_rewards/receive_reward_sel.png",
              "daily_rewards/receive_reward_not.png", "daily_rewards/gift_box_1.png",
              "daily_rewards/gift_box_2.png", "attendance/attendance.png",
              "attendance/attendance_sel.png", "attendance/attendance_not.png",
              "attendance/daily_nor.png"})
            guidetest::extraPicture(std::string("gameResources/ui/") + picture, 100, 60);
        guidetest::extraPicture("gameResources/shopitems/gift.png", 100, 100);
        texts = {{"E_ATTENDANCE", "Sign in %d day"}, {"E_REWARDS_GETED", "Got: "}};
        // The texts are handed over by address, so a test may add entries after SetUp and the
        // screens will find them. The address is cleared in TearDown, before the map is destroyed.
        pq::setClientTexts(&texts);
        connect();
        scene = stage();
    }
    void TearDown() override {
        pq::setClientTexts(nullptr);
        scene.reset();
        UiTest::TearDown();
    }
    // Builds the peer's refusal of a request; main and sub name the request refused and must fit
    // in a byte.
    static ErrorProtocol refusal(int main, int sub) {
        ErrorProtocol error;
        error.status = kErrorStatus;
        error.main = uint8_t(main);
        error.sub = uint8_t(sub);
        error.errorText = "No.";
        return error;
    }
    /// Five boxes of 1, 2, 7, 1 and 1 items, day 2 flagged.
    static TaskSendEverydayRewardList gifts() {
        TaskSendEverydayRewardList l;
        l.value1 = {"a", "b", "c", "d", "e"};
        l.dayNumbers = {"1", "2", "3", "4", "5"};
        l.currentFlags = {false, true, false, false, false};
        l.dayItemCounts = {1, 2, 7, 1, 1};
        // Twelve items are exactly the sum 1 + 2 + 7 + 1 + 1, so in this list no box runs short.
        // Box 2 holds item1 and item2, box 3 item3 to item9.
        for (int i = 0; i < 12; ++i) {
            l.itemNames.push_back("item" + std::to_string(i));
            l.itemIcons.push_back("shopitems/gift.png");
            l.itemCounts.push_back(std::to_string(i));
        }
        return l;
    }
    // Opens the popup, takes its one list request off the wire and answers it, so a later flush
    // holds only what the test did. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    Ptr<DailyRewardsLayer> openGifts(TaskSendEverydayRewardList list) {
        Ptr<DailyRewardsLayer> popup = DailyRewardsLayer::node();
        scene->addChild(popup);
        frames(2);
        EXPECT_EQ(sent<TaskGetEverydayRewardList>(flushToPeer()).size(), 1u);
        reply(std::move(list));
        return popup;
    }
};

TEST_F(RewardScreensTest, TheGiftIsClaimedOnceAndARefusalLetsThePlayerTryAgain) {
    Ptr<DailyRewardsLayer> popup = openGifts(gifts());
    EXPECT_EQ(popup->currentDay(), 2);
    // The popup opens on the current day's box without a click.
    EXPECT_EQ(popup->shownBox(), 2);
    EXPECT_EQ(popup->shownItems().size(), 2u);
    ASSERT_NE(popup->receiveButton(), nullptr);
    EXPECT_TRUE(popup->receiveButton()->isEnabled());

    // Another box shows its own items, at most five, and cannot be claimed.
    popup->onLookRewardClick(3);
    // Box 3 lists seven items, of which the five places show five. Its button is off because the
    // current day is 2.
    EXPECT_EQ(popup->shownItems().size(), 5u);
    EXPECT_FALSE(popup->receiveButton()->isEnabled());
    popup->onLookRewardClick(2);
    EXPECT_TRUE(popup->receiveButton()->isEnabled());

    // A refused claim gives the button back; an accepted one keeps it off for the day.
    popup->onAcceptAwardClick(nullptr);
    auto claims = sent<TaskReceivedReward>(flushToPeer());
    ASSERT_EQ(claims.size(), 1u);
    // The claim names the box by its key from dayNumbers, as text, not by an index.
    EXPECT_EQ(claims[0].rewardKey, "2");
    // The button goes off when the request is sent, not when the answer comes, so a second click
    // cannot claim again meanwhile.
    EXPECT_FALSE(popup->receiveButton()->isEnabled());
    reply(refusal(20, 16));
    EXPECT_TRUE(popup->receiveButton()->isEnabled());
    popup->onAcceptAwardClick(nullptr);
    // Takes the second claim off the wire; its contents were checked on the first.
    flushToPeer();
    reply(TaskReceivedRewardOk());
    EXPECT_TRUE(popup->received());
    EXPECT_FALSE(popup->receiveButton()->isEnabled());
    // Choosing box 2 turned the button on before the claim was accepted; now the received state
    // outweighs the choice.
    popup->onLookRewardClick(2);
    EXPECT_FALSE(popup->receiveButton()->isEnabled()) << "received today";
}

TEST_F(RewardScreensTest, AGiftListWithoutAFlagOrWholeColumnsShowsWhatItHas) {
    TaskSendEverydayRewardList list = gifts();
    // Without a flag the popup falls back to day 3, and the key that a claim would send stays
    // empty.
    list.currentFlags = {};
    list.itemCounts.resize(3);
    // The -4 takes up no items, so box 3 starts at 2 + 0 = 2. It asks for nine, but three counts
    // remain in all, which leaves the one at index 2.
    list.dayItemCounts = {2, -4, 9};
    Ptr<DailyRewardsLayer> popup = openGifts(list);
    EXPECT_EQ(popup->currentDay(), 3);
    EXPECT_EQ(popup->dayKey(), "");
    EXPECT_EQ(popup->shownItems().size(), 1u) << "box 3 starts at the third item, the last count";
    popup->onLookRewardClick(2);
    EXPECT_TRUE(popup->shownItems().empty());
    popup->onLookRewardClick(5);
    EXPECT_TRUE(popup->shownItems().empty()) << "a box the counts do not list";

    // A count of -1 still shows its plate and its text.
    TaskSendEverydayRewardList minus = gifts();
    minus.itemCounts[0] = "-1";
    minus.currentFlags = {true};
    // Loading into a popup that already shows a list replaces its state: day 1 is flagged now, and
    // its box holds the single item whose count was changed.
    popup->loadData(minus);
    ASSERT_EQ(popup->shownItems().size(), 1u);
    // The label is looked up by tag and its type checked, since childByTag gives a child of no
    // particular kind.
    auto* count =
        dynamic_cast<Label*>(popup->shownItems()[0]->childByTag(pq::rewards::kCountLabel));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "x-1");
}

// Makes a calendar of any length. The first three cells carry 0, the blanks before the month, and
// then cell k carries day k - 2: cell 3 is day 1 and cell 35 day 33. Cells 3 and 5 are marked as
// signed.
TaskSendSignInList signInList(int cells, bool signedToday) {
    TaskSendSignInList l;
    for (int k = 0; k < cells; ++k) {
        l.calendarDays.push_back(k < 3 ? 0 : k - 2);
        l.markedDays.push_back(k == 3 || k == 5);
    }
    l.accumulatedDays = 2;
    l.continuousDays = 1;
    l.continuousTarget = 3;
    l.continuousRewardNames = {"Diamonds"};
    l.continuousRewardIcons = {"shopitems/gift.png"};
    l.continuousRewardCounts = {5};
    // The accumulated pack has a target but no items, so the reward cells counted in the test come
    // from the consecutive pack alone.
    l.accumulatedTarget = 10;
    l.signedToday = signedToday;
    l.note = "note";
    return l;
}

TEST_F(RewardScreensTest, TheCalendarIsBuiltAgainFromEachListWhateverItsLength) {
    Ptr<Scene_DailyRewardsBg> calendar = Scene_DailyRewardsBg::node();
    scene->addChild(calendar);
    frames(2);
    EXPECT_EQ(sent<TaskGetSignInList>(flushToPeer()).size(), 1u);
    reply(signInList(30, false));

    // A list of 30 cells: every one of the 42 is drawn, the missing ones empty.
    ASSERT_EQ(calendar->dayLabels().size(), 42u);
    EXPECT_EQ(calendar->dayLabels()[0]->string(), "") << "before the first of the month";
    EXPECT_EQ(calendar->dayLabels()[3]->string(), "1");
    // Cell 35 lies past the 30 sent, so its label exists but is empty.
    EXPECT_EQ(calendar->dayLabels()[35]->string(), "");
    EXPECT_NE(calendar->marks()[3], nullptr);
    // The marks run parallel to the cells, with null where a day is not signed.
    EXPECT_EQ(calendar->marks()[4], nullptr);
    ASSERT_NE(calendar->signButton(), nullptr);
    EXPECT_TRUE(calendar->signButton()->isEnabled());
    // One consecutive item stands at +150; the accumulated pack has none.
    ASSERT_EQ(calendar->rewardCells().size(), 1u);
    // Cell positions are measured from the middle of the calendar, so the expected one is built
    // from its size, not written as a fixed number.
    const Vec2 centre(calendar->contentSize().width / 2, calendar->contentSize().height / 2);
    EXPECT_FLOAT_EQ(calendar->rewardCells()[0]->position().x, centre.x + 150);
    // The number of children after the first list is the baseline for finding leftovers of it
    // after the second.
    const size_t built = calendar->content()->children().size();

    // The sign-in: its request, then the rewards reply disables the button and asks again.
    calendar->onAttendanceClick();
    EXPECT_EQ(sent<TaskSign>(flushToPeer()).size(), 1u);
    TaskAttendanceGetRewardOk got;
    // Two names against one count: a reply with uneven columns must still complete the sign-in.
    got.rewardNames = {"Gold", "Extra"};
    got.rewardCounts = {200};
    reply(std::move(got));
    // The reply alone turns the button off; the new list has not been sent yet.
    EXPECT_FALSE(calendar->signButton()->isEnabled());
    EXPECT_EQ(sent<TaskGetSignInList>(flushToPeer()).size(), 1u);

    // The next list replaces everything: no label of the first stays.
    TaskSendSignInList second = signInList(42, true);
    // Four items are sent for three places, so the last one is not drawn.
    second.continuousRewardNames = {"a", "b", "c", "d"};
    second.continuousRewardIcons = {"shopitems/gift.png", "shopitems/gift.png",
                                    "shopitems/gift.png", "shopitems/gift.png"};
    second.continuousRewardCounts = {1, 2, 3, 4};
    reply(std::move(second));
    EXPECT_EQ(calendar->dayLabels().size(), 42u);
    EXPECT_EQ(calendar->dayLabels()[35]->string(), "33");
    EXPECT_FALSE(calendar->signButton()->isEnabled()) << "signed today";
    EXPECT_EQ(calendar->rewardCells().size(), 3u) << "three places a pack";
    // The cells go from one to three, and 2 * 2 = 4 children are added. Labels and marks cancel
    // out, since both lists give 42 labels and mark the same two days; anything left over from the
    // first list would raise the sum.
    EXPECT_EQ(calendar->content()->children().size(), built + 4)
        << "two more cells, each a background and a picture, and nothing of the first list";
}

TEST_F(RewardScreensTest, ATeamChallengeInvitationOpensOverTheCalendar) {
    int invited = 0;
    // The hook is global and holds a reference to the local counter, so it has to be emptied
    // before the test returns.
    pq::gameStateHooks().makeChallengeInvite = [&] {
        ++invited;
        return Node::create();
    };
    Ptr<Scene_DailyRewardsBg> calendar = Scene_DailyRewardsBg::node();
    scene->addChild(calendar);
    frames(2);
    // The calendar is answered first, so the invitation arrives at a screen that is already built.
    reply(signInList(30, false));
    reply(ChallengeBeInvite());
    pq::gameStateHooks().makeChallengeInvite = nullptr;
    EXPECT_EQ(invited, 1) << "the invitation reaches the player on the calendar too";
}

TEST_F(RewardScreensTest, TheRulesStopAtAnUnknownKindAndKeepALongRuleWhole) {
    const std::string longRule(150, 'x');
    // Added after SetUp, yet the notice finds it. The %d at the very end shows whether the rule
    // was cut: the day count 3 would be lost.
    texts["E_ATTENDANCE_CONTINUOUS3"] = longRule + " %d";
    Ptr<DailyRewardsNoticeLayer> notice = DailyRewardsNoticeLayer::node();
    scene->addChild(notice);
    frames(2);
    EXPECT_EQ(sent<TaskGetSignIfo>(flushToPeer()).size(), 1u);
    TaskSendSignifo rules;
    // The kind 7 in third place ends the reading, so the entry of kind 2 behind it is not shown
    // although it is a known one or not.
    rules.kinds = {0, 1, 7, 2};
    rules.days = {1, 3, 5, 10};
    // The first rule has no goods and the second asks for two, but goodsCounts holds a single
    // entry, so one cell results.
    rules.goodsPerEntry = {0, 2, 1, 1};
    rules.goodsNames = {"Gold", "Diamonds"};
    rules.goodsIcons = {"shopitems/gift.png", "shopitems/gift.png"};
    rules.goodsCounts = {"5"};
    reply(std::move(rules));
    ASSERT_NE(notice->rules(), nullptr);
    std::vector<std::string> lines;
    size_t goods = 0;
    // Only direct children are looked at, so labels inside a goods cell are not mistaken for
    // rules.
    for (const auto& child : notice->rules()->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) lines.push_back(label->string());
        if (dynamic_cast<Cgoods*>(child.get())) ++goods;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Sign in 1 day", longRule + " 3"}));
    EXPECT_EQ(goods, 1u) << "only the goods that every column holds";
}

TEST_F(RewardScreensTest, AGoodsCellShowsOnlyItsParts) {
    // With neither name nor picture the cell has no children and no width, so it takes no room in
    // a row.
    Ptr<Cgoods> empty = Cgoods::GoodsWithString("", "");
    EXPECT_EQ(empty->contentSize().width, 0);
    EXPECT_TRUE(empty->children().empty());
    Ptr<Cgoods> named = Cgoods::GoodsWithString("五个中文字", "shopitems/gift.png", "3");
    EXPECT_GT(named->contentSize().width, 0);
    // The name is shortened by characters, not bytes: two of the five stay whole, followed by
    // dots.
    EXPECT_EQ(named->shortName(), "五个...");
}

} // namespace
