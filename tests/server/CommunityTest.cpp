// Communities on the local server with two players: founding, the lists with the own community
// first on every page, applying and approval within the member places, the rank table on
// promotion, demotion and firing, the president's hand-over, and the skill prices paid in each
// currency with the attribute push before the reply.
#include "ServerTestSupport.h"

#include "protocol/community/CommunityMessages.h"
#include "protocol/community/CommunityRules.h"

using namespace pqtest;

namespace {

const char* kSeed = R"({
 "newActor": {"level": 20, "gold": 50000, "ticket": 500},
 "accounts": [{"account": "crew", "password": "crew123", "actors": [
   {"name": "Rune", "level": 31}, {"name": "Saga", "level": 18}, {"name": "Milo", "level": 24}]}],
 "communities": [
   {"id": 7, "name": "Sea Dogs", "level": 3, "prestige": 900, "autoAccept": true,
    "members": [{"name": "Rune", "position": 0}, {"name": "Saga", "position": 2}]},
   {"id": 8, "name": "Reef", "prestige": 400}, {"id": 9, "name": "Gulls", "prestige": 300},
   {"id": 10, "name": "Kelp", "prestige": 200}, {"id": 11, "name": "Tide", "prestige": 100},
   {"id": 12, "name": "Foam", "prestige": 50}, {"id": 13, "name": "Salt", "prestige": 10}],
 "guildRecruits": ["Milo"]})";

class LocalServerCommunity : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            c->listen({{21, 47}});
            clients.push_back(std::move(c));
        }
    }

    template <typename Reply>
    Reply* ask(size_t who, std::unique_ptr<AbstractData> request) {
        return clients[who]->askFor<Reply>(std::move(request));
    }
    /// Sends and returns the reply or the refusal under the request's pair.
    AbstractData* send(size_t who, std::unique_ptr<AbstractData> request, int sub) {
        return clients[who]->ask(std::move(request), 32, sub);
    }
    int32_t found(size_t who, const std::string& name) {
        auto create = std::make_unique<CommunityCreateCommunity>();
        create->name = name;
        auto* reply = ask<CommunityCreateCommunityOk>(who, std::move(create));
        return reply ? reply->communityId : 0;
    }
    CommunitySendCommunityMemberList* members(size_t who) {
        auto list = std::make_unique<CommunityGetCommunityMemberList>();
        list->communityId = 0;
        return ask<CommunitySendCommunityMemberList>(who, std::move(list));
    }
    int32_t positionOf(size_t who, int32_t id) {
        auto* list = members(who);
        if (!list) return -1;
        for (size_t i = 0; i < list->memberIds.size(); ++i)
            if (list->memberIds[i] == id) return list->positions[i];
        return -1;
    }
    AbstractData* changePosition(size_t who, int32_t id, bool promote) {
        auto change = std::make_unique<CommunityChangePosition>();
        change->roleId = id;
        change->promote = promote;
        return send(who, std::move(change), 34);
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

TEST_F(LocalServerCommunity, TheOwnCommunityIsTheFirstRowOfEveryPageOfBothLists) {
    const int32_t own = found(0, "Anchors");
    ASSERT_GT(own, 0);
    for (int32_t page : {1, 2}) {
        auto list = std::make_unique<CommunityGetCommunityList>();
        list->page = page;
        auto* prestige = ask<CommunitySendCommunityList>(0, std::move(list));
        ASSERT_NE(prestige, nullptr);
        EXPECT_TRUE(prestige->hasCommunity);
        ASSERT_FALSE(prestige->communityIds.empty());
        EXPECT_EQ(prestige->communityIds[0], own) << "page " << page;
        EXPECT_EQ(prestige->pageCount, 2);
        EXPECT_LE(prestige->communityIds.size(), 6u);
        auto war = std::make_unique<CommunityGetSituationList>();
        war->page = page;
        auto* wars = ask<CommunitySendSituationList>(0, std::move(war));
        ASSERT_NE(wars, nullptr);
        ASSERT_FALSE(wars->communityIds.empty());
        EXPECT_EQ(wars->communityIds[0], own) << "page " << page;
    }
    // Without a community, the first row is the best ranked.
    auto list = std::make_unique<CommunityGetCommunityList>();
    auto* other = ask<CommunitySendCommunityList>(1, std::move(list));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->hasCommunity);
    EXPECT_EQ(other->communityIds[0], 7);
}

TEST_F(LocalServerCommunity, ApplyApproveAndTheRankTableAreEnforced) {
    const int32_t own = found(0, "Anchors");
    ASSERT_GT(own, 0);
    // A taken name and a second community are refused.
    auto again = std::make_unique<CommunityCreateCommunity>();
    again->name = "Sea Dogs";
    EXPECT_TRUE(send(1, std::move(again), 32)->isError());

    auto apply = std::make_unique<CommunityApplyJoinCommunity>();
    apply->communityId = own;
    ASSERT_NE(ask<CommunityApplyJoinCommunityOk>(1, std::move(apply)), nullptr);
    auto* waiting = ask<CommunitySendApprovingMemberList>(
        0, std::make_unique<CommunityGetApprovingMemberList>());
    ASSERT_NE(waiting, nullptr);
    // The bot recruit applied when the community was founded, the second player now.
    ASSERT_EQ(waiting->roleIds.size(), 2u);
    EXPECT_EQ(waiting->roleIds[1], ids[1]);

    // The applicant may not approve; the president approves her (the community id sent is not
    // trusted: the president's own is used).
    auto approve = std::make_unique<CommunityApproveMember>();
    approve->communityId = 7;
    approve->roleIds = {waiting->roleIds[0], ids[1]};
    approve->approve = true;
    ASSERT_NE(ask<CommunityApproveMemberOk>(0, std::move(approve)), nullptr);
    EXPECT_EQ(positionOf(0, ids[1]), pq::community::Member);

    // A member has no right; the president promotes to elite and elder, never to president.
    EXPECT_TRUE(changePosition(1, ids[0], false)->isError());
    ASSERT_FALSE(changePosition(0, ids[1], true)->isError());
    ASSERT_FALSE(changePosition(0, ids[1], true)->isError());
    ASSERT_FALSE(changePosition(0, ids[1], true)->isError());
    EXPECT_EQ(positionOf(0, ids[1]), pq::community::VicePresident);
    EXPECT_TRUE(changePosition(0, ids[1], true)->isError());
    // A vice president cannot demote or fire the president.
    EXPECT_TRUE(changePosition(1, ids[0], false)->isError());
    auto fire = std::make_unique<CommunityFiredMember>();
    fire->roleId = ids[0];
    EXPECT_TRUE(send(1, std::move(fire), 36)->isError());

    // The hand-over: the second player presides, the first is vice president; the new
    // president fires her.
    auto handOver = std::make_unique<CommunityChangePresident>();
    handOver->roleId = ids[1];
    handOver->newPresidentId = ids[1];
    ASSERT_NE(ask<CommunityChangePresidentOk>(0, std::move(handOver)), nullptr);
    EXPECT_EQ(positionOf(0, ids[1]), pq::community::President);
    EXPECT_EQ(positionOf(0, ids[0]), pq::community::VicePresident);
    auto fired = std::make_unique<CommunityFiredMember>();
    fired->roleId = ids[0];
    fired->page = 1;
    AbstractData* done = send(1, std::move(fired), 36);
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->isError());
    EXPECT_TRUE(send(0, std::make_unique<CommunityEnterCommunity>(), 9)->isError());
}

TEST_F(LocalServerCommunity, ApprovalKeepsToTheMemberPlaces) {
    // The seeded community takes applicants at once, up to its places.
    auto apply = std::make_unique<CommunityApplyJoinCommunity>();
    apply->communityId = 7;
    ASSERT_NE(ask<CommunityApplyJoinCommunityOk>(1, std::move(apply)), nullptr);
    auto* room = ask<CommunityEnterCommunityOk>(1, std::make_unique<CommunityEnterCommunity>());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->communityId, 7);
    EXPECT_EQ(room->memberCount, 3);
    EXPECT_EQ(room->memberCapacity, pq::community::memberPlaces(3));
    EXPECT_EQ(room->position, pq::community::Member);
    // A member does not recruit.
    EXPECT_TRUE(send(1, std::make_unique<CommunityGetApprovingMemberList>(), 13)->isError());
}

TEST_F(LocalServerCommunity, SkillsArePaidInEachCurrencyWithTheAttributePushFirst) {
    ASSERT_GT(found(0, "Anchors"), 0);
    struct Case {
        int32_t skillId;
        pq::community::PayWay way;
        bool pushed;
    };
    for (Case c : {Case{1, pq::community::PayWay::Gold, true},
                   Case{2, pq::community::PayWay::Diamonds, true},
                   Case{3, pq::community::PayWay::Contribution, false}}) {
        const size_t before = clients[0]->count();
        auto buy = std::make_unique<CommunityBuySkill>();
        buy->skillId = c.skillId;
        buy->payType = static_cast<int32_t>(c.way);
        AbstractData* reply = send(0, std::move(buy), 66);
        ASSERT_NE(reply, nullptr);
        ASSERT_FALSE(reply->isError()) << c.skillId;
        const int push = clients[0]->indexOf(21, 47, before);
        const int ok = clients[0]->indexOf(32, 66, before);
        if (c.pushed) {
            EXPECT_GE(push, 0);
            EXPECT_LT(push, ok);
        }
    }
    auto* skills = ask<CommunityGetSkillOk>(0, std::make_unique<CommunityGetSkill>());
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->skillIds.size(), 30u);
    EXPECT_GT(skills->secondsLeft[0], 0);
    EXPECT_EQ(skills->contribution,
              300 - pq::community::skillPrice(1, pq::community::PayWay::Contribution));
    // A running skill, a tier above the level, no way chosen and too little contribution are
    // refused.
    for (int32_t id : {4, 5}) {
        auto buy = std::make_unique<CommunityBuySkill>();
        buy->skillId = id;
        buy->payType = 3;
        EXPECT_FALSE(send(0, std::move(buy), 66)->isError()) << id;
    }
    for (auto [id, way] : {std::pair{1, 1}, {7, 1}, {6, 0}, {6, 3}}) {
        auto buy = std::make_unique<CommunityBuySkill>();
        buy->skillId = id;
        buy->payType = way;
        EXPECT_TRUE(send(0, std::move(buy), 66)->isError()) << id << " " << way;
    }
}

} // namespace
