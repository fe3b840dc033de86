// The loadout's rules: which rows of hostile lists can be read, what the slots show (the VIP
// lock, no icon, an icon that would leave the resource folder), what a press on an entry or a
// slot does, the gold after a paid change and the gold a diamond buys.
#include "player/LoadoutRules.h"
#include "protocol/player/PlayerMessages.h"

#include <gtest/gtest.h>

using namespace pq::player;

namespace {

/// A carried list of these slot ids, with an icon for every slot that holds an item.
PlayerGetSkillListOk carried(std::vector<int32_t> ids, int32_t count = 4) {
    PlayerGetSkillListOk list;
    // The announced count is set apart from the ids, so a test can make the two disagree:
    // carried({}) announces 4 rows and holds none, and a count of 3 over four ids puts the last
    // one out of reach.
    list.count = count;
    for (int32_t id : ids)
        list.icons.push_back(id > 0 ? "battleitems/item" + std::to_string(id) + "_1.png" : "-1");
    // The ids are moved only after the loop has built an icon from each of them.
    list.ids = std::move(ids);
    return list;
}

} // namespace

TEST(LoadoutRules, RowsAreTheShortestColumnInUse) {
    // One list described by its column lengths; props tells whether the price column counts too.
    struct Case {
        const char* what;
        int32_t count;
        size_t ids, icons, descriptions, prices;
        bool props;
        size_t rows;
    };
    // The result is the smallest of the count and the columns read. With props set and 3, 3, 3, 3,
    // 2 the prices decide and give 2; with props unset a price column of length 0 is ignored and 3
    // rows stay. A negative count gives 0 rather than wrapping to a huge size.
    const Case cases[] = {
        {"columns as announced", 3, 3, 3, 3, 3, true, 3},
        {"a count beyond the columns", 9, 3, 3, 3, 3, false, 3},
        {"a short description column", 3, 3, 3, 1, 3, false, 1},
        {"skills read no prices", 3, 3, 3, 3, 0, false, 3},
        {"props need their prices", 3, 3, 3, 3, 2, true, 2},
        {"a negative count", -2, 3, 3, 3, 3, true, 0},
        {"an empty list", 0, 0, 0, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        PlayerGetSkillListOk list;
        list.count = c.count;
        list.ids.resize(c.ids, 1);
        list.icons.resize(c.icons, "x.png");
        list.descriptions.resize(c.descriptions, "d");
        list.value5.resize(c.prices, 10);
        EXPECT_EQ(offeredRows(list, c.props), c.rows) << c.what;
    }
}

TEST(LoadoutRules, IconsThatLeaveTheResourceFolderShowNothing) {
    // The explicit length of 10 keeps the zero byte inside the last string; built from the bare
    // literal it would end at "frost" and test an ordinary name.
    const std::pair<std::string, std::string> cases[] = {
        {"battleitems/frost_1.png", "gameResources/battleitems/frost_1.png"},
        {"-1", ""},
        {"", ""},
        {"../../etc/passwd", ""},
        {"battleitems/..\\..\\secret.png", ""},
        {"/etc/passwd", ""},
        {std::string("frost\0.png", 10), ""},
    };
    for (const auto& [icon, picture] : cases)
        EXPECT_EQ(iconPicture(icon), picture) << icon;
}

TEST(LoadoutRules, SlotsShowTheCarriedRowsAndTheVipLock) {
    // Row 1 holds -1, which marks the VIP slot, and row 2 holds 0, a free slot.
    PlayerGetSkillListOk list = carried({12, -1, 0});
    list.icons[2] = "../escape.png";
    list.count = 3;
    const auto views = slotViews(list);
    EXPECT_EQ(views[0], (SlotView{12, "battleitems/item12_1.png"}));
    EXPECT_EQ(views[1], (SlotView{kVipSlot, kLockPicture}));
    EXPECT_EQ(views[2], (SlotView{0, ""})) << "a free slot whose icon would escape";
    // The id here is -1 as in the VIP slot, but without the lock picture: the picture tells a
    // reserved slot from one the list doesn't cover.
    EXPECT_EQ(views[3], (SlotView{-1, ""})) << "beyond the carried list";
    // A short icon column: the slot keeps its item and the default picture.
    PlayerGetSkillListOk shortIcons = carried({12, 13});
    shortIcons.count = 2;
    shortIcons.icons.resize(1);
    EXPECT_EQ(slotViews(shortIcons)[1], (SlotView{13, ""}));
}

TEST(LoadoutRules, WhatAPressOnAnEntryDoes) {
    struct Case {
        const char* what;
        PlayerGetSkillListOk carried;
        int32_t skill;
        bool guide;
        SkillPress press;
    };
    // Only an id of 0 makes a slot free; -1 is reserved. In {12, 13, 14, 0} with a count of 3 the
    // zero sits at index 3, past the readable rows, so the press does nothing.
    const Case skills[] = {
        {"a free slot", carried({12, 0, 14, -1}), 13, false, SkillPress::Change},
        {"the skill is carried already", carried({12, 0, 14, -1}), 14, false, SkillPress::Nothing},
        {"every slot taken or reserved", carried({12, 13, 14, -1}), 15, false, SkillPress::Nothing},
        {"full while the guide shows", carried({12, 13, 14, -1}), 15, true,
         SkillPress::GuideCloses},
        {"a free slot beyond the count", carried({12, 13, 14, 0}, 3), 15, false,
         SkillPress::Nothing},
        {"no carried rows", carried({}), 12, false, SkillPress::Nothing},
    };
    for (const Case& c : skills)
        EXPECT_EQ(skillPress(c.carried, c.skill, c.guide), c.press) << c.what;

    // The lowest free index wins: slots 1 and 2 are both free here.
    EXPECT_EQ(firstFreeSlot(carried({12, 0, 0, -1})), 1);
    EXPECT_EQ(firstFreeSlot(carried({12, 13, 14, -1})), -1);
    // A prop may go into a second slot; gold decides between the change and the box.
    EXPECT_EQ(propPress(carried({1, 0, 1, -1}), 100, 100), PropPress::Change);
    // Gold equal to the price is enough, one less is not; a free prop passes with no gold at all.
    EXPECT_EQ(propPress(carried({1, 0, 1, -1}), 100, 99), PropPress::NotEnoughGold);
    EXPECT_EQ(propPress(carried({1, 0, 1, -1}), 0, 0), PropPress::Change);
    // Without a free slot the answer is Nothing, however much gold there is, so no box about gold
    // appears.
    EXPECT_EQ(propPress(carried({1, 2, 3, -1}), 0, 5000), PropPress::Nothing);
}

TEST(LoadoutRules, WhatAPressOnASlotDoes) {
    // The count of 3 leaves slot 3 outside the list, so it is treated like the indexes -1 and 99
    // and not like the VIP slot at 2.
    const PlayerGetSkillListOk list = carried({12, 0, -1}, 3);
    const std::pair<int, SlotPress> cases[] = {
        {0, SlotPress::TakeOut}, {1, SlotPress::Nothing},  {2, SlotPress::VipNotice},
        {3, SlotPress::Nothing}, {-1, SlotPress::Nothing}, {99, SlotPress::Nothing},
    };
    for (const auto& [slot, press] : cases)
        EXPECT_EQ(slotPress(list, slot), press) << slot;
}

TEST(LoadoutRules, GoldAfterAPaidChangeAndTheDiamondRate) {
    EXPECT_EQ(goldAfter(5000, 80), 4920);
    EXPECT_EQ(goldAfter(50, 80), 0) << "never below nothing";
    // The gold is passed as 64 bits, so a balance above the 32-bit range is capped at its maximum
    // instead of wrapping.
    EXPECT_EQ(goldAfter(int64_t(INT32_MAX) + 10, 0), INT32_MAX);
    // Only a whole number under the key "26" of an object is taken. Text, an array, broken input
    // or a number too large for 32 bits gives 0, while a negative rate comes through unchanged, so
    // a caller can't take 0 as the lowest result.
    const std::pair<const char*, int32_t> rates[] = {
        {R"({"26": 100, "5": 3})", 100},
        {R"({"5": 3})", 0},
        {R"({"26": "100"})", 0},
        {R"([26, 100])", 0},
        {"not json", 0},
        {"", 0},
        {R"({"26": 99999999999})", 0},
        {R"({"26": -4})", -4},
    };
    for (const auto& [text, rate] : rates)
        EXPECT_EQ(goldPerDiamond(text), rate) << text;
}
