// The ranked season screens on stage against the built package: a season reply whose columns
// disagree draws only whole rows, a reply that forbids starting leaves start disabled, the own
// row opens no menu, a refused match opens start at once and no later tick runs, an error
// reply ends the loading notice, an empty season draws an empty list; the rules popup stays without
// its table on an error and puts the table below however much rules text came.
#include "ui/PackageFixture.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/qualifying/QualifyingMessages.h"
#include "protocol/room/RoomMessages.h"
#include "rooms/RulesLayer.h"
#include "rooms/Scene_Qualifying.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiScrollMenu.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

QualifyingEnterRoomOk season(bool mayStart, int32_t days) {
    QualifyingEnterRoomOk r;
    r.playerIds = {7, 12345, 9};
    r.ranks = {1, 2, 3};
    r.names = {"Marlin", "Sampo", "Gull"};
    r.points = {1800, 1000, 900};
    r.tiers = {13, 0, 1};
    r.winRates = {7320, 0, 1234};
    r.rewardIcons = {"shopitems/gold.png", "../../secret.png", "shopitems/gold.png"};
    r.rewardNames = {"Gold", "Wings", "More"};
    r.rewardCounts = {5000, 1, 2};
    r.seasonDay = days;
    r.myPoints = 1000;
    r.tutorialDone = mayStart;
    return r;
}

ErrorProtocol errorFor(int main, int sub) {
    ErrorProtocol error;
    error.main = static_cast<uint8_t>(main);
    error.sub = static_cast<uint8_t>(sub);
    error.status = kErrorStatus;
    return error;
}

class QualifyingScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    Ptr<Scene_Qualifying> screen;
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
        screen = Scene_Qualifying::node();
        scene->addChild(screen);
        frames(2);
    }
    void TearDown() override {
        screen.reset();
        scene.reset();
        PackageTest::TearDown();
    }
    size_t rows() const { return screen->list()->children().size(); }
};

} // namespace

TEST_F(QualifyingScreensTest, OnlyWholeRowsAndRewardsAreDrawnAndStartFollowsTheReply) {
    EXPECT_EQ(WKVT_GLOBAL.pageId, 44) << "the ranked screen's page, not its scene tag";
    QualifyingEnterRoomOk reply = season(false, 9);
    reply.names.pop_back();
    ASSERT_TRUE(screen->OnReceiveCallback(&reply));
    EXPECT_EQ(rows(), 2u) << "the name column holds two rows";
    EXPECT_EQ(screen->playerIds(), (std::vector<int32_t>{7, 12345}));
    ASSERT_NE(screen->rewards(), nullptr);
    EXPECT_EQ(screen->rewards()->children().size(), 2u) << "the first two rewards";
    ASSERT_NE(screen->startButton(), nullptr);
    EXPECT_FALSE(screen->startButton()->isEnabled()) << "may start is false";
    EXPECT_FALSE(screen->countdownLabel()->isVisible());
    EXPECT_EQ(screen->daysLabel()->position().x, 765);
    EXPECT_EQ(screen->startValue(), 1000);

    // A second reply replaces the first: ten days, start allowed, every row.
    QualifyingEnterRoomOk again = season(true, 10);
    screen->OnReceiveCallback(&again);
    EXPECT_EQ(rows(), 3u);
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_EQ(screen->daysLabel()->position().x, 730);

    // The own row opens no menu; another's does.
    screen->onItemClick(1);
    EXPECT_FALSE(screen->popMenu()->isVisible());
    screen->onItemClick(0);
    EXPECT_TRUE(screen->popMenu()->isVisible());
    EXPECT_EQ(screen->selectedRow(), 0);
    sentPairs();
    screen->onAddFriend();
    const auto sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::pair(sent[0].main, sent[0].sub), std::pair(27, 20))
        << "the selected row's player";
    screen->onItemClick(1);
    EXPECT_FALSE(screen->popMenu()->isVisible());
    screen->onItemClick(99);
    EXPECT_FALSE(screen->popMenu()->isVisible());
}

TEST_F(QualifyingScreensTest, ARefusedMatchOpensStartAtOnceAndNoLaterTickRuns) {
    QualifyingEnterRoomOk reply = season(true, 3);
    screen->OnReceiveCallback(&reply);
    sentPairs();
    screen->onStartClick();
    const auto sent = sentMessages();
    ASSERT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const auto& s) { return s.main == 77 && s.sub == 3; }),
              1);
    EXPECT_FALSE(screen->startButton()->isEnabled());
    EXPECT_TRUE(screen->countdownLabel()->isVisible());
    EXPECT_TRUE(screen->countdown().running());

    RoomMakePairFail fail;
    screen->OnReceiveCallback(&fail);
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_FALSE(screen->countdownLabel()->isVisible());
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    frames(150); // past several one-second ticks
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_FALSE(screen->countdownLabel()->isVisible());

    // An error reply to the start ends the loading notice and leaves the countdown running.
    screen->onStartClick();
    ErrorProtocol refused = errorFor(77, 3);
    EXPECT_FALSE(screen->OnReceiveCallback(&refused));
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    EXPECT_TRUE(screen->countdown().running());
}

TEST_F(QualifyingScreensTest, TheRulesTableFollowsTheRulesTextAndAnErrorLeavesItOut) {
    auto rules = RulesLayer::node();
    screen->addChild(rules);
    frames(1);
    ErrorProtocol refused = errorFor(77, 6);
    EXPECT_FALSE(rules->OnReceiveCallback(&refused));
    EXPECT_EQ(rules->table(), nullptr);
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());

    QualifingRulesOk shortText;
    shortText.rules = "One line.";
    rules->OnReceiveCallback(&shortText);
    ASSERT_NE(rules->table(), nullptr);
    const float shortTop = rules->table()->position().y;
    const float shortHeight = rules->rulesHeight();

    auto longer = RulesLayer::node();
    screen->addChild(longer);
    frames(1);
    QualifingRulesOk longText;
    for (int i = 0; i < 12; ++i)
        longText.rules += "A long line of the season's rules that wraps in the box.\n";
    longer->OnReceiveCallback(&longText);
    ASSERT_NE(longer->table(), nullptr);
    EXPECT_GT(longer->rulesHeight(), shortHeight);
    EXPECT_FLOAT_EQ(shortTop - longer->table()->position().y, longer->rulesHeight() - shortHeight)
        << "the table moves down by the extra text";
}

TEST_F(QualifyingScreensTest, AnEmptySeasonOrARefusedOneEndsTheLoadingWithAnEmptyView) {
    // Entering asked for the season with the loading notice; a refusal ends it.
    ASSERT_TRUE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    ErrorProtocol refused = errorFor(77, 1);
    EXPECT_FALSE(screen->OnReceiveCallback(&refused));
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    EXPECT_EQ(rows(), 0u);

    // A season without rows or rewards: no row, no reward, a start button that follows the flag.
    QualifyingEnterRoomOk empty;
    empty.tutorialDone = true;
    ASSERT_TRUE(screen->OnReceiveCallback(&empty));
    EXPECT_EQ(rows(), 0u);
    ASSERT_NE(screen->rewards(), nullptr);
    EXPECT_TRUE(screen->rewards()->children().empty());
    ASSERT_NE(screen->startButton(), nullptr);
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_TRUE(screen->playerIds().empty());
    screen->onItemClick(0);
    EXPECT_FALSE(screen->popMenu()->isVisible()) << "no row to press";
}
