#pragma once
/// Messages of tasks and the rewards that hang on them: the task list with its targets and
/// reward items, collecting and finishing tasks, status changes, the novice tasks that drive the
/// feature tutorials, the daily rewards, the sign-in calendar and the bind-account task.
#include "protocol/Message.h"

/// Asks for the task list.
struct TaskGetTaskList : Message<TaskGetTaskList, Family::Task, 1> {};

/// The task list: one element per task (`count` tasks) in the task columns; the target and
/// reward-item columns are flattened, each task owning as many consecutive elements as its
/// `targetCounts` and `rewardItemCounts` elements say.
struct TaskGetTaskListOk : Message<TaskGetTaskListOk, Family::Task, 2> {
    /// Task status: in progress, and finished with its reward ready.
    static constexpr int32_t kStatusInProgress = 1;
    static constexpr int32_t kStatusFinished = 2;

    int32_t count = 0;
    std::vector<int32_t> taskIds;
    std::vector<int32_t> categories;
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<int32_t> expRewards;
    std::vector<int32_t> goldRewards;
    std::vector<int32_t> diamondRewards;
    std::vector<int32_t> statuses;
    std::vector<int32_t> targetCounts;
    std::vector<std::string> targetTexts;
    std::vector<std::string> targetProgress;
    std::vector<int32_t> rewardItemCounts;
    std::vector<int32_t> rewardIds;
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardAmounts;
    std::vector<int32_t> rewardCounts;
    std::vector<bool> rewardChoices;
    std::vector<int32_t> value20;
    std::vector<std::string> value21;
    std::vector<int32_t> examineFlags;
    std::vector<int32_t> actionIds;
    std::vector<std::string> jumpTargets;
    std::vector<int32_t> finishNowPrices;
    void receiveFields(auto& io) {
        io(count, taskIds, categories, names, descriptions, expRewards, goldRewards, diamondRewards,
           statuses, targetCounts, targetTexts, targetProgress, rewardItemCounts, rewardIds,
           rewardNames, rewardIcons, rewardAmounts, rewardCounts, rewardChoices, value20, value21,
           examineFlags, actionIds, jumpTargets, finishNowPrices);
    }
    void sendFields(auto&) {}

    /// Where task `index`'s first target is in the target columns: the targets of the tasks
    /// before it (at most `count` of them).
    int onGetTargetNum(int index) const;
    /// The same for its first reward item in the reward-item columns.
    int onGetitemCount(int index) const;
};

/// A task's status changed; status 2 makes the system bar ask for the task status again. Its
/// `status` field is not the head's status.
struct TaskStatusChanged : Message<TaskStatusChanged, Family::Task, 3> {
    int32_t value1 = 0;
    int32_t status = 0;
    void receiveFields(auto& io) { io(value1, status); }
    void sendFields(auto&) {}
};

/// Collects a task's reward: the task's id and rewards, and the columns of its reward items that
/// are not optional, then of the one optional reward chosen.
struct TaskGetReward : Message<TaskGetReward, Family::Task, 4> {
    int32_t taskId = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t diamonds = 0;
    std::vector<int32_t> rewardIds;
    std::vector<int32_t> rewardValues1;
    std::vector<int32_t> rewardValues2;
    void sendFields(auto& io) {
        io(taskId, exp, gold, diamonds, rewardIds, rewardValues1, rewardValues2);
    }
    void receiveFields(auto&) {}
};

/// The reward was collected.
struct TaskGetRewardOk : Message<TaskGetRewardOk, Family::Task, 5> {};

/// Asks whether there is task news, for the system bar.
struct TaskGetTaskStatus : Message<TaskGetTaskStatus, Family::Task, 7> {};

/// Whether there is task news, and how many tasks are finished.
struct TaskGetTaskStatusOk : Message<TaskGetTaskStatusOk, Family::Task, 8> {
    bool hasNews = false;
    int32_t finishedCount = 0;
    void receiveFields(auto& io) { io(hasNews, finishedCount); }
    void sendFields(auto&) {}
};

/// Asks for the novice tasks.
struct TaskTiroTask : Message<TaskTiroTask, Family::Task, 9> {};

/// The novice tasks, one element per task: its id, the level from which it is offered, the
/// interface whose tutorial it is, and the step reached. Rows are found by interface id (the
/// first match counts); the account keeps this list and the tutorials query and update it.
struct TaskTiroTaskOk : Message<TaskTiroTaskOk, Family::Task, 10> {
    /// What `getEnableTeach` gives when no tutorial is open to the player.
    static constexpr int32_t kNoTeach = -255;

    std::vector<int32_t> taskIds;
    std::vector<int32_t> levels;
    std::vector<int32_t> interfaceIds;
    std::vector<int32_t> steps;
    void receiveFields(auto& io) { io(taskIds, levels, interfaceIds, steps); }
    void sendFields(auto&) {}

    const std::vector<int32_t>& getInterfaceID() const { return interfaceIds; }
    void setInterfaceID(std::vector<int32_t> column) { interfaceIds = std::move(column); }
    /// The interface id of the first row offered at the logged-in player's level or below;
    /// `kNoTeach` when there is none.
    int getEnableTeach() const;
    int getEnableTeach(int playerLevel) const;
    /// Whether no row has that interface id.
    bool getIsFinish(int interfaceId) const;
    /// The step of that row; 0 without one.
    int getTeachStep(int interfaceId) const;
    /// Sends the step reached for that row's task on the game connection, then stores it;
    /// nothing without such a row.
    void sendTeachStep(int interfaceId, int step);
    /// Sends that row's task as finished on the game connection and removes the row; nothing
    /// without such a row.
    void sendFinish(int interfaceId);
    /// Removes that row without sending anything.
    void finish(int interfaceId);

private:
    int rowOf(int interfaceId) const;
    void removeRow(int row);
};

/// A novice task is finished.
struct TaskTiroFinish : Message<TaskTiroFinish, Family::Task, 11> {
    int32_t taskId = 0;
    void sendFields(auto& io) { io(taskId); }
    void receiveFields(auto&) {}
};

/// Selecting a task that is examined on selection: its action id.
struct TaskExamineTask : Message<TaskExamineTask, Family::Task, 13> {
    int32_t taskId = 0;
    void sendFields(auto& io) { io(taskId); }
    void receiveFields(auto&) {}
};

/// Asks for the daily rewards.
struct TaskGetEverydayRewardList : Message<TaskGetEverydayRewardList, Family::Task, 14> {};

/// The daily rewards of five gift boxes: one row per day (as many as `value1` has), the current
/// day's flag, whether today's reward was taken, and each day's items flattened after those of
/// the days before it.
struct TaskSendEverydayRewardList : Message<TaskSendEverydayRewardList, Family::Task, 15> {
    std::vector<std::string> value1;
    std::vector<std::string> dayNumbers;
    std::vector<bool> currentFlags;
    bool received = false;
    std::vector<int32_t> dayItemCounts;
    std::vector<std::string> itemCounts;
    std::vector<std::string> itemIcons;
    std::vector<std::string> itemNames;
    int32_t value9 = 0;
    void fields(auto& io) {
        io(value1, dayNumbers, currentFlags, received, dayItemCounts, itemCounts, itemIcons,
           itemNames, value9);
    }
};

/// Takes the daily reward named by the text that the daily-reward screen holds.
struct TaskReceivedReward : Message<TaskReceivedReward, Family::Task, 16> {
    std::string rewardKey;
    void fields(auto& io) { io(rewardKey); }
};

/// The daily reward was taken.
struct TaskReceivedRewardOk : Message<TaskReceivedRewardOk, Family::Task, 17> {};

/// Asks for the sign-in calendar.
struct TaskGetSignInList : Message<TaskGetSignInList, Family::Task, 18> {};

/// The sign-in calendar: a day number and a mark per cell, the continuous and accumulated
/// counts with their targets and reward lists, whether today is signed, the two reward-ready
/// flags and two texts.
struct TaskSendSignInList : Message<TaskSendSignInList, Family::Task, 19> {
    std::vector<int32_t> calendarDays;
    std::vector<int32_t> value2;
    std::vector<bool> markedDays;
    int32_t accumulatedDays = 0;
    int32_t continuousDays = 0;
    int32_t accumulatedTarget = 0;
    std::vector<std::string> accumulatedRewardNames;
    std::vector<std::string> accumulatedRewardIcons;
    std::vector<int32_t> accumulatedRewardCounts;
    int32_t continuousTarget = 0;
    std::vector<std::string> continuousRewardNames;
    std::vector<std::string> continuousRewardIcons;
    std::vector<int32_t> continuousRewardCounts;
    bool signedToday = false;
    std::vector<bool> rewardReady;
    std::string detail;
    std::string note;
    void fields(auto& io) {
        io(calendarDays, value2, markedDays, accumulatedDays, continuousDays, accumulatedTarget,
           accumulatedRewardNames, accumulatedRewardIcons, accumulatedRewardCounts,
           continuousTarget, continuousRewardNames, continuousRewardIcons, continuousRewardCounts,
           signedToday, rewardReady, detail, note);
    }
};

/// A Weibo share succeeded.
struct TaskSendWeibo : Message<TaskSendWeibo, Family::Task, 20> {};

/// Takes sign-in rewards: 1 the first, 2 the second, 3 both, 0 none.
struct TaskAttendanceGetReward : Message<TaskAttendanceGetReward, Family::Task, 21> {
    int32_t rewardMask = 0;
    void fields(auto& io) { io(rewardMask); }
};

/// The sign-in rewards received: name, icon and count of each.
struct TaskAttendanceGetRewardOk : Message<TaskAttendanceGetRewardOk, Family::Task, 22> {
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardCounts;
    int32_t value4 = 0;
    void fields(auto& io) { io(rewardNames, rewardIcons, rewardCounts, value4); }
};

/// Signs in for today.
struct TaskSign : Message<TaskSign, Family::Task, 23> {};

/// Asks for one task (the bind-account tip asks for task 70).
struct TaskGetTask : Message<TaskGetTask, Family::Task, 24> {
    int32_t taskId = 0;
    void sendFields(auto& io) { io(taskId); }
    void receiveFields(auto&) {}
};

/// One task, laid out like a row of the task list without its last two columns.
struct TaskSendTask : Message<TaskSendTask, Family::Task, 25> {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string value3;
    std::string value4;
    int32_t value5 = 0;
    int32_t goldReward = 0;
    int32_t diamondReward = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    std::vector<std::string> value10;
    std::vector<std::string> value11;
    int32_t rewardItemCount = 0;
    std::vector<int32_t> value13;
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> value16;
    std::vector<int32_t> rewardCounts;
    std::vector<bool> value18;
    int32_t value19 = 0;
    std::string value20;
    int32_t value21 = 0;
    int32_t value22 = 0;
    void receiveFields(auto& io) {
        io(value1, value2, value3, value4, value5, goldReward, diamondReward, value8, value9,
           value10, value11, rewardItemCount, value13, rewardNames, rewardIcons, value16,
           rewardCounts, value18, value19, value20, value21, value22);
    }
    void sendFields(auto&) {}
};

/// The tutorial step reached in a novice task.
struct TaskTiroStep : Message<TaskTiroStep, Family::Task, 26> {
    int32_t taskId = 0;
    int32_t step = 0;
    void sendFields(auto& io) { io(taskId, step); }
    void receiveFields(auto&) {}
};

/// Asks for the daily-reward notice.
struct TaskGetSignIfo : Message<TaskGetSignIfo, Family::Task, 27> {};

/// The daily-reward notice: one line per entry (its kind and days), each with its goods taken in
/// turn from the goods columns.
struct TaskSendSignifo : Message<TaskSendSignifo, Family::Task, 28> {
    std::vector<int32_t> kinds;
    std::vector<int32_t> days;
    std::vector<std::string> goodsNames;
    std::vector<std::string> goodsIcons;
    std::vector<std::string> goodsCounts;
    std::vector<int32_t> goodsPerEntry;
    void receiveFields(auto& io) {
        io(kinds, days, goodsNames, goodsIcons, goodsCounts, goodsPerEntry);
    }
    void sendFields(auto&) {}
};

/// Finishes a task at once for diamonds: its action id.
struct TaskDiamondCompletion : Message<TaskDiamondCompletion, Family::Task, 29> {
    int32_t taskId = 0;
    void sendFields(auto& io) { io(taskId); }
    void receiveFields(auto&) {}
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Task> {
    using type =
        pq::MessageList<TaskGetTaskList, TaskGetTaskListOk, TaskStatusChanged, TaskGetReward,
                        TaskGetRewardOk, TaskGetTaskStatus, TaskGetTaskStatusOk, TaskTiroTask,
                        TaskTiroTaskOk, TaskTiroFinish, TaskExamineTask, TaskGetEverydayRewardList,
                        TaskSendEverydayRewardList, TaskReceivedReward, TaskReceivedRewardOk,
                        TaskGetSignInList, TaskSendSignInList, TaskSendWeibo,
                        TaskAttendanceGetReward, TaskAttendanceGetRewardOk, TaskSign, TaskSendTask,
                        TaskTiroStep, TaskGetSignIfo, TaskSendSignifo, TaskDiamondCompletion>;
};
