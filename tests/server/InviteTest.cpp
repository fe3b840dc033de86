// Invite codes on the local server: an actor binds another's code once, in any case of its
// letters, never its own nor one nobody has; the reward is claimed once, after binding or
// after inviting somebody, and pays with the attribute push before the reply.
#include "ServerTestSupport.h"

#include "protocol/invite/InviteMessages.h"

using namespace pqtest;

namespace {

// Anna is index 0 and Bert index 1 in both clients and ids, because the two vectors are filled in
// the same pass of the loop. A fatal failure in SetUp makes gtest skip the test body, so the tests
// index both vectors without checking their size.
class LocalServerInvite : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            clients.push_back(std::move(c));
        }
    }
    InviteGetInviteInfoOk* info(size_t who) {
        return clients[who]->askFor<InviteGetInviteInfoOk>(std::make_unique<InviteGetInviteInfo>());
    }
    // Returns the base type because a bind can end in a result or in an error, and callers tell
    // them apart with isError or a cast. Both are awaited on the same pair, 89 and 8.
    AbstractData* bind(size_t who, const std::string& code) {
        auto request = std::make_unique<InviteBindInvite>();
        request->inviteCode = code;
        return clients[who]->ask(std::move(request), 89, 8);
    }
    AbstractData* claim(size_t who) {
        return clients[who]->ask(std::make_unique<InviteGetInviteReward>(), 89, 6);
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

TEST_F(LocalServerInvite, ACodeBindsOnceAndOnlyAnothersCode) {
    InviteGetInviteInfoOk* anna = info(0);
    ASSERT_NE(anna, nullptr);
    // The code is the letters PQ followed by the player id in decimal, so id 12 would give PQ12.
    EXPECT_EQ(anna->inviteCode, "PQ" + std::to_string(ids[0]));
    EXPECT_FALSE(anna->canReceive) << "nobody bound, nobody invited";
    EXPECT_LE(anna->rewardNames.size(), 4u);

    // Bert tries his own code in small letters, a code nobody has, and an empty one. The refusals
    // must not use up his one binding, since the next bind has to succeed.
    for (const std::string& refused :
         {"pq" + std::to_string(ids[1]), std::string("NOPE"), std::string("")}) {
        AbstractData* reply = bind(1, refused);
        ASSERT_NE(reply, nullptr) << refused;
        EXPECT_TRUE(reply->isError()) << refused;
    }
    auto* bound = dynamic_cast<InviteBindInviteResult*>(bind(1, "pq" + std::to_string(ids[0])));
    ASSERT_NE(bound, nullptr) << "small letters name the same code";
    EXPECT_EQ(bound->result, 0);
    AbstractData* again = bind(1, "PQ" + std::to_string(ids[0]));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isError()) << "one inviter only";

    // anna came from the first request and is read again here, so a reply has to outlive the ones
    // that follow it.
    EXPECT_EQ(info(1)->inviterCode, anna->inviteCode);
    EXPECT_EQ(info(0)->invitedCount, 1);

    auto list = std::make_unique<InviteGetInviteList>();
    auto* page = clients[0]->askFor<InviteGetInviteListOk>(std::move(list));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->texts2, (std::vector<std::string>{"Bert"}));
    EXPECT_EQ(page->names.size(), 1u);
}

TEST_F(LocalServerInvite, TheRewardIsClaimedOnce) {
    AbstractData* early = claim(0);
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->isError()) << "nothing to claim yet";
    ASSERT_NE(dynamic_cast<InviteBindInviteResult*>(bind(1, "PQ" + std::to_string(ids[0]))),
              nullptr);
    // The push has its own pair and is subscribed to before the claim, so that its place among the
    // received messages can be compared with the reply's.
    clients[1]->listen(21, 47);
    // Searching from this count keeps messages received before the claim out of the comparison.
    const size_t before = clients[1]->count();
    ASSERT_NE(dynamic_cast<InviteGetInviteRewardOk*>(claim(1)), nullptr);
    const int push = clients[1]->indexOf(21, 47, before);
    const int ok = clients[1]->indexOf(89, 6, before);
    // A negative index stands for a push that was not found. It would pass the less-than check
    // below, so it is ruled out first.
    ASSERT_GE(push, 0);
    EXPECT_LT(push, ok) << "the new money before the success";
    EXPECT_FALSE(info(1)->canReceive);
    EXPECT_EQ(info(1)->giftCount, 1);
    AbstractData* twice = claim(1);
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(twice->isError());
    // The inviter has one to claim too.
    EXPECT_TRUE(info(0)->canReceive);
}

} // namespace
