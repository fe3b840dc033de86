#pragma once
/// Messages of tasks, daily rewards and sign-in.
#include "protocol/Message.h"

/// TaskGetTaskList 20/1, sent by client.
struct TaskGetTaskList : Message<TaskGetTaskList, Family::Task, 1> {};

/// TaskGetTaskListOk 20/2, sent by server.
struct TaskGetTaskListOk : Message<TaskGetTaskListOk, Family::Task, 2> {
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
    void fields(auto& io) {
        io(count, taskIds, categories, names, descriptions, expRewards, goldRewards, diamondRewards,
           statuses, targetCounts, targetTexts, targetProgress, rewardItemCounts, rewardIds,
           rewardNames, rewardIcons, rewardAmounts, rewardCounts, rewardChoices, value20, value21,
           examineFlags, actionIds, jumpTargets, finishNowPrices);
    }
};

/// TaskStatusChanged 20/3, sent by server.
struct TaskStatusChanged : Message<TaskStatusChanged, Family::Task, 3> {
    int32_t value1 = 0;
    int32_t status = 0;
    void fields(auto& io) { io(value1, status); }
};

/// TaskGetReward 20/4, sent by client.
struct TaskGetReward : Message<TaskGetReward, Family::Task, 4> {
    int32_t taskId = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t diamonds = 0;
    std::vector<int32_t> rewardIds;
    std::vector<int32_t> rewardValues1;
    std::vector<int32_t> rewardValues2;
    void fields(auto& io) {
        io(taskId, exp, gold, diamonds, rewardIds, rewardValues1, rewardValues2);
    }
};

/// TaskGetRewardOk 20/5, sent by server.
struct TaskGetRewardOk : Message<TaskGetRewardOk, Family::Task, 5> {};

/// TaskGetTaskStatus 20/7, sent by client.
struct TaskGetTaskStatus : Message<TaskGetTaskStatus, Family::Task, 7> {};

/// TaskGetTaskStatusOk 20/8, sent by server.
struct TaskGetTaskStatusOk : Message<TaskGetTaskStatusOk, Family::Task, 8> {
    bool hasNews = false;
    int32_t finishedCount = 0;
    void fields(auto& io) { io(hasNews, finishedCount); }
};

/// TaskTiroTask 20/9, sent by client.
struct TaskTiroTask : Message<TaskTiroTask, Family::Task, 9> {};

/// TaskTiroTaskOk 20/10, sent by server.
struct TaskTiroTaskOk : Message<TaskTiroTaskOk, Family::Task, 10> {
    std::vector<int32_t> taskIds;
    std::vector<int32_t> levels;
    std::vector<int32_t> interfaceIds;
    std::vector<int32_t> steps;
    void fields(auto& io) { io(taskIds, levels, interfaceIds, steps); }
};

/// TaskTiroFinish 20/11, sent by client.
struct TaskTiroFinish : Message<TaskTiroFinish, Family::Task, 11> {
    int32_t taskId = 0;
    void fields(auto& io) { io(taskId); }
};

/// TaskExamineTask 20/13, sent by client.
struct TaskExamineTask : Message<TaskExamineTask, Family::Task, 13> {
    int32_t taskId = 0;
    void fields(auto& io) { io(taskId); }
};

/// TaskGetEverydayRewardList 20/14, sent by client.
struct TaskGetEverydayRewardList : Message<TaskGetEverydayRewardList, Family::Task, 14> {};

/// TaskSendEverydayRewardList 20/15, sent by server.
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

/// TaskReceivedReward 20/16, sent by client.
struct TaskReceivedReward : Message<TaskReceivedReward, Family::Task, 16> {
    std::string rewardKey;
    void fields(auto& io) { io(rewardKey); }
};

/// TaskReceivedRewardOk 20/17, sent by server.
struct TaskReceivedRewardOk : Message<TaskReceivedRewardOk, Family::Task, 17> {};

/// TaskGetSignInList 20/18, sent by client.
struct TaskGetSignInList : Message<TaskGetSignInList, Family::Task, 18> {};

/// TaskSendSignInList 20/19, sent by server.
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

/// TaskSendWeibo 20/20, sent by client.
struct TaskSendWeibo : Message<TaskSendWeibo, Family::Task, 20> {};

/// TaskAttendanceGetReward 20/21, sent by client.
struct TaskAttendanceGetReward : Message<TaskAttendanceGetReward, Family::Task, 21> {
    int32_t rewardMask = 0;
    void fields(auto& io) { io(rewardMask); }
};

/// TaskAttendanceGetRewardOk 20/22, sent by server.
struct TaskAttendanceGetRewardOk : Message<TaskAttendanceGetRewardOk, Family::Task, 22> {
    std::vector<std::string> rewardNames;
    std::vector<std::string> rewardIcons;
    std::vector<int32_t> rewardCounts;
    int32_t value4 = 0;
    void fields(auto& io) { io(rewardNames, rewardIcons, rewardCounts, value4); }
};

/// TaskSign 20/23, sent by client.
struct TaskSign : Message<TaskSign, Family::Task, 23> {};

/// TaskGetTask 20/24, sent by client.
struct TaskGetTask : Message<TaskGetTask, Family::Task, 24> {
    int32_t taskId = 0;
    void fields(auto& io) { io(taskId); }
};

/// TaskSendTask 20/25, sent by server.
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
    void fields(auto& io) {
        io(value1, value2, value3, value4, value5, goldReward, diamondReward, value8, value9,
           value10, value11, rewardItemCount, value13, rewardNames, rewardIcons, value16,
           rewardCounts, value18, value19, value20, value21, value22);
    }
};

/// TaskTiroStep 20/26, sent by client.
struct TaskTiroStep : Message<TaskTiroStep, Family::Task, 26> {
    int32_t taskId = 0;
    int32_t step = 0;
    void fields(auto& io) { io(taskId, step); }
};

/// TaskGetSignIfo 20/27, sent by client.
struct TaskGetSignIfo : Message<TaskGetSignIfo, Family::Task, 27> {};

/// TaskSendSignifo 20/28, sent by server.
struct TaskSendSignifo : Message<TaskSendSignifo, Family::Task, 28> {
    std::vector<int32_t> kinds;
    std::vector<int32_t> days;
    std::vector<std::string> goodsNames;
    std::vector<std::string> goodsIcons;
    std::vector<std::string> goodsCounts;
    std::vector<int32_t> goodsPerEntry;
    void fields(auto& io) { io(kinds, days, goodsNames, goodsIcons, goodsCounts, goodsPerEntry); }
};

/// TaskDiamondCompletion 20/29, sent by client.
struct TaskDiamondCompletion : Message<TaskDiamondCompletion, Family::Task, 29> {
    int32_t taskId = 0;
    void fields(auto& io) { io(taskId); }
};
