/*
 * Checks the hub's rules as plain functions: values go in, a result comes out, with no scene,
 * connection or fixture behind them. The tests cover the look of the island, the pacing of the
 * eggs, the contents and order of the side menus, and the tutorial's guides. State passes from
 * call to call in two places: the egg pacer, and the rebuild flag that rightMenuCall takes by
 * reference and changes. The mode numbers that rightMenuCall answers are the ones modeSwaps turns
 * into menu positions, so those two tables have to agree.
 */
#include "hub/IslandHubRules.h"
#include "hub/IslandTutorialRules.h"
#include "protocol/system/SystemMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pq::island;

namespace {

// Keeps the order of the entries, so a comparison with an expected list checks the order of the
// menu as well as its contents.
std::vector<int> tagsOf(const std::vector<RightEntry>& entries) {
    std::vector<int> tags;
    for (const RightEntry& e : entries)
        tags.push_back(e.tag);
    return tags;
}

// The result points into the vector passed in and is null for a tag that is not listed. The list
// must outlive it, which is why the callers hold theirs in named locals.
const RightEntry* find(const std::vector<RightEntry>& entries, int tag) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [tag](const RightEntry& e) { return e.tag == tag; });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

// The background does not follow from the suffix alone: festival 4 has an empty suffix but its own
// picture. Festival 3 looks like no festival at all.
TEST(IslandLook, FestivalSuffixAndBackground) {
    struct Case {
        int festival;
        const char* language;
        const char* suffix;
        const char* background;
    } cases[] = {
        {0, "en", "", "gameResources/ui/island/island"},
        {1, "en", "_new", "gameResources/ui/island/island_new"},
        {2, "zh-Hans", "_ice", "gameResources/ui/island/island_ice"},
        {3, "en", "", "gameResources/ui/island/island"},
        // Autumn has its own island and plain buildings.
        {4, "en", "", "gameResources/ui/island/island_autumn"},
        {4, "ja", "", "gameResources/ui/island/island_autumn"},
        {0, "ja", "", "gameResources/ui/island/island_ja"},
        // A festival in Japanese shows the festival island, not a missing picture.
        {1, "ja", "_new", "gameResources/ui/island/island_new"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(festivalSuffix(c.festival), c.suffix) << c.festival;
        EXPECT_EQ(backgroundPrefix(c.festival, c.language), c.background)
            << c.festival << " " << c.language;
    }
}

TEST(IslandLook, BuildingAnimationsAndGates) {
    // A closed building ignores the festival: "_ice" is passed in both calls, but the closed one
    // is still "build3_no".
    EXPECT_EQ(buildingAnimation(3, true, "_ice"), "build3_ice");
    EXPECT_EQ(buildingAnimation(3, false, "_ice"), "build3_no");
    EXPECT_EQ(buildingAnimation(7, true, ""), "build7");
    // Reaching the gate is enough: level 5 passes a gate of 5 and level 4 does not.
    EXPECT_TRUE(gateMet(5, false, 5));
    EXPECT_FALSE(gateMet(4, false, 5));
    EXPECT_TRUE(gateMet(1, true, 40)) << "a reborn player passes every gate";

    // Nine buildings, no tag 9, and exactly the five gated ones carry a gate.
    const auto& all = buildings();
    ASSERT_EQ(all.size(), 9u);
    int gated = 0;
    for (const BuildingPlace& b : all) {
        EXPECT_NE(b.tag, ChatPanel);
        if (b.gate) ++gated;
    }
    EXPECT_EQ(gated, 5);
}

TEST(IslandLook, LevelNoticeByLanguage) {
    // In English and Chinese the level goes in front of the text, so 12 and ": open it" give "12:
    // open it". In Portuguese and Japanese it replaces the %d inside the text.
    EXPECT_EQ(levelNotice(": open it", 12, "en"), "12: open it");
    EXPECT_EQ(levelNotice("级开放", 12, "zh-Hans"), "12级开放");
    EXPECT_EQ(levelNotice("Nível %d", 12, "pt"), "Nível 12");
    EXPECT_EQ(levelNotice("レベル%dで開放", 7, "ja"), "レベル7で開放");
    // A downloaded text is a format only in those languages, and never reads what was not
    // passed.
    EXPECT_EQ(levelNotice("%s and %d", 7, "ja"), "%s and %d");
    // English never treats the text as a format, so a %d in it stays as it is behind the number.
    EXPECT_EQ(levelNotice("%d", 7, "en"), "7%d");
}

TEST(IslandDecorations, EggShapesAndPacing) {
    // A 4 in the first place or a 6 in the second gives A, a 5 in the third or a 7 in the fourth
    // gives B, and C is what remains.
    EXPECT_EQ(eggShape(4, 1, 0, 0), EggShape::A);
    EXPECT_EQ(eggShape(1, 6, 0, 0), EggShape::A);
    EXPECT_EQ(eggShape(1, 1, 5, 0), EggShape::B);
    EXPECT_EQ(eggShape(1, 1, 0, 7), EggShape::B);
    EXPECT_EQ(eggShape(1, 1, 0, 0), EggShape::C);

    // One pacer lives through the whole loop, because the count of eggs in a row and the pause are
    // carried from step to step.
    EggPacer pacer;
    const float dt = 1.0f / 60;
    std::vector<bool> eggs;
    for (int frame = 0; frame < 40; ++frame)
        eggs.push_back(pacer.step(dt));
    // Six eggs in a row, then a pause of 0.4 s (24 frames, give or take the rounding of the
    // count-down), then six more.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(eggs[i]) << i;
    // The first six eggs have indices 0 to 5, so the search starts at 6. A pause of 24 frames
    // covers 6 to 29 and puts the next egg at 30, or 31 with rounding. The last index read below
    // is then 37, inside the 40 recorded frames.
    const auto next = std::find(eggs.begin() + 6, eggs.end(), true) - eggs.begin();
    EXPECT_GE(next, 30);
    EXPECT_LE(next, 31);
    EXPECT_EQ(std::count(eggs.begin() + next, eggs.begin() + next + 6, true), 6);
    EXPECT_FALSE(eggs[next + 6]);
}

TEST(IslandMenus, RightEntriesFollowTheIslandState) {
    SystemGetIslandStateOk state;
    // An open level of -1 keeps an event out of the list at any level. With the switches off too,
    // just the sign-in and the titles remain.
    state.showRebirth = false;
    state.worldBossOpenLevel = -1;
    state.exchangeOpenLevel = -1;
    state.kingOpenLevel = -1;
    EXPECT_EQ(tagsOf(rightEntries(state, 1, false)), (std::vector<int>{SignIn, Titles}));

    state.showRechargeReward = state.showTreasure = state.showRecover = state.showGrowUp =
        state.showVip = state.showRebirth = state.showWeibo = state.showInvite =
            state.showRedemption = true;
    // The levels lie on both sides of the players tested. At level 5 the exchange (3) is open, the
    // star draw (8) is listed but closed, and the world boss (20) and the challenge (30) are not
    // listed at all.
    state.drawOpenLevel = 8;
    state.exchangeOpenLevel = 3;
    state.worldBossOpenLevel = 20;
    state.kingOpenLevel = 30;
    const auto low = rightEntries(state, 5, false);
    EXPECT_EQ(tagsOf(low),
              (std::vector<int>{FirstRecharge, SignIn, StarDraw, Exchange, Recover, GrowUp, Vip,
                                Rebirth, Weibo, InviteCode, Titles, GiftCode}));
    // The star draw is listed but closed: its grey picture, and the gate for the notice.
    EXPECT_FALSE(find(low, StarDraw)->open);
    EXPECT_EQ(find(low, StarDraw)->image, "icon_treasure_not");
    EXPECT_EQ(find(low, StarDraw)->gate, 8);
    EXPECT_TRUE(find(low, Exchange)->open);
    EXPECT_EQ(find(low, Exchange)->image, "icon_exchange");

    const auto reborn = rightEntries(state, 1, true);
    EXPECT_TRUE(find(reborn, WorldBoss) && find(reborn, Challenge))
        << "a reborn player sees both events at any level";
    EXPECT_TRUE(find(reborn, StarDraw)->open);
    // Level 25 lies between the two event levels: 20 is met and 30 is not.
    const auto high = rightEntries(state, 25, false);
    EXPECT_TRUE(find(high, WorldBoss));
    EXPECT_FALSE(find(high, Challenge));
}

TEST(IslandMenus, LotteryLowersTheLeftMenu) {
    SystemGetIslandStateOk state;
    EXPECT_FALSE(leftMenuHasLottery(state));
    state.showLottery = true;
    EXPECT_TRUE(leftMenuHasLottery(state));
    // The lottery entry pushes the menu down by 66, so at a height of 640 it moves from 510 to
    // 444.
    EXPECT_FLOAT_EQ(leftMenuY(640, false), 510);
    EXPECT_FLOAT_EQ(leftMenuY(640, false) - leftMenuY(640, true), 66);
}

TEST(IslandMenus, RightMenuFollowsTheOpenFlags) {
    // Before a fresh island state nothing is asked, however often.
    bool rebuild = true;
    // A flag of -1 means that no fresh state has come in yet. The rebuild flag must survive these
    // calls, or the first both-closed answer would find nothing left to ask.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rightMenuCall(-1, -1, 0, rebuild));
    EXPECT_TRUE(rebuild);

    // Both closed: one call with mode 2, then none until something sets the flag again.
    EXPECT_EQ(rightMenuCall(0, 0, 0, rebuild), 2);
    EXPECT_FALSE(rebuild);
    EXPECT_FALSE(rightMenuCall(0, 0, 2, rebuild));

    // An open event asks while the mode differs, and arms the next both-closed call.
    struct Case {
        // The mode tells which events are open: 1 for both, 3 for the first flag alone, 4 for the
        // second alone. With both closed it is 2, as above.
        int w, c, wanted;
    } cases[] = {{1, 1, 1}, {1, 0, 3}, {0, 1, 4}};
    for (const Case& k : cases) {
        // Cleared for each row, so that finding it set afterwards proves that this call set it.
        rebuild = false;
        EXPECT_EQ(rightMenuCall(k.w, k.c, 0, rebuild), k.wanted);
        EXPECT_TRUE(rebuild);
        EXPECT_FALSE(rightMenuCall(k.w, k.c, k.wanted, rebuild));
    }
}

// Lit entries go to children 2 and 3, unlit ones to the end of the menu. With ten children and
// both unlit that is 8 and 9; when just one is unlit it takes 9. An index of -1 means no exchange,
// as for the world boss in a menu of one child, where the last but one would be 0 - 1. Modes 0 and
// 2 place the entries alike.
TEST(IslandMenus, ModeSwapsStayInsideTheMenu) {
    struct Case {
        int mode, count;
        ModeSwaps want;
    } cases[] = {
        {1, 10, {true, true, 2, 3}},
        {3, 10, {true, false, 2, 9}},
        {4, 10, {false, true, 9, 3}},
        {2, 10, {false, false, 8, 9}},
        {0, 10, {false, false, 8, 9}},
        // A short menu has no child 3 (or 2): that exchange is left out.
        {1, 3, {true, true, 2, -1}},
        {4, 2, {false, true, 1, -1}},
        {2, 1, {false, false, -1, 0}},
    };
    for (const Case& c : cases) {
        const ModeSwaps s = modeSwaps(c.mode, c.count);
        EXPECT_EQ(s.worldBossLit, c.want.worldBossLit) << c.mode << "/" << c.count;
        EXPECT_EQ(s.challengeLit, c.want.challengeLit) << c.mode << "/" << c.count;
        EXPECT_EQ(s.worldBossWith, c.want.worldBossWith) << c.mode << "/" << c.count;
        EXPECT_EQ(s.challengeWith, c.want.challengeWith) << c.mode << "/" << c.count;
    }
}

TEST(IslandTutorial, GuidesAndStrengthenedEquipment) {
    EXPECT_EQ(guideStageFor(200), kStrengthenGuide);
    EXPECT_EQ(guideStageFor(201), kPetsGuide);
    EXPECT_EQ(guideStageFor(202), kBossmapGuide);
    EXPECT_FALSE(guideStageFor(-1));
    EXPECT_FALSE(guideStageFor(8));
    // Stops the test on a null guide, because the next line reads through the pointer.
    ASSERT_NE(buildingGuide(kPetsGuide), nullptr);
    EXPECT_EQ(buildingGuide(kPetsGuide)->open, eng::Rect(432, 470, 132, 140));
    EXPECT_EQ(buildingGuide(kBossmapGuide)->highlightFrame, eng::Size(212, 291));
    EXPECT_EQ(buildingGuide(kStrengthenGuide), nullptr) << "that one waits for the item list";

    // A level of at least 1 is needed: kind 0 counts at level 1 but not at 0. In kind 2 the rows
    // draw the line between sub-kinds 4 and 5, in kind 3 between 1 and 2. Kinds 5 and 6 do not
    // count even at level 9.
    struct Case {
        int kind, subKind, level;
        bool counts;
    } cases[] = {
        {0, 9, 1, true},  {1, 0, 3, true},  {2, 1, 1, true},  {2, 4, 1, true},
        {2, 5, 1, false}, {3, 1, 2, true},  {3, 2, 2, false}, {4, 1, 1, true},
        {0, 0, 0, false}, {5, 1, 9, false}, {6, 1, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isStrengthenedEquipment(c.kind, c.subKind, c.level), c.counts)
            << c.kind << "/" << c.subKind << "/" << c.level;
}
