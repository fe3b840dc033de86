// The star draw's ring against a loopback peer: a draw of two stars flies two of them to their
// rungs and stops on a miss, the eighth star leaves no draw to start (not even from the claim
// box), and a run of eight stars in a reply is taken as eight.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"
#include "economy/stardraw/SiphonTooltip.h"
#include "economy/stardraw/Siphon_Layer.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/draw/DrawMessages.h"
#include "protocol/purchase/PurchaseMessages.h"

using namespace eng;

namespace {

using uitest::sent;

// The list reply of a run standing at `won` stars. The number is sent as it is, without a limit,
// so that a test can hand the ring a count beyond eight.
DrawGetItemListOk runWith(int32_t won) {
    DrawGetItemListOk list;
    list.drawPrice = 500;
    list.position = won;
    // As long as this is not zero a refresh asks for no diamonds; the refresh test sets it to 0 to
    // make `refreshCost` apply.
    list.refreshPrice = 1;
    list.refreshCost = 10;
    // Prize k+1 comes k+1 times, so the last rung reads "Prize 8" with a count of 8.
    for (int k = 0; k < 8; ++k) {
        list.icons.push_back("shopitems/gold.png");
        list.names.push_back("Prize " + std::to_string(k + 1));
        list.counts.push_back(k + 1);
    }
    list.currencyIcon = "shop/gold_s.png";
    list.balance = 1200;
    return list;
}

// Opens the ring for draw type 26 and consumes its one request for the item list. The list is not
// answered here: each test serves the run it wants to start from.
class StarDrawScreenTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Siphon_Layer> ring;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* stem : {"siphon_start_button", "siphon_button"})
            for (const char* state : {"", "_sel", "_not"})
                guidetest::extraPicture(
                    std::string("gameResources/ui/siphon/") + stem + state + ".png", 120, 60);
        for (const char* rung : {"nor", "sel", "not"})
            guidetest::extraPicture(
                std::string("gameResources/ui/siphon/siphon_lottery_") + rung + ".png", 290, 92);
        for (int k = 1; k <= 6; ++k)
            guidetest::extraPicture("gameResources/ui/siphon/star_" + std::to_string(k) + ".png",
                                    40, 40);
        for (const char* plate : {"star_bg", "star_not_bg"})
            guidetest::extraPicture(std::string("gameResources/ui/siphon/") + plate + ".png", 64,
                                    26);
        guidetest::extraPicture("gameResources/ui/siphon/siphon_bg.png", 300, 300);
        auto role = std::make_unique<AccountRoleActorLoginOk>();
        role->gold = 1200;
        role->ticket = 10;
        WKVT_GLOBAL.account.actorInfo = std::move(role);
        connect();
        scene = stage();
        ring = Siphon_Layer::node();
        // The type is set before the ring enters the scene, because the ring sends its list
        // request on its own and that request must carry 26.
        ring->setDrawType(26);
        scene->addChild(ring);
        frames(2);
        const auto asked = sent<DrawGetItemList>(flushToPeer());
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a ring that never asked for its list.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].drawType, 26);
    }
    void TearDown() override {
        ring.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        UiTest::TearDown();
    }
    // Starts a draw and answers it. `won` is the run's total after the draw, not the stars gained:
    // going from seven to eight passes 8. The ASSERT only leaves this helper, so a caller goes on
    // even if no draw was sent.
    void drawReply(int32_t won) {
        ring->onStart();
        frames(1);
        ASSERT_EQ(sent<Draw>(flushToPeer()).size(), 1u);
        DrawOk drawn;
        // The price of the next draw, not of this one: the ring charges the 500 from the list and
        // then shows 700 as its cost.
        drawn.drawPrice = 700;
        drawn.position = won;
        drawn.message = "Prize 8 x8";
        reply(std::move(drawn));
    }
    int lit() const {
        int n = 0;
        for (int k = 0; k < 8; ++k)
            n += ring->starState(k) == Siphon_Layer::kLit;
        return n;
    }
    /// Answers the notice in front of the queue with a button code.
    static bool answerNotice(int code) {
        // The notice leaves the queue whether or not it can be answered, and this pointer keeps it
        // alive during its callback. The result is false for an empty queue or a notice without a
        // callback. In these tests code 2 accepts and 3 cancels.
        std::unique_ptr<NOTIFY_MSG> notice = WNotifyManager::shareNotifyManager()->popMsg();
        if (!notice || !notice->callback) return false;
        notice->callback(notice->user, code, 0, 0);
        return true;
    }
};

TEST_F(StarDrawScreenTest, TwoStarsFlyToTheirRungsAndTheSpinEndsOnAMiss) {
    reply(runWith(0));
    ASSERT_TRUE(ring->startButton()->isEnabled());
    EXPECT_TRUE(ring->refreshButton()->isEnabled()) << "refresh before the first star";
    drawReply(2);
    EXPECT_TRUE(ring->busy());
    EXPECT_FALSE(ring->startButton()->isEnabled());
    // Two different sums that happen to agree: the balance is 1200 - 500 = 700, while the cost
    // below is the 700 the reply brought.
    EXPECT_EQ(ring->balance(), 700) << "the old cost comes off what is shown";
    EXPECT_EQ(ring->cost(), 700);
    SiphonTooltip* box = nullptr;
    // The condition stores the box it finds, so `box` is set once the wait succeeds; the ASSERT
    // guards its use further down.
    ASSERT_TRUE(framesUntil(
        [&] { return (box = uitest::find<SiphonTooltip>(scene.get())) != nullptr; }, 4000));
    EXPECT_EQ(ring->rungsReached(), 2);
    EXPECT_EQ(lit(), 2) << "two hits, then a stop on a lit star";
    // The miss is a stop on a star that is already lit, which is why the count of lit stars stays
    // at two.
    EXPECT_EQ(ring->starState(ring->highlightedStar()), Siphon_Layer::kLit);
    EXPECT_TRUE(ring->rung(0)->isEnabled());
    EXPECT_TRUE(ring->rung(1)->isEnabled());
    EXPECT_FALSE(ring->rung(2)->isEnabled());
    // The spin is over, yet the start button stays off: the ring no longer being busy is not
    // enough while the box is open. Pressing the box is what enables the button again.
    EXPECT_FALSE(ring->busy());
    EXPECT_FALSE(ring->startButton()->isEnabled()) << "the box decides";
    box->press(SiphonTooltip::kLeft);
    EXPECT_TRUE(ring->startButton()->isEnabled()) << "the player may draw or claim";
}

TEST_F(StarDrawScreenTest, AtEightStarsNothingStartsADrawAgain) {
    reply(runWith(12));
    EXPECT_EQ(ring->won(), 8) << "a run holds eight stars at most";
    EXPECT_FALSE(ring->startButton()->isEnabled());
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(ring->rung(k)->isEnabled()) << k;
    // The helper answers whatever notice is in front, so older ones are cleared to make the claim
    // box the one it reaches.
    uitest::clearNotices();
    ring->onRung(7);
    ASSERT_TRUE(answerNotice(3)) << "the claim box, cancelled";
    EXPECT_FALSE(ring->startButton()->isEnabled()) << "no ninth rung to aim at";
    // Called directly, past the disabled button, so that the handler's own refusal is tested and
    // not just the button's state.
    ring->onStart();
    frames(1);
    EXPECT_TRUE(sent<Draw>(flushToPeer()).empty());

    ring->onRung(7);
    ASSERT_TRUE(answerNotice(2));
    frames(1);
    const auto claims = sent<DrawGetReward>(flushToPeer());
    ASSERT_EQ(claims.size(), 1u);
    // Rungs are counted from 0 on the screen and rewards from 1 in the request, so rung 7 claims
    // reward 8.
    EXPECT_EQ(claims[0].rewardId, 8);
    EXPECT_EQ(claims[0].drawType, 26);
    reply(runWith(0));
    EXPECT_TRUE(ring->startButton()->isEnabled()) << "a claim starts the run again";
    EXPECT_EQ(lit(), 0);
}

TEST_F(StarDrawScreenTest, TheSeventhStarToTheEighthEndsOnTheFinalPrize) {
    reply(runWith(7));
    EXPECT_EQ(lit(), 7);
    drawReply(8);
    // Waits for both conditions, since the eighth rung may be reached before the final prize's
    // notice is queued.
    ASSERT_TRUE(framesUntil([&] { return ring->rungsReached() == 8 && queued() > 0; }, 4000));
    EXPECT_EQ(uitest::find<SiphonTooltip>(scene.get()), nullptr) << "no miss after the eighth";
    EXPECT_TRUE(ring->busy()) << "until the final prize's box is answered";
    ASSERT_TRUE(answerNotice(2));
    frames(2);
    EXPECT_FALSE(ring->busy());
    EXPECT_FALSE(ring->startButton()->isEnabled());
}

TEST_F(StarDrawScreenTest, RefreshesAreFreeFirstThenNeedMoreDiamondsThanThePrice) {
    DrawGetItemListOk paid = runWith(0);
    paid.refreshPrice = 0;
    reply(std::move(paid));
    uitest::clearNotices();
    ring->onRefresh();
    ASSERT_TRUE(answerNotice(2)) << "the price box";
    frames(1);
    // The role from SetUp holds exactly 10 and the refresh costs 10; being equal is not enough.
    EXPECT_TRUE(sent<DrawRefresh>(flushToPeer()).empty()) << "10 diamonds do not pay 10";
    // The price box was taken off the queue when it was answered, so the one notice left is a new
    // one.
    EXPECT_EQ(queued(), 1u) << "the offer to recharge";
}

TEST_F(StarDrawScreenTest, ARechargeShowsTheNewDiamondTotalOnlyOnADiamondDraw) {
    reply(runWith(0));
    PurchaseBuySuccess credited;
    credited.diamonds = 480;
    // Sends a copy, because the same message is served again once the draw type has changed.
    reply(PurchaseBuySuccess(credited));
    EXPECT_EQ(ring->balance(), 1200) << "a gold draw keeps its gold";
    ring->setDrawType(27);
    reply(std::move(credited));
    EXPECT_EQ(ring->balance(), 480);
}

} // namespace
