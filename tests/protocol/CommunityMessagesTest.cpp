/*
 * Checks the community messages of main code 32: how an info reply is decoded, which pair a
 * message holds before and after a head is read, and which icon a skill row gets. Bodies are built
 * value by value and closed with message(main, sub), which supplies the pair. The icon test needs
 * no wire data and fills the columns of the skill reply directly.
 */
#include "protocol/community/CommunityMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(CommunityMessages, CommunityInfoDecodesFromHandBytes) {
    // Thirteen values, several of them neighbouring int32 fields. Their numbers all differ, so
    // reading money (5000) from the place before it would give 900.
    auto info = decode<CommunityGetCommunityInfoOk>(Wire()
                                                        .i32(77)
                                                        .str("Owls")
                                                        .i32(3)
                                                        .str("Ann")
                                                        .i32(12)
                                                        .i32(6)
                                                        .i32(2)
                                                        .i32(900)
                                                        .i32(5000)
                                                        .str("hoot")
                                                        .boolean(true)
                                                        .strs({"Cats"})
                                                        .strs({"3:1"})
                                                        .message(32, 7));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->communityId, 77);
    EXPECT_EQ(info->presidentName, "Ann");
    EXPECT_EQ(info->memberCount, 12);
    EXPECT_EQ(info->level, 2);
    EXPECT_EQ(info->money, 5000);
    EXPECT_EQ(info->declaration, "hoot");
    EXPECT_TRUE(info->canApply);
    EXPECT_EQ(info->warTexts, (std::vector<std::string>{"3:1"}));
}

TEST(CommunityMessages, ConstructorPairsOfReceivedClasses) {
    // No pair until a head is read.
    auto used = MessageFactory::CreateProtocol(32, 52);
    auto bought = MessageFactory::CreateProtocol(32, 66);
    // Code that looks at the pair of a newly created reply gets 255 here; it is usable only after
    // decoding, as the sub code 52 below shows.
    EXPECT_EQ(used->main, 255);
    EXPECT_EQ(used->sub, 255);
    EXPECT_EQ(bought->main, 255);
    auto usedOk = decode<CommunityUseSkillOk>(Wire().message(32, 52));
    ASSERT_TRUE(usedOk);
    EXPECT_EQ(usedOk->sub, 52);

    // The rename reply starts with the player rename reply's pair.
    auto renamed = MessageFactory::CreateProtocol(32, 44);
    EXPECT_EQ(renamed->main, 21);
    EXPECT_EQ(renamed->sub, 36);
    auto renameOk = decode<CommunityRenameOk>(Wire().str("Hawks").message(32, 44));
    ASSERT_TRUE(renameOk);
    // Decoding overwrites the initial 21/36 with the pair from the head. Until then the reply
    // can't be recognised by its pair.
    EXPECT_EQ(renameOk->main, 32);
    EXPECT_EQ(renameOk->newName, "Hawks");
    CommunityRename rename;
    EXPECT_EQ(rename.main, 32);
    EXPECT_EQ(rename.sub, 43);

    // Both exit replies are one class with the first pair.
    EXPECT_EQ(MessageFactory::CreateProtocol(32, 36)->sub, 27);
    // Both requests start at page 1, so a caller that sets no page asks for the first one and not
    // for page 0.
    EXPECT_EQ(CommunityGetCommunityMemberList().page, 1);
    EXPECT_EQ(CommunityFiredMember().page, 1);
}

TEST(CommunitySkills, GreyIconWhileTheCommunityLevelIsBelowTheSkill) {
    CommunityGetSkillOk skills;
    // The greyed name comes from replacing the last five characters with 2.png, so
    // community/s1.png becomes community/s2.png. The list has five icons but only four required
    // levels, which leaves row 4 without a limit.
    skills.icons = {"community/s1.png", "community/s2.png", "a.png", "x.pn", "b.png"};
    skills.requiredLevels = {3, 1, 3, 3};
    struct Case {
        size_t row;
        int level;
        std::string icon;
    };
    const Case cases[] = {
        {0, 2, "community/s2.png"}, // below: grey
        {0, 3, "community/s1.png"}, // reached
        {1, 2, "community/s2.png"},
        {2, 0, "2.png"}, // exactly the five replaced characters
        {3, 0, "x.pn"},  // shorter than the ending: unchanged
        {4, 0, "b.png"}, // no required level for this row
        {5, 0, ""},      // no such row
    };
    // Rows 4 and 5 run past one or both columns. Each column therefore needs its own bounds check:
    // a missing level keeps the icon, a missing icon gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(skills.skillIcon(c.row, c.level), c.icon) << c.row << " at " << c.level;
    // An empty name is shorter than five characters and comes back unchanged, so the replacement
    // must check the length first.
    EXPECT_EQ(pq::greyCommunitySkillIcon(""), "");
}

} // namespace
