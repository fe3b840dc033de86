/*
 * Checks the plain rules behind the friend, view-player and community screens by calling free
 * functions and static helpers directly, with no scene or connection. Each test compares returned
 * values with literals, most of them in small tables, and takes nothing from another test. The
 * tables stream their input into the failure message, because the line number of a loop does not
 * tell which row failed.
 */
#include "social/friends/FriendRules.h"
#include "core/SceneTag.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "social/community/CommunityHelper.h"
#include "social/friends/ViewPlayerRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace friends = pq::friends;
namespace vp = pq::viewplayer;

// Blanks are skipped in front but not behind: "  42" gives 42, while "42 " is refused. The upper
// edge is INT32_MAX, with 2147483647 taken and 2147483648 refused.
TEST(FriendRulesTest, SearchTakesOnlyIdsThatFit) {
    const struct {
        const char* text;
        std::optional<int32_t> id;
    } cases[] = {
        {"10003", 10003},
        {"  42", 42},
        {"2147483647", INT32_MAX},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {"42 ", std::nullopt},
        // Twelve to forty digits overflow a player id and are refused, never wrapped.
        {"2147483648", std::nullopt},
        {"123456789012", std::nullopt},
        {"1234567890123456789012345678901234567890", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(friends::searchId(c.text), c.id) << '"' << c.text << '"';
}

TEST(FriendRulesTest, RowsStopAtTheShortestColumnAndTheOtherSexPickerFilters) {
    FriendSendFriendList list;
    list.playerIds = {1, 2, 3, 4};
    list.playerNames = {"Milo", "Aino", "Tove"};
    list.levels = {20};
    list.sexes = {false, true};
    list.online = {true};
    // Ids and names alone bound the rows: four ids and three names give three rows. The level, sex
    // and online columns are shorter still, yet they cut nothing; their missing cells read as 0 or
    // false.
    const auto rows = friends::friendRows(list, friends::LayerType::Friends, false);
    ASSERT_EQ(rows.size(), 3u) << "the id column is longer than the names";
    EXPECT_EQ(rows[2].name, "Tove");
    EXPECT_EQ(rows[2].level, 0) << "a missing level cell is 0";
    EXPECT_FALSE(rows[2].girl);
    EXPECT_TRUE(rows[0].online);
    EXPECT_FALSE(rows[1].online);

    // A boy sees only girls; the rows keep their list index as their tag.
    const auto girls = friends::friendRows(list, friends::LayerType::OtherSexPicker, false);
    // Aino at index 1 is the one row whose sex cell is true. Tove has no sex cell, counts as a
    // boy, and so is left out here and listed for a girl below.
    ASSERT_EQ(girls.size(), 1u);
    EXPECT_EQ(girls[0].index, 1);
    const auto boys = friends::friendRows(list, friends::LayerType::OtherSexPicker, true);
    ASSERT_EQ(boys.size(), 2u);
    // Milo and Tove stand at list indexes 0 and 2, so the second boy has index 2 although he is at
    // place 1 of the filtered rows.
    EXPECT_EQ(boys[1].index, 2);
    EXPECT_EQ(friends::otherSex(true), 0);
    EXPECT_EQ(friends::otherSex(false), 1);
}

TEST(FriendRulesTest, PageRowsAndGuideStages) {
    const struct {
        int32_t page, count;
        bool previous, next;
    } pages[] = {{1, 1, false, false},
                 {1, 3, false, true},
                 {2, 3, true, true},
                 {3, 3, true, false},
                 {0, 0, false, false}};
    // Pages count from 1, so 1 of 3 has only a next page and 3 of 3 only a previous one. An empty
    // list reports 0 of 0 and must offer neither.
    for (const auto& p : pages) {
        EXPECT_EQ(friends::hasPreviousPage(p.page, p.count), p.previous)
            << p.page << "/" << p.count;
        EXPECT_EQ(friends::hasNextPage(p.page, p.count), p.next) << p.page << "/" << p.count;
    }
    for (int stage : {4, 5, 6})
        EXPECT_EQ(friends::guideStageOnClose(stage), friends::kGuideButton);
    // Stages 3 and 7 pin both ends of the range 4 to 6; a stage outside it comes back unchanged,
    // negative ones included.
    for (int stage : {0, 3, 7, -100})
        EXPECT_EQ(friends::guideStageOnClose(stage), stage);
    EXPECT_TRUE(friends::popupActions(friends::OnlineTab).empty());
    EXPECT_EQ(friends::popupActions(friends::BlacklistTab).front(), friends::Action::MoveToFriends);
}

// The action depends on the pair, not on the entrance alone: kEntranceBag leads to the island from
// the ViewPlayer scene but is a plain removal on Island. The unknown entrance 12345 falls back to
// Remove.
TEST(ViewPlayerRulesTest, CloseActionsByEntrance) {
    using pq::SceneTag::Island;
    using pq::SceneTag::ViewPlayer;
    const struct {
        int entrance, scene;
        vp::CloseAction action;
    } cases[] = {
        {vp::kEntrancePopup, ViewPlayer, vp::CloseAction::Remove},
        {vp::kEntranceChatScene, ViewPlayer, vp::CloseAction::ToIsland},
        {vp::kEntranceBag, ViewPlayer, vp::CloseAction::ToIsland},
        {vp::kEntranceBag, Island, vp::CloseAction::Remove},
        {vp::kEntranceBagScene, Island, vp::CloseAction::ToIsland},
        {12345, ViewPlayer, vp::CloseAction::Remove},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vp::closeAction(c.entrance, c.scene), c.action) << c.entrance << " " << c.scene;
}

TEST(ViewPlayerRulesTest, CombatPowerIsPlacedByItsMagnitude) {
    EXPECT_EQ(vp::combatPowerX(-12345), vp::combatPowerX(12345));
    EXPECT_EQ(vp::combatPowerText(-12345), "12345");
    // INT32_MIN has no positive counterpart in 32 bits, so the magnitude must be taken in a wider
    // type. Its text is 2147483648, one more than INT32_MAX.
    EXPECT_EQ(vp::combatPowerX(INT32_MIN), -16);
    EXPECT_EQ(vp::combatPowerText(INT32_MIN), "2147483648");
    // The x moves left as the number gets longer: one digit stands at 35, three digits at 9 and
    // the ten digits above at -16.
    EXPECT_EQ(vp::combatPowerX(7), 35);
    EXPECT_EQ(vp::combatPowerX(100), 9);
    EXPECT_EQ(vp::statPosition(vp::StatCritResist, "ja").y, -50);
    EXPECT_EQ(vp::statPosition(vp::StatCritResist, "pt").x, -17);
    // The first index past the end and the first below zero both give nullopt, so a caller has to
    // test the result before reading a position.
    EXPECT_FALSE(vp::getItemXYInfo(8).has_value());
    EXPECT_FALSE(vp::getItemXYInfo(-1).has_value());
}

TEST(ViewPlayerRulesTest, TipTextsAreReadSafely) {
    // The star count comes from a server text: anything huge is capped to what fits.
    const struct {
        const char* stars;
        int count;
    } stars[] = {{"3", 3},
                 {"0", 0},
                 {"", 0},
                 {"abc", 0},
                 {"-4", 0},
                 {"999999", vp::kMaxStars},
                 {"99999999999999999999999", vp::kMaxStars}};
    // The star text is the ninth entry, index 8. Text that is no number and negative numbers give
    // 0, while digits too long for an integer type still give the cap and not 0.
    for (const auto& s : stars)
        EXPECT_EQ(vp::tipTexts({"p", "n", "", "", "", "", "", "", s.stars}).stars, s.count)
            << '"' << s.stars << '"';
    const vp::TipTexts shortList = vp::tipTexts({"shopitems/a.png"});
    EXPECT_EQ(shortList.picture, "shopitems/a.png");
    EXPECT_TRUE(shortList.name.empty());
    EXPECT_EQ(shortList.stars, 0);

    // Attack holds a gem, defend is empty (-1), special is a short group; a leading separator
    // gives no empty piece.
    const auto gems = vp::gemGroups(";1:1:Attack +5:5:4;-1:0:x:0:1;1:2:Short");
    // Groups are split at ';' and their fields at ':'. In 1:1:Attack +5:5:4 the third field is the
    // text and the fifth the level, 4. The group 1:2:Short ends after three fields and counts as
    // not present.
    EXPECT_TRUE(gems[0].present);
    EXPECT_EQ(gems[0].text, "Attack +5");
    EXPECT_EQ(gems[0].level, 4);
    EXPECT_FALSE(gems[1].present);
    EXPECT_FALSE(gems[2].present);
    EXPECT_EQ(vp::stoneCount(gems), 1);
    EXPECT_EQ(vp::stoneCount(vp::gemGroups("")), 0);

    vp::TipTexts weapon;
    weapon.skill2 = "Blast:Big";
    EXPECT_EQ(vp::skillCount(weapon), 0) << "no skill 1: no skill block, even with skill 2";
    weapon.skill1 = "Aim:True";
    EXPECT_EQ(vp::skillCount(weapon), 2);

    const vp::TipSize plain = vp::tipSize(0, 0, false, "zh-Hans");
    EXPECT_EQ(plain.width, 360);
    EXPECT_EQ(plain.height, 140);
    const vp::TipSize armed = vp::tipSize(2, 2, true, "en");
    EXPECT_EQ(armed.width, 526);
    // The three parts add up to 90 + 135 + 250 = 475, against 140 for the tip without extras.
    EXPECT_EQ(armed.height, 45 * 2 + 135 + 250);
}

TEST(CommunityHelperTest, PositionsAndReplyRoutes) {
    EXPECT_STREQ(pq::community::positionKey(0), "E_COMMUNITY_PRESIDENT");
    EXPECT_STREQ(pq::community::positionKey(4), "E_COMMUNITY_MEMBER");
    // Positions run from 0 to 4. Outside them the key is a null pointer, which a caller must test,
    // whereas getPositionString turns the same case into an empty string.
    EXPECT_EQ(pq::community::positionKey(5), nullptr);
    EXPECT_EQ(pq::community::positionKey(-1), nullptr);
    EXPECT_EQ(CommunityHelper::getPositionString(5), "");
    using pq::community::ReplyRoute;
    // The error flag wins over the message number: 32 goes to Error with it and to Own without it.
    EXPECT_EQ(pq::community::routeOf(32, true), ReplyRoute::Error);
    EXPECT_EQ(pq::community::routeOf(32, false), ReplyRoute::Own);
    EXPECT_EQ(pq::community::routeOf(60, false), ReplyRoute::RoomInvitation);
    EXPECT_EQ(pq::community::routeOf(84, false), ReplyRoute::GameState);

    // The wire puts the member counts before the level; the record keeps the level first.
    CommunityEnterCommunityOk reply;
    reply.communityId = 7;
    reply.name = "Sea Dogs";
    reply.memberCount = 12;
    reply.memberCapacity = 30;
    reply.level = 3;
    reply.position = 1;
    const _CommunityRoomInfo info = _CommunityRoomInfo::fromEnterReply(reply);
    EXPECT_EQ(info.level, 3);
    EXPECT_EQ(info.memberCount, 12);
    EXPECT_EQ(info.maxMembers, 30);
    EXPECT_EQ(info.ownPosition, 1);
    _CommunityRoomInfo copy = info;
    EXPECT_EQ(copy, info);
}
