#include "MessageTestSupport.h"

#include "protocol/task/TaskMessages.h"

namespace {

using namespace pqtest;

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
    const Bytes wire = {0,   20, 10, 0, 0, 0, 52,  4,            // head, 4 values
                        132, 0,  2,  0, 0, 0, 101, 0, 0, 0, 102, // task ids
                        132, 0,  2,  0, 0, 0, 10,  0, 0, 0, 3,   // levels
                        132, 0,  2,  0, 0, 0, 7,   0, 0, 0, 8,   // interface ids
                        132, 0,  2,  0, 0, 0, 0,   0, 0, 0, 2};  // steps
    auto tiro = decode<TaskTiroTaskOk>(wire);
    ASSERT_TRUE(tiro);
    EXPECT_EQ(tiro->taskIds, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(tiro->getInterfaceID(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(tiro->getTeachStep(8), 2);
}

TaskTiroTaskOk tiroList() {
    TaskTiroTaskOk t;
    t.taskIds = {101, 102, 103};
    t.levels = {10, 3, 1};
    t.interfaceIds = {7, 8, 9};
    t.steps = {0, 2, 5};
    return t;
}

TEST(TaskMessages, EnableTeachTakesTheFirstRowOpenAtTheLevel) {
    RecordingHooks hooks;
    hooks.level = 5;
    TaskTiroTaskOk t = tiroList();
    EXPECT_EQ(t.getEnableTeach(), 8); // not 9, though that one is open too
    EXPECT_EQ(t.getEnableTeach(10), 7);
    EXPECT_EQ(t.getEnableTeach(0), TaskTiroTaskOk::kNoTeach);
    EXPECT_EQ(TaskTiroTaskOk().getEnableTeach(), -255);
    t.interfaceIds.resize(1); // levels without interface ids are no rows
    EXPECT_EQ(t.getEnableTeach(), TaskTiroTaskOk::kNoTeach);
}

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

    t.sendTeachStep(42, 1);
    EXPECT_EQ(hooks.sentMessages.size(), 1u);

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

    t.finish(9);
    EXPECT_EQ(hooks.sentMessages.size(), 2u);
    EXPECT_TRUE(t.getIsFinish(9));
    EXPECT_FALSE(t.getIsFinish(8));
    t.sendFinish(9);
    EXPECT_EQ(hooks.sentMessages.size(), 2u);
}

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
    list.count = 1;
    EXPECT_EQ(list.onGetTargetNum(3), 2);
    list.count = -4;
    EXPECT_EQ(list.onGetTargetNum(3), 0);
    list.count = 3;
    list.targetCounts = {INT32_MAX, INT32_MAX};
    EXPECT_EQ(list.onGetTargetNum(3), INT32_MAX);
}

TEST(TaskMessages, RequestsOnTheWire) {
    TaskTiroStep step;
    step.taskId = 0x0102;
    step.step = 3;
    EXPECT_EQ(sent(step), (Bytes{0, 20, 26, 0, 0, 0, 18, 2, 4, 0, 0, 1, 2, 4, 0, 0, 0, 3}));
    TaskStatusChanged changed;
    changed.status = 2;
    EXPECT_EQ(sent(changed), (Bytes{0, 20, 3, 0, 0, 0, 8, 0}));
}

} // namespace
