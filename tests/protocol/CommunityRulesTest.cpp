// The community rules that the screens show and the local server checks: the rank table, the
// upgrade costs, the member places, the skill prices and countdown, and the checks of typed ids.
#include "protocol/community/CommunityRules.h"

#include <gtest/gtest.h>

using namespace pq::community;

namespace {

// A lower position number means a higher rank, and positions 3 and 4 hold none of the three
// rights. Rows are written out in full, so a change to one right shows up in the exact pair of
// ranks it affects.
TEST(CommunityRules, AuthorityFollowsTheRankTable) {
    // Rows: own position 0..4; columns: target 0..4.
    const int promote[5][5] = {
        {0, 0, 1, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    // The target must be below the acting member, and position 4 is excluded because there is no
    // lower rank to move to.
    const int demote[5][5] = {
        {0, 1, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    // Firing has no such limit at the bottom: positions 0 to 2 may remove anyone below them,
    // position 4 included.
    const int fire[5][5] = {
        {0, 1, 1, 1, 1}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int own = 0; own < 5; ++own)
        for (int target = 0; target < 5; ++target) {
            EXPECT_EQ(hasAuthority(Right::Promote, own, target), promote[own][target] == 1)
                << "promote " << own << " -> " << target;
            EXPECT_EQ(hasAuthority(Right::Demote, own, target), demote[own][target] == 1)
                << "demote " << own << " -> " << target;
            EXPECT_EQ(hasAuthority(Right::Fire, own, target), fire[own][target] == 1)
                << "fire " << own << " -> " << target;
        }
    // Codes outside the table give no right.
    for (Right right : {Right::Promote, Right::Demote, Right::Fire}) {
        EXPECT_FALSE(hasAuthority(right, -1, 4));
        EXPECT_FALSE(hasAuthority(right, 0, 5));
    }
    EXPECT_TRUE(mayRecruit(Elite));
    EXPECT_FALSE(mayRecruit(Member));
    EXPECT_TRUE(mayManage(VicePresident));
    EXPECT_FALSE(mayManage(Elder));
}

TEST(CommunityRules, UpgradeCostsPlacesAndSkillPrices) {
    const UpgradeCost atFour = upgradeCost(4);
    EXPECT_EQ(atFour.first, 25000);
    EXPECT_EQ(atFour.second, 1000);
    EXPECT_EQ(atFour.third, 250000);
    EXPECT_TRUE(canUpgrade(4));
    EXPECT_FALSE(canUpgrade(5));
    EXPECT_EQ(memberPlaces(1), 10);
    EXPECT_EQ(memberPlaces(5), 30);
    // Level 0 is treated as level 1, giving 10 places and not none.
    EXPECT_EQ(memberPlaces(0), memberPlaces(1));
    EXPECT_EQ(freePlaces(10, 9), 1);
    // 12 members in 10 places give 0, not -2, so callers can use the result as a count.
    EXPECT_EQ(freePlaces(10, 12), 0);
    EXPECT_TRUE(applicantsFit(1, 1));
    // The number of applicants may equal the free places but not exceed them: one place takes one
    // applicant, not two.
    EXPECT_FALSE(applicantsFit(1, 2));
    struct Case {
        int32_t tier;
        PayWay way;
        int32_t price;
    };
    // Prices exist for tiers 1 to 5. Tiers 0 and 6, just outside, and PayWay::None cost 0, so a
    // price of 0 doesn't mean that the skill can be bought for free.
    for (Case c : {Case{1, PayWay::Gold, 2000}, Case{3, PayWay::Diamonds, 60},
                   Case{5, PayWay::Contribution, 500}, Case{1, PayWay::None, 0},
                   Case{6, PayWay::Gold, 0}, Case{0, PayWay::Diamonds, 0}})
        EXPECT_EQ(skillPrice(c.tier, c.way), c.price) << c.tier;
    EXPECT_EQ(skillTier(0), 1);
    EXPECT_EQ(skillTier(29), 5);
    // 125 seconds are 2 * 60 + 5. Seconds are padded to two digits, minutes are not.
    EXPECT_EQ(skillTimeText(125), "2:05");
    EXPECT_EQ(skillTimeText(59), "0:59");
    EXPECT_EQ(skillTimeText(1800), "30:00");
}

TEST(CommunityRules, TypedIdsAreCheckedAsTheHallAndTheEnemyBoxDo) {
    struct SearchCase {
        const char* typed;
        SearchCheck check;
        int32_t id;
    };
    // Only the first element names its type; the braces after it rely on that for deduction.
    // Leading zeros are accepted, but spaces are not trimmed here, and a number beyond int32
    // counts as NotDigits. A refused text gives id 0.
    for (SearchCase c : {SearchCase{"", SearchCheck::Empty, 0},
                         {"0012", SearchCheck::Id, 12},
                         {"12a", SearchCheck::NotDigits, 0},
                         {" 12", SearchCheck::NotDigits, 0},
                         {"99999999999", SearchCheck::NotDigits, 0}}) {
        const Search search = checkSearch(c.typed);
        EXPECT_EQ(search.check, c.check) << c.typed;
        EXPECT_EQ(search.id, c.id) << c.typed;
    }
    struct EnemyCase {
        const char* typed;
        int32_t current;
        EnemyAction action;
        int32_t id;
    };
    const int32_t own = 101;
    // Unlike the search, leading spaces are dropped here, though trailing ones are refused. The
    // check for empty text comes before the trimming: two spaces pass it, become empty and end as
    // a request for -1, while a truly empty box asks for an id.
    for (EnemyCase c : {EnemyCase{" 123", -1, EnemyAction::Request, 123},
                        {"123 ", -1, EnemyAction::NotDigits, 0},
                        {"7", 7, EnemyAction::Close, 7},
                        {"101", -1, EnemyAction::OwnId, 101},
                        {"", -1, EnemyAction::AskForId, 0},
                        {"  ", 7, EnemyAction::Request, -1},
                        {"12345678901", -1, EnemyAction::NotDigits, 0}}) {
        const EnemyChoice choice = checkEnemyInput(c.typed, c.current, own);
        EXPECT_EQ(choice.action, c.action) << "'" << c.typed << "'";
        EXPECT_EQ(choice.id, c.id) << "'" << c.typed << "'";
    }
}

TEST(CommunityRules, NamesAndTextsAreMeasuredInCharacters) {
    // Four characters, although each takes three bytes in UTF-8; a byte count would give 12.
    EXPECT_EQ(characterCount("海盗公会"), 4u);
    EXPECT_EQ(trimLeading("  a b "), "a b ");
    // Empty text passes because no character breaks the rule, so callers that need a number must
    // test for emptiness themselves.
    EXPECT_TRUE(allDigits(""));
    EXPECT_TRUE(nameProblem("Anchors").empty());
    // An empty result means that the name is accepted. This one has 9 + 7 = 16 characters and
    // passes; the next has 9 + 9 = 18 and is refused.
    EXPECT_TRUE(nameProblem("十六个字的公会名字十六个字的公会").empty());
    EXPECT_FALSE(nameProblem("十六个字的公会名字十六个字的公会名字").empty());
    // Length alone isn't enough: a name made only of spaces and one with a tab inside are short,
    // yet both are refused.
    EXPECT_FALSE(nameProblem("   ").empty());
    EXPECT_FALSE(nameProblem("a\tb").empty());
}

} // namespace
