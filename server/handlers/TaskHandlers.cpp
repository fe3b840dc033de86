// Family 20: the novice tasks that steer the tutorials (list, steps, finishing), the task
// status of the system bar, and single tasks such as the bind-account task.
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"

namespace pq::server {
namespace {

using nlohmann::json;

/// The status a single task reports: offered, not yet done.
constexpr int32_t kTaskInProgress = 1;

TaskSendTask taskReply(const TaskData& task, const std::string& language) {
    TaskSendTask reply;
    reply.value1 = task.id;
    reply.value3 = task.name.in(language);
    reply.value4 = task.description.in(language);
    reply.goldReward = task.gold;
    reply.diamondReward = task.diamonds;
    reply.value9 = kTaskInProgress;
    reply.rewardItemCount = static_cast<int32_t>(task.items.size());
    for (const Reward& r : task.items) {
        reply.value13.push_back(r.itemId);
        reply.rewardNames.push_back(r.name.in(language));
        reply.rewardIcons.push_back(r.icon);
        reply.value16.push_back(r.count);
        reply.rewardCounts.push_back(r.count);
        reply.value18.push_back(false);
    }
    return reply;
}

} // namespace

void registerTaskHandlers(HandlerRegistry& registry) {
    registry.on<TaskTiroTask>([](Session& session, TaskTiroTask& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        TaskTiroTaskOk list = noviceTasks(*actor);
        session.reply(list);
    });

    // Sent straight on the connection, without waiting: stored, not answered.
    registry.on<TaskTiroStep>([](Session& session, TaskTiroStep& request) {
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            for (auto& row : actor["novice"])
                if (row.is_object() && row.value("task", 0) == request.taskId) {
                    row["step"] = request.step;
                    return true;
                }
            return false;
        });
    });

    // Finishing a novice task drops its row. The new-player tutorial's row ends the tutorial:
    // its rewards are added, announced by the attribute push, then listed (21/56).
    registry.on<TaskTiroFinish>([](Session& session, TaskTiroFinish& request) {
        bool tutorial = false;
        int levels = 0;
        json after;
        const GameData& data = session.data();
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            json& rows = actor["novice"];
            if (!rows.is_array()) return false;
            for (auto row = rows.begin(); row != rows.end(); ++row) {
                if (!row->is_object() || row->value("task", 0) != request.taskId) continue;
                tutorial = row->value("interface", 0) == kTutorialInterface;
                rows.erase(row);
                if (tutorial) {
                    actor["tutorialDone"] = true;
                    for (const Reward& reward : data.tutorialRewards)
                        levels += applyReward(actor, data, reward);
                }
                after = actor;
                return true;
            }
            return false;
        });
        if (!tutorial) return;
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        PlayerRewardPlayer rewards;
        for (const Reward& reward : data.tutorialRewards) {
            rewards.rewardNames.push_back(reward.name.in(session.language()));
            rewards.rewardCounts.push_back(reward.count);
            rewards.rewardIcons.push_back(reward.icon);
        }
        session.reply(rewards);
    });

    registry.on<TaskGetTaskStatus>([](Session& session, TaskGetTaskStatus&) {
        TaskGetTaskStatusOk status;
        session.reply(status);
    });

    registry.on<TaskGetTask>([](Session& session, TaskGetTask& request) {
        auto task = session.data().tasks.find(request.taskId);
        if (task == session.data().tasks.end())
            return session.refuse(request, ErrorCode::NotFound, "There is no such task.");
        TaskSendTask reply = taskReply(task->second, session.language());
        session.reply(reply);
    });
}

} // namespace pq::server
