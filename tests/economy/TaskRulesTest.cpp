// The task rules as tables: where every jump code leads with its parameter, which button a
// task shows, which tab a list opens on, what a reward request carries, and how a list whose
// columns disagree is read.
#include "economy/tasks/TaskRules.h"
#include "protocol/task/TaskMessages.h"

#include <gtest/gtest.h>

using namespace pq::tasks;

namespace {

// One row of the jump table: a code and its parameter, then the plan expected from them. How much
// of the plan is compared depends on the target, as the test below shows.
struct JumpCase {
    int code;
    // An empty text and "0" are different inputs: code 76 with "2" opens the chat on channel 2,
    // but with an empty text it opens nothing.
    const char* parameter;
    Jump to;
    bool close;
    // For a room the parameter's numbers fill a, b and c in order. "1,2,3,4" gives 1, 2, 3 and
    // drops the fourth; "12|34" gives 12, 34 and 0 for the missing one. Other screens put their
    // single value in `number`.
    int number, a, b, c;
    // In this table it is set just for the rooms whose parameter is separated by bars, codes 129
    // and 134.
    bool quiet;
};

// Every code of the jump table, with the parameters that change what it does.
const JumpCase kJumps[] = {
    {61, "0", Jump::Mail, true, 0, 0, 0, 0, false},
    {62, "0", Jump::StrengthenHall, false, 0, 0, 0, 0, false},
    {63, "0", Jump::CommunityHall, false, 0, 0, 0, 0, false},
    {65, "0", Jump::Recharge, true, 0, 0, 0, 0, false},
    {66, "3", Jump::BossmapRoom, false, 3, 0, 0, 0, false},
    {69, "0", Jump::BossmapRoom, false, 0, 0, 0, 0, false},
    {96, "2", Jump::BossmapRoom, false, 2, 0, 0, 0, false},
    {124, "", Jump::None, false, 0, 0, 0, 0, false},
    {71, "0", Jump::Growup, true, 0, 0, 0, 0, false},
    {73, "0", Jump::Shop, true, 0, 0, 0, 0, false},
    {74, "0", Jump::Exchange, false, 0, 0, 0, 0, false},
    {75, "0", Jump::Bag, true, 0, 0, 0, 0, false},
    {76, "2", Jump::Chat, true, 2, 0, 0, 0, false},
    // The chat code closes the task screen even without a channel, then shows nothing.
    {76, "", Jump::None, true, 0, 0, 0, 0, false},
    {80, "0", Jump::Qualifying, false, 0, 0, 0, 0, false},
    {109, "0", Jump::Qualifying, false, 0, 0, 0, 0, false},
    {111, "0", Jump::Qualifying, false, 0, 0, 0, 0, false},
    {84, "0", Jump::Merge, true, 0, 0, 0, 0, false},
    {85, "1", Jump::Strengthen, true, 1, 0, 0, 0, false},
    {90, "4", Jump::Recast, true, 4, 0, 0, 0, false},
    {93, "5", Jump::Transfer, true, 5, 0, 0, 0, false},
    // 2 and 3 close the task screen and change nothing else.
    {88, "2", Jump::None, true, 2, 0, 0, 0, false},
    {89, "3", Jump::None, true, 3, 0, 0, 0, false},
    {86, "", Jump::None, false, 0, 0, 0, 0, false},
    {94, "", Jump::Recast, false, 4, 0, 0, 0, false},
    {99, "0", Jump::Lottery, false, 0, 0, 0, 0, false},
    {100, "0", Jump::SignIn, false, 0, 0, 0, 0, false},
    {105, "1,2,3,4", Jump::Room, false, 0, 1, 2, 3, false},
    {108, "7", Jump::Room, false, 0, 7, 0, 0, false},
    {112, "0", Jump::Room, false, 0, 0, 0, 0, false},
    {120, "", Jump::None, false, 0, 0, 0, 0, false},
    {128, "1", Jump::Weibo, true, 0, 0, 0, 0, false},
    {128, "", Jump::None, true, 0, 0, 0, 0, false},
    {129, "1|2|3", Jump::Room, false, 0, 1, 2, 3, true},
    {134, "12|34", Jump::Room, false, 0, 12, 34, 0, true},
    {131, "1|2", Jump::None, false, 0, 0, 0, 0, false},
    {142, "1", Jump::None, false, 0, 0, 0, 0, false},
    {1, "0", Jump::None, false, 0, 0, 0, 0, false},
};

TEST(TaskJumps, EveryCodeLeadsWhereItsTableSays) {
    for (const JumpCase& k : kJumps) {
        // Names the row in a failure message; without it all rows would fail at the same few
        // lines.
        SCOPED_TRACE(testing::Message() << "code " << k.code << " \"" << k.parameter << "\"");
        const JumpPlan plan = planJump(k.code, k.parameter);
        EXPECT_EQ(plan.to, k.to);
        EXPECT_EQ(plan.closeTasks, k.close);
        // A room is described by its three settings and the quiet flag, any other screen by its
        // one number. A row that leads nowhere is compared by its target and its close flag only.
        if (k.to == Jump::Room) {
            EXPECT_EQ(plan.a, k.a);
            EXPECT_EQ(plan.b, k.b);
            EXPECT_EQ(plan.c, k.c);
            EXPECT_EQ(plan.quiet, k.quiet);
        } else if (k.to != Jump::None) {
            EXPECT_EQ(plan.number, k.number);
        }
    }
}

// One row of the button table. When `normal` is null the task shows no button, and `enabled` is
// not looked at.
struct ButtonCase {
    int code;
    const char* parameter;
    const char* normal; // null: no button
    bool enabled;
};

// The parameter can decide whether there is a button at all: code 66 has none with an empty text
// and one with "1", while code 105 has one even with an empty text.
const ButtonCase kButtons[] = {
    {61, "0", "open_mail.png", true},
    {66, "", nullptr, false},
    {66, "1", "start_adventure.png", true},
    {76, "", nullptr, false},
    {90, "0", "start_composite.png", true},
    {91, "4", "start_purification.png", true},
    {92, "5", "Receive_Reward_Nor.png", true},
    {93, "2", "Receive_Reward_Nor.png", false},
    {105, "", "start_fighting.png", true},
    // A button without a jump, and jumps without an enabled button.
    {142, "1", "start_fighting.png", true},
    {142, "", nullptr, false},
    {74, "0", "Receive_Reward_Nor.png", false},
    {110, "0", "Receive_Reward_Nor.png", false},
    {131, "1|2|3", "Receive_Reward_Nor.png", false},
};

TEST(TaskJumps, TheButtonFollowsTheCodeAndItsParameter) {
    for (const ButtonCase& k : kButtons) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " \"" << k.parameter << "\"");
        const auto button = jumpButton(k.code, k.parameter);
        // Expected and actual must agree on whether there is a button before either is used. A
        // mismatch ends the whole test, not just this row.
        ASSERT_EQ(button.has_value(), k.normal != nullptr);
        // Both sides are absent here. Going on would read an empty optional and compare with a
        // null name.
        if (!button) continue;
        EXPECT_EQ(button->normal, k.normal);
        EXPECT_EQ(button->enabled, k.enabled);
    }
    // The disabled picture is not a column of the table, so two codes stand for it, one whose file
    // name ends in _sel and one in _not.
    EXPECT_EQ(jumpButton(62, "0")->disabled, "understand_strengthen_sel.png");
    EXPECT_EQ(jumpButton(105, "1")->disabled, "start_fighting_not.png");
}

TEST(TaskDetail, AnAcceptedTaskWithAParameterJumpsAndAFinishedOneCollects) {
    EXPECT_TRUE(showsJump(kAccepted, "1,2", false));
    EXPECT_TRUE(showsJump(kAccepted, "1,2", true));
    // The last argument matters for the parameter "0" alone: with false the jump is shown, with
    // true it is not. "1,2" jumps either way.
    EXPECT_TRUE(showsJump(kAccepted, "0", false));
    EXPECT_FALSE(showsJump(kAccepted, "0", true));
    EXPECT_FALSE(showsJump(kAccepted, "", false));
    EXPECT_FALSE(showsJump(kFinished, "1", false));
}

/// Two tasks: a story task with one fixed and two optional rewards, then a daily one.
TaskGetTaskListOk twoTasks() {
    TaskGetTaskListOk l;
    l.count = 2;
    l.taskIds = {1, 105};
    l.categories = {0, 2};
    l.names = {"First", "Daily"};
    l.descriptions = {"a", "b"};
    l.expRewards = {60, 0};
    l.goldRewards = {800, 300};
    l.diamondRewards = {0, 3};
    l.statuses = {2, 1};
    l.targetCounts = {1, 1};
    l.targetTexts = {"win", "duel"};
    l.targetProgress = {"1/1", "0/1"};
    // The reward columns below are flattened over all tasks, and this column says how many cells
    // each task takes: the first owns cells 0 to 2, the second none.
    l.rewardItemCounts = {3, 0};
    l.rewardIds = {3001, 2001, 2002};
    l.rewardNames = {"Cap", "Blue", "Red"};
    l.rewardIcons = {"a.png", "b.png", "c.png"};
    l.rewardAmounts = {1, 1, 2};
    l.rewardCounts = {-1, -1, -1};
    // Read against the ids above: 3001 is fixed, 2001 and 2002 are the two to choose from.
    l.rewardChoices = {false, true, true};
    l.examineFlags = {1, 0};
    l.actionIds = {101, 124};
    l.jumpTargets = {"0", "1,2,0"};
    l.finishNowPrices = {0, 5};
    return l;
}

TEST(TaskDetail, TheRewardRequestCarriesTheFixedItemsAndOnlyThisTasksChoice) {
    const TaskView task = taskAt(twoTasks(), 0);
    // The fixed item comes first and the chosen one after it. 3001 and 2002 bring their amounts 1
    // and 2 from cells 0 and 2, and 2001, which was not chosen, is left out.
    const TaskGetReward chosen = rewardRequest(task, 2002);
    EXPECT_EQ(chosen.taskId, 1);
    EXPECT_EQ(chosen.exp, 60);
    EXPECT_EQ(chosen.gold, 800);
    EXPECT_EQ(chosen.rewardIds, (std::vector<int32_t>{3001, 2002}));
    EXPECT_EQ(chosen.rewardValues1, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(chosen.rewardValues2, (std::vector<int32_t>{-1, -1}));
    // A choice left from another task's detail is not one of this task's items: the three
    // lists stay of one length and carry no foreign item.
    const TaskGetReward foreign = rewardRequest(task, 1002);
    EXPECT_EQ(foreign.rewardIds, (std::vector<int32_t>{3001}));
    EXPECT_EQ(foreign.rewardValues1.size(), foreign.rewardIds.size());
    EXPECT_EQ(foreign.rewardValues2.size(), foreign.rewardIds.size());
}

TEST(TaskDetail, RewardTextPrefersTheAlternativeCount) {
    // The last two numbers are the amount and the alternative count, with -1 meaning none. 2 with
    // -1 shows 2, and 2 with 5 shows 5. When both are -1 the text is empty, name included.
    EXPECT_EQ(rewardText({1, "Cap", "", 2, -1, false}), "Cap x 2");
    EXPECT_EQ(rewardText({1, "Cap", "", 2, 5, false}), "Cap x 5");
    EXPECT_EQ(rewardText({1, "Cap", "", -1, -1, false}), "");
}

TEST(TaskList, ColumnsThatDisagreeGiveTheRowsAllOfThemHold) {
    TaskGetTaskListOk l = twoTasks();
    l.count = 9;
    // The shortest column sets the number of rows: a count of 9, two entries in the other task
    // columns and one here leave a single task.
    l.finishNowPrices = {0};
    EXPECT_EQ(taskCount(l), 1);
    // Index 1 now lies past the last row, and the result is a blank task rather than a read beyond
    // the column.
    EXPECT_EQ(taskAt(l, 1).code, 0);
    // Flattened cells that are missing read as empty, never past the column.
    l = twoTasks();
    // The task claims 40 rewards where the columns hold three. The view keeps all 40: cell 2 is
    // still the real 2002, and cell 39 is blank, with id 0 and count -1.
    l.rewardItemCounts = {40, 0};
    // Cut to one entry, so cell 2 keeps its id but loses its choice and reads as not optional.
    l.rewardChoices = {false};
    const TaskView first = taskAt(l, 0);
    ASSERT_EQ(first.rewards.size(), 40u);
    EXPECT_EQ(first.rewards[2].itemId, 2002);
    EXPECT_FALSE(first.rewards[2].optional);
    EXPECT_EQ(first.rewards[39].itemId, 0);
    EXPECT_EQ(first.rewards[39].count, -1);
    // A negative count is taken as zero. The second task's target therefore starts at cell 0 and
    // reads "win", where in the full list that cell belongs to the first task and the second reads
    // "duel".
    l.targetCounts = {-3, 1};
    EXPECT_TRUE(taskAt(l, 0).targets.empty());
    EXPECT_EQ(taskAt(l, 1).targets.at(0).text, "win");
}

TEST(TaskList, TheTabFollowsTheSmallestFinishedType) {
    TaskGetTaskListOk l = twoTasks();
    // Status 2 counts as finished. The finished story task has category 0, which opens tab 0; in
    // the next case the finished daily task has category 2, which opens tab 1.
    EXPECT_EQ(tabForFinishedType(finishedType(l)), 0);
    l.statuses = {1, 2};
    EXPECT_EQ(tabForFinishedType(finishedType(l)), 1);
    l.statuses = {1, 1};
    EXPECT_EQ(finishedType(l), kNoneFinished);
    // With nothing finished the list still opens on the first tab.
    EXPECT_EQ(tabForFinishedType(finishedType(l)), 0);
    l.categories = {5, 2};
    l.statuses = {2, 1};
    // The finished task now has category 5, which belongs to no tab. The answer is -1, so a caller
    // must be ready for a value that is not a tab index.
    EXPECT_EQ(tabForFinishedType(finishedType(l)), -1);
    EXPECT_TRUE(inTab(1, 0));
    EXPECT_FALSE(inTab(1, 2));
    // The 1 turns an accepted task into a new one but leaves a finished task as it is, so being
    // finished wins over being new.
    EXPECT_EQ(shownStatus(1, kAccepted), kNew);
    EXPECT_EQ(shownStatus(1, kFinished), kFinished);
}

} // namespace
