/*
 * Locates a task's entries in the flattened list columns, and queries and updates the novice tasks
 * held as parallel columns. Tutorial methods turn an interface id into a row through rowOf;
 * reporting a step or a finish sends the message and then changes the local columns.
 */
#include "protocol/task/TaskMessages.h"

#include "protocol/Columns.h"
#include "protocol/MessageHooks.h"

#include <algorithm>

int TaskGetTaskListOk::onGetTargetNum(int index) const {
    // With targetCounts 2, 1, 3, index 2 gives 3, the start of the third task's targets.
    return pq::sumOfFirst(targetCounts, std::min(index, count));
}

int TaskGetTaskListOk::onGetitemCount(int index) const {
    return pq::sumOfFirst(rewardItemCounts, std::min(index, count));
}

int TaskTiroTaskOk::rowOf(int interfaceId) const {
    auto found = std::find(interfaceIds.begin(), interfaceIds.end(), interfaceId);
    return found == interfaceIds.end() ? -1 : static_cast<int>(found - interfaceIds.begin());
}

void TaskTiroTaskOk::removeRow(int row) {
    // Erasing the same index everywhere keeps the remaining rows aligned; a column too short to
    // hold the row is left alone.
    for (std::vector<int32_t>* column : {&taskIds, &levels, &interfaceIds, &steps})
        if (static_cast<size_t>(row) < column->size()) column->erase(column->begin() + row);
}

int TaskTiroTaskOk::getEnableTeach() const {
    return getEnableTeach(pq::messageHooks().loggedInPlayerLevel());
}

int TaskTiroTaskOk::getEnableTeach(int playerLevel) const {
    size_t rows = std::min(levels.size(), interfaceIds.size());
    // List order decides, not the closest level: levels 10, 5 give a level 12 player the first row
    // and a level 6 player the second.
    for (size_t r = 0; r < rows; ++r)
        if (levels[r] <= playerLevel) return interfaceIds[r];
    return kNoTeach;
}

bool TaskTiroTaskOk::getIsFinish(int interfaceId) const {
    // Finishing removes the row, so absence counts as finished, also while the list is still
    // empty.
    return rowOf(interfaceId) < 0;
}

int TaskTiroTaskOk::getTeachStep(int interfaceId) const {
    return pq::columnAt(steps, rowOf(interfaceId), 0);
}

void TaskTiroTaskOk::sendTeachStep(int interfaceId, int step) {
    int row = rowOf(interfaceId);
    if (row < 0) return;
    auto message = std::make_unique<TaskTiroStep>();
    message->taskId = pq::columnAt(taskIds, row, 0);
    message->step = step;
    pq::messageHooks().send(std::move(message));
    // The steps column may be shorter than interfaceIds, so it grows with zeros before the write.
    if (static_cast<size_t>(row) >= steps.size()) steps.resize(static_cast<size_t>(row) + 1, 0);
    steps[static_cast<size_t>(row)] = step;
}

void TaskTiroTaskOk::sendFinish(int interfaceId) {
    int row = rowOf(interfaceId);
    if (row < 0) return;
    auto message = std::make_unique<TaskTiroFinish>();
    // The id must be read before removeRow erases it.
    message->taskId = pq::columnAt(taskIds, row, 0);
    pq::messageHooks().send(std::move(message));
    removeRow(row);
}

void TaskTiroTaskOk::finish(int interfaceId) {
    int row = rowOf(interfaceId);
    if (row >= 0) removeRow(row);
}
