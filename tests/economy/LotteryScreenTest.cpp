// The lottery wheel against a loopback peer: a spin runs its laps and stops on the prize's slot,
// sends the win notice and gives the buttons back; a pool that ran dry keeps its digits until
// the wheel stops; a won ticket shows one chance fewer while the wheel turns and counts once
// it stops; a prize without a slot and a refused spin both give the buttons back.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "economy/lottery/Scene_Lottery.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/lottery/LotteryMessages.h"

using namespace eng;

namespace {

using uitest::sent;

// Each test starts from a loaded wheel with 16 prizes, a pool of 120 and 3 chances. Answers come
// only through reply(), so a test decides when a spin begins and can look at the screen while the
// wheel is still turning.
class LotteryScreenTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Scene_Lottery> wheel;
    pq::ClientTextMap texts;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* state : {"", "_sel", "_not"}) {
            guidetest::extraPicture(
                std::string("gameResources/ui/lottery/button_lottery") + state + ".png", 200, 90);
            guidetest::extraPicture(std::string("gameResources/ui/common/return") + state + ".png",
                                    90, 60);
        }
        guidetest::extraPicture("gameResources/ui/lottery/lottery_num.png", 280, 40);
        guidetest::extraPicture("gameResources/shopitems/gift.png", 100, 100);
        guidetest::extraPicture("gameResources/shopitems/lottery.png", 100, 100);
        texts = {{"E_LOTTERY_GETED", "You won "}};
        pq::setClientTexts(&texts);
        auto role = std::make_unique<AccountRoleActorLoginOk>();
        role->heart = 3;
        WKVT_GLOBAL.account.actorInfo = std::move(role);
        connect();
        scene = stage();
        wheel = Scene_Lottery::node();
        scene->addChild(wheel);
        frames(2);
        // Flushing the list request here lets press() count exactly one message later.
        ASSERT_EQ(sent<LotteryGetRewardList>(flushToPeer()).size(), 1u);
        LotterySendRewardList list;
        for (int i = 0; i < 16; ++i) {
            list.names.push_back("Prize " + std::to_string(i + 1));
            // Index 2 in this list is prize 3, since the spin answer counts prizes from 1. It is
            // the only one with the ticket icon, and that makes a win of prize 3 a won ticket.
            list.icons.push_back(i == 2 ? Scene_Lottery::kTicketIcon : "shopitems/gift.png");
            list.counts.push_back(i + 1);
        }
        list.drawCount = 120;
        list.hearts = 3;
        reply(std::move(list));
        ASSERT_NE(wheel->lotteryButton(), nullptr);
        ASSERT_NE(wheel->returnButton(), nullptr);
    }
    void TearDown() override {
        // The map is a member of the fixture, so it is unregistered before the fixture goes away.
        pq::setClientTexts(nullptr);
        wheel.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        UiTest::TearDown();
    }
    /// Presses the lottery button; the spin request goes out and both buttons are held.
    void press() {
        wheel->onItemClick();
        ASSERT_EQ(sent<LotteryReceiveReward>(flushToPeer()).size(), 1u);
        EXPECT_FALSE(wheel->lotteryButton()->isEnabled());
        EXPECT_FALSE(wheel->returnButton()->isEnabled());
    }
    // The index counts from 1 and the wheel's slots from 0: index 5 stops on slot 4. Values
    // outside 1 to 16 have no slot.
    static LotteryReceiveRewardOk spin(int32_t index, int32_t pool, int32_t hearts) {
        LotteryReceiveRewardOk won;
        won.rewardIndex = index;
        won.drawCount = pool;
        won.hearts = hearts;
        won.message = "Someone won big";
        return won;
    }
    bool buttonsBack() const {
        return wheel->lotteryButton()->isEnabled() && wheel->returnButton()->isEnabled();
    }
};

TEST_F(LotteryScreenTest, TheWheelStopsOnThePrizeAndAnEmptyPoolShowsOnlyThen) {
    ASSERT_NE(wheel->poolDigits(), nullptr);
    EXPECT_EQ(wheel->poolDigits()->string(), "120");
    press();
    // A pool of 0 is held back until the stop, whereas the 90 in the next test shows at once. The
    // chances, 2, are shown straight away in this test.
    reply(spin(5, 0, 2));
    EXPECT_TRUE(wheel->spinning());
    EXPECT_EQ(wheel->poolDigits()->string(), "120") << "the dry pool waits for the stop";
    EXPECT_EQ(wheel->chancesLabel()->string(), "2");

    ASSERT_TRUE(framesUntil([&] { return !wheel->spinning(); }));
    EXPECT_EQ(wheel->shownSlot(), 4);
    // The next spin starts one step past slot 4, where this one stopped.
    EXPECT_EQ(wheel->startStep(), 5);
    EXPECT_EQ(wheel->poolDigits()->string(), "0");
    EXPECT_TRUE(buttonsBack());
    // The message of the spin answer goes back to the peer as the notice, after the wheel has
    // stopped.
    const auto notices = sent<LotterySendNotice>(flushToPeer());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].notice, "Someone won big");
}

TEST_F(LotteryScreenTest, AWonTicketCountsOnlyOnceTheWheelStops) {
    press();
    // The answer says 4 chances. The label shows 3 while the wheel turns, so the win is not given
    // away early, and 5 after the stop. The row's count of 3 plays no part in that sum.
    reply(spin(3, 90, 4));
    EXPECT_EQ(wheel->poolDigits()->string(), "90");
    frames(2);
    EXPECT_EQ(wheel->chancesLabel()->string(), "3") << "one fewer while it turns";
    ASSERT_TRUE(framesUntil([&] { return !wheel->spinning(); }));
    // Frames run on after the stop so that the label has caught up before it is read.
    frames(2);
    EXPECT_EQ(wheel->chances(), 5);
    EXPECT_EQ(wheel->chancesLabel()->string(), "5");
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->heart, 5);
}

TEST_F(LotteryScreenTest, APrizeWithoutASlotOrARefusedSpinGivesTheButtonsBack) {
    // The two values just outside the prizes 1 to 16. No spin starts, so no stop would ever
    // release the buttons; the answer itself has to. Each round presses again, which also shows
    // that the buttons can be held anew.
    for (int32_t index : {0, 17}) {
        press();
        reply(spin(index, 120, 2));
        EXPECT_FALSE(wheel->spinning()) << index;
        EXPECT_TRUE(buttonsBack()) << index;
    }
    press();
    ErrorProtocol error;
    error.status = kErrorStatus;
    // The error carries the spin request's own main and sub numbers, which mark it as the answer
    // to that request.
    error.main = LotteryReceiveReward::kMain;
    error.sub = LotteryReceiveReward::kSub;
    error.errorText = "No tickets.";
    reply(std::move(error));
    EXPECT_TRUE(buttonsBack());
}

} // namespace
