/*
 * Checks the task messages at three levels: the field types of each message pair, the values of
 * selected replies and requests on the wire, and the helper methods that work on decoded lists.
 * The novice task helpers treat parallel columns as rows looked up by interface id; they change
 * the local list and send messages, which RecordingHooks captures along with supplying the
 * player's level. The task list helpers turn per-task counts into offsets within flattened
 * columns. Several cases use columns of unequal length, because the columns arrive separately and
 * nothing makes them match.
 */
#include "MessageTestSupport.h"

#include "protocol/task/TaskMessages.h"

namespace {

using namespace pqtest;

// After the pair come the types read on decoding, then the types written on sending, one letter
// per field in wire order: i for an int, s for a string, b for a boolean, and the capital for an
// array of that type. The order matters, since the wire carries no field names. Pair 3 reads two
// ints but writes none, while pair 15 has the same fields both ways.
TEST(TaskMessages, FieldsInEachDirection) {
    expectShapes({
        byPair(20, 1, "", ""),
        byPair(20, 2, "iIISSIIIIISSIISSIIBISIISI", ""),
        byPair(20, 3, "ii", ""),
        byPair(20, 4, "", "iiiiIII"),
        byPair(20, 5, "", ""),
        byPair(20, 7, "", ""),
        byPair(20, 8, "bi", ""),
        byPair(20, 9, "", ""),
        byPair(20, 10, "IIII", ""),
        byPair(20, 11, "", "i"),
        byPair(20, 13, "", "i"),
        byPair(20, 14, "", ""),
        byPair(20, 15, "SSBbISSSi", "SSBbISSSi"),
        byPair(20, 16, "s", "s"),
        byPair(20, 17, "", ""),
        byPair(20, 18, "", ""),
        byPair(20, 19, "IIBiiiSSIiSSIbBss", "IIBiiiSSIiSSIbBss"),
        byPair(20, 20, "", ""),
        byPair(20, 21, "i", "i"),
        byPair(20, 22, "SSIi", "SSIi"),
        byPair(20, 23, "", ""),
        ofClass<TaskGetTask>(20, 24, "", "i"),
        byPair(20, 25, "iissiiiiiSSiISSIIBisii", ""),
        byPair(20, 26, "", "ii"),
        byPair(20, 27, "", ""),
        byPair(20, 28, "IISSSI", ""),
        byPair(20, 29, "", "i"),
    });
}

TEST(TaskMessages, NoviceTasksDecodeFromTheWire) {
    // An int array is the tag 132, a two-byte element count and four bytes per element, high byte
    // first. Each column here takes 3 + 8 = 11 bytes, so the length is 8 + 4 x 11 = 52.
    const Bytes wire = {0,   20, 10, 0, 0, 0, 52,  4,            // head, 4 values
                        132, 0,  2,  0, 0, 0, 101, 0, 0, 0, 102, // task ids
                        132, 0,  2,  0, 0, 0, 10,  0, 0, 0, 3,   // levels
                        132, 0,  2,  0, 0, 0, 7,   0, 0, 0, 8,   // interface ids
                        132, 0,  2,  0, 0, 0, 0,   0, 0, 0, 2};  // steps
    auto tiro = decode<TaskTiroTaskOk>(wire);
    ASSERT_TRUE(tiro);
    EXPECT_EQ(tiro->taskIds, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(tiro->getInterfaceID(), (std::vector<int32_t>{7, 8}));
    // The argument is an interface id, not a row: 8 is found in the second row, whose step is 2.
    EXPECT_EQ(tiro->getTeachStep(8), 2);
}

// Two tasks, the first with two targets and one reward item, the second with none and two;
// every column told apart by its values, in the order of the table.
TEST(TaskMessages, TaskListFromTheWire) {
    Wire w;
    w.i32(2).ints({70, 71}).ints({0, 1}).strs({"n0", "n1"}).strs({"d0", "d1"});
    // The last column holds the target counts. They split the target texts that follow: the first
    // task owns both texts and the second owns none.
    w.ints({10, 11}).ints({20, 21}).ints({30, 31}).ints({1, 2}).ints({2, 0});
    w.strs({"t0", "t1"}).strs({"p0", "p1"}).ints({1, 2});
    // Reward columns are flattened over all tasks, so they have three entries for two tasks. With
    // the reward item counts 1 and 2, item 500 belongs to the first task and items 501 and 502 to
    // the second.
    w.ints({500, 501, 502}).strs({"r0", "r1", "r2"}).strs({"c0", "c1", "c2"});
    // The -1 stands in a different row of each int column, so swapping amounts and counts would
    // fail the checks.
    w.ints({-1, 7, 8}).ints({3, -1, 4}).bools({false, true, true});
    w.ints({40, 41}).strs({"v0", "v1"}).ints({1, 0}).ints({80, 81}).strs({"j0", "j1"});
    w.ints({90, 91});
    auto list = decode<TaskGetTaskListOk>(w.message(20, 2));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(list->taskIds, (std::vector<int32_t>{70, 71}));
    EXPECT_EQ(list->categories, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(list->names, (std::vector<std::string>{"n0", "n1"}));
    EXPECT_EQ(list->descriptions, (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(list->expRewards, (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(list->goldRewards, (std::vector<int32_t>{20, 21}));
    EXPECT_EQ(list->diamondRewards, (std::vector<int32_t>{30, 31}));
    EXPECT_EQ(list->statuses, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list->targetCounts, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(list->targetTexts, (std::vector<std::string>{"t0", "t1"}));
    EXPECT_EQ(list->targetProgress, (std::vector<std::string>{"p0", "p1"}));
    EXPECT_EQ(list->rewardItemCounts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list->rewardIds, (std::vector<int32_t>{500, 501, 502}));
    EXPECT_EQ(list->rewardNames, (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_EQ(list->rewardIcons, (std::vector<std::string>{"c0", "c1", "c2"}));
    EXPECT_EQ(list->rewardAmounts, (std::vector<int32_t>{-1, 7, 8}));
    EXPECT_EQ(list->rewardCounts, (std::vector<int32_t>{3, -1, 4}));
    EXPECT_EQ(list->rewardChoices, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(list->value20, (std::vector<int32_t>{40, 41}));
    EXPECT_EQ(list->value21, (std::vector<std::string>{"v0", "v1"}));
    EXPECT_EQ(list->examineFlags, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(list->actionIds, (std::vector<int32_t>{80, 81}));
    EXPECT_EQ(list->jumpTargets, (std::vector<std::string>{"j0", "j1"}));
    EXPECT_EQ(list->finishNowPrices, (std::vector<int32_t>{90, 91}));
    // Both helpers give the offset of a task's first entry in the flattened columns: the second
    // task starts after 2 targets and 1 reward item.
    EXPECT_EQ(list->onGetTargetNum(1), 2);
    EXPECT_EQ(list->onGetitemCount(1), 1);
}

// The daily gifts carry each item's count, then its icon, then its name.
TEST(TaskMessages, DailyGiftsFromTheWire) {
    Wire w;
    // The closing int array gives the items per day, 1 and 2. The three item columns that follow
    // are flattened by it: Gold is the first day's, Gem and Pet the second's.
    w.strs({"a", "b"}).strs({"1", "2"}).bools({false, true}).boolean(true).ints({1, 2});
    w.strs({"x1", "x2", "x3"}).strs({"i1.png", "i2.png", "i3.png"});
    w.strs({"Gold", "Gem", "Pet"}).i32(9);
    auto gifts = decode<TaskSendEverydayRewardList>(w.message(20, 15));
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->value1, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gifts->dayNumbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(gifts->currentFlags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(gifts->received);
    EXPECT_EQ(gifts->dayItemCounts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(gifts->itemCounts, (std::vector<std::string>{"x1", "x2", "x3"}));
    EXPECT_EQ(gifts->itemIcons, (std::vector<std::string>{"i1.png", "i2.png", "i3.png"}));
    EXPECT_EQ(gifts->itemNames, (std::vector<std::string>{"Gold", "Gem", "Pet"}));
    EXPECT_EQ(gifts->value9, 9);
}

// Neighbouring columns of the same type hold different values, so a decoder that reads two of them
// in the wrong order fails here.
TEST(TaskMessages, SignInCalendarAndOneTaskFromTheWire) {
    Wire cal;
    cal.ints({0, 1, 2}).ints({5, 6, 7}).bools({false, true, false}).i32(11).i32(12).i32(13);
    cal.strs({"an"}).strs({"ai"}).ints({14}).i32(15).strs({"cn"}).strs({"ci"}).ints({16});
    cal.boolean(true).bools({true, false}).str("detail").str("note");
    auto signIn = decode<TaskSendSignInList>(cal.message(20, 19));
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->calendarDays, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(signIn->value2, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(signIn->markedDays, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(signIn->accumulatedDays, 11);
    EXPECT_EQ(signIn->continuousDays, 12);
    EXPECT_EQ(signIn->accumulatedTarget, 13);
    EXPECT_EQ(signIn->accumulatedRewardNames, (std::vector<std::string>{"an"}));
    EXPECT_EQ(signIn->accumulatedRewardIcons, (std::vector<std::string>{"ai"}));
    EXPECT_EQ(signIn->accumulatedRewardCounts, (std::vector<int32_t>{14}));
    EXPECT_EQ(signIn->continuousTarget, 15);
    EXPECT_EQ(signIn->continuousRewardNames, (std::vector<std::string>{"cn"}));
    EXPECT_EQ(signIn->continuousRewardIcons, (std::vector<std::string>{"ci"}));
    EXPECT_EQ(signIn->continuousRewardCounts, (std::vector<int32_t>{16}));
    EXPECT_TRUE(signIn->signedToday);
    EXPECT_EQ(signIn->rewardReady, (std::vector<bool>{true, false}));
    EXPECT_EQ(signIn->detail, "detail");
    EXPECT_EQ(signIn->note, "note");

    // The bind-account task: a task-list row without the count and the last two columns.
    Wire one;
    one.i32(70).i32(1).str("name").str("desc").i32(5).i32(600).i32(7).i32(8).i32(9);
    // Targets and reward items have separate lengths: one target, but two entries in each reward
    // column, as the count 2 says.
    one.strs({"t"}).strs({"p"}).i32(2).ints({13, 14}).strs({"Gem", "Pet"});
    one.strs({"g.png", "p.png"}).ints({16, 17}).ints({3, 4}).bools({false, false});
    // Most numbers in this row are the field's own position, so 19, 21 and 22 close the 22 fields
    // and a skipped field shows as an offset.
    one.i32(19).str("v20").i32(21).i32(22);
    auto task = decode<TaskSendTask>(one.message(20, 25));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->value1, 70);
    EXPECT_EQ(task->value3, "name");
    EXPECT_EQ(task->goldReward, 600);
    EXPECT_EQ(task->diamondReward, 7);
    EXPECT_EQ(task->value9, 9);
    EXPECT_EQ(task->rewardItemCount, 2);
    EXPECT_EQ(task->value13, (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(task->rewardNames, (std::vector<std::string>{"Gem", "Pet"}));
    EXPECT_EQ(task->rewardIcons, (std::vector<std::string>{"g.png", "p.png"}));
    EXPECT_EQ(task->value16, (std::vector<int32_t>{16, 17}));
    EXPECT_EQ(task->rewardCounts, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(task->value20, "v20");
    EXPECT_EQ(task->value22, 22);
}

// Builds three novice rows, each spread over four parallel columns; the second is task 102, level
// 3, interface 8, step 2. The levels fall from row to row, so for a high enough level several rows
// are open and the order of the search decides.
TaskTiroTaskOk tiroList() {
    TaskTiroTaskOk t;
    t.taskIds = {101, 102, 103};
    t.levels = {10, 3, 1};
    t.interfaceIds = {7, 8, 9};
    t.steps = {0, 2, 5};
    return t;
}

// A row is open when its level is not above the one asked for, and without an argument the
// player's level from the hooks is used. At level 5 the row for level 10 is skipped and the row
// for level 3 wins with interface 8. At 10 the first row already fits, as the bound is inclusive;
// at 0 none does.
TEST(TaskMessages, EnableTeachTakesTheFirstRowOpenAtTheLevel) {
    RecordingHooks hooks;
    hooks.level = 5;
    TaskTiroTaskOk t = tiroList();
    EXPECT_EQ(t.getEnableTeach(), 8); // not 9, though that one is open too
    EXPECT_EQ(t.getEnableTeach(10), 7);
    EXPECT_EQ(t.getEnableTeach(0), TaskTiroTaskOk::kNoTeach);
    EXPECT_EQ(TaskTiroTaskOk().getEnableTeach(), -255);
    // One interface id is left, in the row for level 10, which is closed at level 5. The rows for
    // levels 3 and 1 would be open but have no id to return, so the search must stop at the
    // shorter column.
    t.interfaceIds.resize(1); // levels without interface ids are no rows
    EXPECT_EQ(t.getEnableTeach(), TaskTiroTaskOk::kNoTeach);
}

// The helpers look the row up by interface id, send its task id and update the list at once,
// without waiting for a reply. The order of the calls matters, because each step works on the rows
// the previous one left.
TEST(TaskMessages, TeachStepsAndFinishingGoToTheConnection) {
    RecordingHooks hooks;
    TaskTiroTaskOk t = tiroList();

    t.sendTeachStep(8, 3);
    ASSERT_EQ(hooks.sentMessages.size(), 1u);
    auto* step = dynamic_cast<TaskTiroStep*>(hooks.sentMessages[0].get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->taskId, 102);
    EXPECT_EQ(step->step, 3);
    EXPECT_EQ(t.getTeachStep(8), 3);

    // An unknown interface id has no task id to send, so nothing goes out.
    t.sendTeachStep(42, 1);
    EXPECT_EQ(hooks.sentMessages.size(), 1u);

    // Finishing sends the task id and then removes the row from every column, which keeps the
    // remaining rows aligned: the step 3 stored above moves to the front with task 102. An id that
    // is absent from the list counts as finished and has step 0.
    t.sendFinish(7);
    ASSERT_EQ(hooks.sentMessages.size(), 2u);
    auto* done = dynamic_cast<TaskTiroFinish*>(hooks.sentMessages[1].get());
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->taskId, 101);
    EXPECT_TRUE(t.getIsFinish(7));
    EXPECT_EQ(t.getTeachStep(7), 0);
    EXPECT_EQ(t.taskIds, (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(t.levels, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(t.steps, (std::vector<int32_t>{3, 5}));

    // finish only removes the row and sends nothing. A later sendFinish for the same id finds no
    // row and stays silent too, so a task is not reported again once it is gone.
    t.finish(9);
    EXPECT_EQ(hooks.sentMessages.size(), 2u);
    EXPECT_TRUE(t.getIsFinish(9));
    EXPECT_FALSE(t.getIsFinish(8));
    t.sendFinish(9);
    EXPECT_EQ(hooks.sentMessages.size(), 2u);
}

// Only the interface ids are filled. A missing task id is sent as 0, and storing a step for the
// second row makes the step column long enough to hold it. Removing the first row must shift that
// grown column as well, or interface 8 would lose its step 4.
TEST(TaskMessages, NoviceHelpersSurviveShortColumns) {
    RecordingHooks hooks;
    TaskTiroTaskOk t;
    t.interfaceIds = {7, 8};
    t.sendTeachStep(8, 4);
    ASSERT_EQ(hooks.sentMessages.size(), 1u);
    EXPECT_EQ(dynamic_cast<TaskTiroStep&>(*hooks.sentMessages[0]).taskId, 0);
    EXPECT_EQ(t.getTeachStep(8), 4);
    t.sendFinish(7);
    EXPECT_EQ(t.interfaceIds, (std::vector<int32_t>{8}));
    EXPECT_EQ(t.getTeachStep(8), 4);
}

// The offset is the sum of the counts in the rows before the index, limited by both the index and
// the task count. For index 3 the targets give 2 + 0 + 3 = 5; the items give 1 + 4 = 5, the
// missing third entry adding nothing. A negative index gives 0, and an index of 100 stops at the
// last row.
TEST(TaskMessages, FirstTargetAndRewardOfATask) {
    TaskGetTaskListOk list;
    list.count = 3;
    list.targetCounts = {2, 0, 3};
    list.rewardItemCounts = {1, 4};
    struct Case {
        int index;
        int target;
        int item;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 2, 1}, {2, 2, 5}, {3, 5, 5}, {100, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.onGetTargetNum(c.index), c.target) << c.index;
        EXPECT_EQ(list.onGetitemCount(c.index), c.item) << c.index;
    }
    // The task count limits the sum even when the column is longer: only the first 2 is added. A
    // negative count leaves no rows.
    list.count = 1;
    EXPECT_EQ(list.onGetTargetNum(3), 2);
    list.count = -4;
    EXPECT_EQ(list.onGetTargetNum(3), 0);
    list.count = 3;
    // The sum of two such counts does not fit an int, so it stays at the maximum instead of
    // overflowing.
    list.targetCounts = {INT32_MAX, INT32_MAX};
    EXPECT_EQ(list.onGetTargetNum(3), INT32_MAX);
}

TEST(TaskMessages, RequestsOnTheWire) {
    TaskTiroStep step;
    // Two different low bytes show the byte order: 0x0102 goes out as 0, 0, 1, 2.
    step.taskId = 0x0102;
    step.step = 3;
    EXPECT_EQ(sent(step), (Bytes{0, 20, 26, 0, 0, 0, 18, 2, 4, 0, 0, 1, 2, 4, 0, 0, 0, 3}));
    TaskGetReward reward;
    reward.taskId = 70;
    reward.exp = 1;
    reward.gold = 2;
    reward.diamonds = 3;
    reward.rewardIds = {9};
    reward.rewardValues1 = {-1};
    reward.rewardValues2 = {4};
    // The length is 8 for the head, 4 x 5 for the ints and 3 x 7 for arrays of one element, 49 in
    // all. The -1 goes out as four bytes of 255.
    EXPECT_EQ(sent(reward), (Bytes{0,   20, 4, 0,   0,   0,   49,  7, // head, 7 values
                                   4,   0,  0, 0,   70,               // task id
                                   4,   0,  0, 0,   1,                // experience
                                   4,   0,  0, 0,   2,                // gold
                                   4,   0,  0, 0,   3,                // diamonds
                                   132, 0,  1, 0,   0,   0,   9,      // reward ids
                                   132, 0,  1, 255, 255, 255, 255,    // amounts
                                   132, 0,  1, 0,   0,   0,   4}));   // counts
    // The status is a field for reading only: setting it adds nothing to the sent message, which
    // is a bare head of 8 bytes with 0 values.
    TaskStatusChanged changed;
    changed.status = 2;
    EXPECT_EQ(sent(changed), (Bytes{0, 20, 3, 0, 0, 0, 8, 0}));
}

} // namespace
