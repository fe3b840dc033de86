// Rebirth on the local server: the description's figures, and a rebirth checked again for its
// level, stones and the perfect kind's diamonds before it raises the rank and starts the player
// again at level 1.
#include "ServerTestSupport.h"

#include "protocol/player/PlayerMessages.h"
#include "protocol/rebirth/RebirthMessages.h"

namespace {

using pqtest::ServerFixture;

// There is no SetUp here: the level, diamonds and stones under test come from the seed, so each
// test calls enter() with its own before using any other helper.
class LocalServerRebirth : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    void enter(const char* seed) {
        startSeeded(seed);
        c = client();
        ASSERT_NE(c->enterAs("device-r", "Phoenix"), nullptr);
    }
    // Returns a copy, so figures taken before a rebirth can be held against later ones. Without an
    // answer it returns a default-built response instead of a null pointer.
    RebirthDescResponse figures() {
        auto* reply = c->askFor<RebirthDescResponse>(std::make_unique<RebirthDescRequest>());
        return reply ? *reply : RebirthDescResponse{};
    }
    // Result 0 is success. A missing answer, one of another type or any other code counts as
    // refused.
    bool reborn(int32_t perfect) {
        auto ask = std::make_unique<RebirthRequest>();
        ask->perfect = perfect;
        AbstractData* reply = c->ask(std::move(ask), 92, 4);
        auto* result = dynamic_cast<RebirthResponse*>(reply);
        return result && result->result == 0;
    }
    PlayerGetPlayerInfoOk info() {
        auto* reply = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
        return reply ? *reply : PlayerGetPlayerInfoOk{};
    }
};

TEST_F(LocalServerRebirth, TheGatesAreCheckedAgainAndTheRankRises) {
    // The stone needed is held and a normal rebirth takes no diamonds, so level 49 is what stands
    // in the way; the description has to name 50.
    enter(R"({"newActor": {"tutorialDone": true, "novice": [], "level": 49, "ticket": 99,
      "items": [{"id": 380, "count": 1}]}})");
    RebirthDescResponse before = figures();
    EXPECT_EQ(before.rebirthCount, 0);
    EXPECT_EQ(before.stonesHeld, 1);
    EXPECT_EQ(before.stonesNeeded, 1);
    EXPECT_EQ(before.perfectPrice, 100);
    EXPECT_EQ(before.balance, 99);
    EXPECT_NE(before.description.find("50"), std::string::npos);
    EXPECT_FALSE(reborn(0)) << "level 49";
}

TEST_F(LocalServerRebirth, APerfectRebirthNeedsItsDiamondsAndANormalOneTheStones) {
    enter(R"({"newActor": {"tutorialDone": true, "novice": [], "level": 60, "ticket": 99,
      "items": [{"id": 380, "count": 1}]}})");
    // Level and stone are in order, and 99 against a price of 100 is what fails. The refusal takes
    // nothing: the diamonds are still 99, and the stone is still there for the normal rebirth that
    // follows.
    EXPECT_FALSE(reborn(1)) << "99 diamonds are one too few";
    EXPECT_EQ(info().ticket, 99);
    ASSERT_TRUE(reborn(0));
    const PlayerGetPlayerInfoOk after = info();
    EXPECT_EQ(after.level, 1);
    EXPECT_EQ(after.rebirthRank, 1);
    EXPECT_EQ(after.ticket, 99);
    // The one stone was used up, while the diamonds stayed at 99.
    EXPECT_EQ(figures().stonesHeld, 0);
    EXPECT_FALSE(reborn(0)) << "level 1, and no stone left";
}

} // namespace
