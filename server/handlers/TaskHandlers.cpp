// Family 20: the novice tasks that steer the tutorials (list, steps, finishing), the task
// status of the system bar, and single tasks such as the bind-account task.
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"
#include "server/TaskProgress.h"

namespace pq::server {
namespace {

using nlohmann::json;

/// The status a single task reports: offered, not yet done.
constexpr int32_t kTaskInProgress = 1;

// Serves two separate sets of tasks: the novice rows kept in the actor's "novice" array, and the
// listed tasks from the game data, whose progress lives in the actor's "taskState" object under
// the task id. A listed task's status is raised to finished by the diamond completion here, and
// taking the reward moves it from finished to taken. Handlers that pay or charge change the record
// inside one updateActor callback, copy it to `after`, and send attributes, level-ups and the new
// list from the saved result. The single-task request reads game data alone and builds its answer
// with taskReply.
TaskSendTask taskReply(const TaskData& task, const std::string& language) {
    TaskSendTask reply;
    reply.value1 = task.id;
    reply.value3 = task.name.in(language);
    reply.value4 = task.description.in(language);
    reply.goldReward = task.gold;
    reply.diamondReward = task.diamonds;
    reply.value9 = kTaskInProgress;
    reply.rewardItemCount = static_cast<int32_t>(task.items.size());
    // Each reward adds one entry to every list in this loop, so the same index means the same
    // reward in all of them.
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

// The order of the numbers matters: the list treats a status of kListFinished or more as having no
// progress left to show.
constexpr int32_t kListAccepted = 1, kListFinished = 2, kListTaken = 3;
constexpr int32_t kDailyType = 2;

/// The actor's record of a listed task: its status and whether the player has looked at it.
json& taskState(json& actor, const ListedTask& task) {
    // Returns a reference into the actor, so writing to it changes the record. The access also
    // creates what is missing, which is why read-only callers pass a copy.
    json& all = actor["taskState"];
    if (!all.is_object()) all = json::object();
    json& state = all[std::to_string(task.id)];
    // The first access copies the starting status from the task data. From then on the stored
    // status counts, even if the task data changes.
    if (!state.is_object()) state = {{"status", task.status}, {"seen", false}};
    return state;
}

int32_t statusOf(const json& actor, const ListedTask& task) {
    // taskState may insert rows, so it works on a copy and the caller's actor stays as it is.
    json copy = actor;
    return taskState(copy, task).value("status", task.status);
}

void addReward(TaskGetTaskListOk& list, const Reward& r, bool optional, const std::string& lang) {
    list.rewardIds.push_back(r.itemId);
    list.rewardNames.push_back(r.name.in(lang));
    list.rewardIcons.push_back(r.icon);
    list.rewardAmounts.push_back(r.count);
    // The amount travels in `rewardAmounts`; this list gets -1 for every reward.
    list.rewardCounts.push_back(-1);
    list.rewardChoices.push_back(optional);
}

// Packs all tasks into flat parallel lists. Targets and rewards of all tasks follow one another,
// and the counts per task tell where each one's part ends. If the first task has two targets, one
// fixed item and two options, its counts are 2 and 3, and the second task's targets begin at index
// 2 and its rewards at index 3.
TaskGetTaskListOk taskList(const json& actor, const GameData& data, const std::string& lang) {
    TaskGetTaskListOk list;
    // One copy serves the whole loop, since taskState adds rows for tasks the actor has no record
    // of.
    json copy = actor;
    for (const ListedTask& task : data.taskList) {
        const json& state = taskState(copy, task);
        const int32_t status = state.value("status", task.status);
        // The code goes out as the task id, while the numeric id goes out in `actionIds`. Taking a
        // reward looks the task up by code; examining it and finishing it with diamonds look it up
        // by id.
        list.taskIds.push_back(task.code);
        list.categories.push_back(task.type);
        list.names.push_back(task.name.in(lang));
        list.descriptions.push_back(task.description.in(lang));
        list.expRewards.push_back(task.exp);
        list.goldRewards.push_back(task.gold);
        list.diamondRewards.push_back(task.diamonds);
        list.statuses.push_back(status);
        list.targetCounts.push_back(static_cast<int32_t>(task.targets.size()));
        for (const LocalizedText& target : task.targets) {
            list.targetTexts.push_back(target.in(lang));
            // A finished or taken task still adds an empty string, which keeps this list in step
            // with the target texts.
            list.targetProgress.push_back(status >= kListFinished ? "" : progressText(copy, task));
        }
        list.rewardItemCounts.push_back(
            static_cast<int32_t>(task.items.size() + task.options.size()));
        // Fixed items come before the optional ones, and the count above covers both.
        for (const Reward& r : task.items)
            addReward(list, r, false, lang);
        for (const Reward& r : task.options)
            addReward(list, r, true, lang);
        list.value20.push_back(0);
        list.value21.push_back("");
        // The flag is the reverse of "seen": it is 1 until the player has looked at the task.
        list.examineFlags.push_back(state.value("seen", false) ? 0 : 1);
        list.actionIds.push_back(task.id);
        list.jumpTargets.push_back(task.jump);
        list.finishNowPrices.push_back(task.price);
    }
    list.count = static_cast<int32_t>(data.taskList.size());
    return list;
}

void pushTaskList(Session& session) {
    // Reads the store again, so it must be called after the update whose result it is to show.
    // Without an actor it sends nothing.
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return;
    TaskGetTaskListOk list = taskList(*actor, session.data(), session.language());
    session.reply(list);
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
            // A missing "novice" entry becomes null, the loop then has nothing to visit, and the
            // callback returns false.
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
        // Stays false for an unknown task as well as for any other novice task; in both cases
        // nothing is sent.
        bool tutorial = false;
        int levels = 0;
        json after;
        const GameData& data = session.data();
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            json& rows = actor["novice"];
            if (!rows.is_array()) return false;
            for (auto row = rows.begin(); row != rows.end(); ++row) {
                if (!row->is_object() || row->value("task", 0) != request.taskId) continue;
                // Read before the erase, because erasing invalidates `row`. The callback then
                // returns without advancing the iterator.
                tutorial = row->value("interface", 0) == kTutorialInterface;
                // Dropping the row in the same update as the rewards means a repeated request
                // finds no row and pays nothing more.
                rows.erase(row);
                if (tutorial) {
                    actor["tutorialDone"] = true;
                    for (const Reward& reward : data.tutorialRewards)
                        levels += applyReward(actor, data, reward);
                }
                // Copied after the rewards, so the attributes sent below include them.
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
        // Without an actor the count stays 0 and the status is still answered.
        if (std::optional<json> actor = readActor(session.store(), session.actorName()))
            for (const ListedTask& task : session.data().taskList)
                if (statusOf(*actor, task) == kListFinished) ++status.finishedCount;
        status.hasNews = status.finishedCount > 0;
        session.reply(status);
    });

    registry.on<TaskGetTaskList>([](Session& session, TaskGetTaskList& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        TaskGetTaskListOk list = taskList(*actor, session.data(), session.language());
        session.reply(list);
    });

    // Looking at a task is stored, not answered.
    registry.on<TaskExamineTask>([](Session& session, TaskExamineTask& request) {
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            for (const ListedTask& task : session.data().taskList)
                if (task.id == request.taskId) {
                    // taskState creates the record if this is the first contact with the task, so
                    // its starting status is stored along with the flag.
                    taskState(actor, task)["seen"] = true;
                    return true;
                }
            return false;
        });
    });

    // The request names the task by its code and lists what the client believes it gives:
    // only the code and the chosen optional item are taken from it. What is paid is what the
    // task gives.
    registry.on<TaskGetReward>([](Session& session, TaskGetReward& request) {
        const GameData& data = session.data();
        const char* refusal = "This task has no reward waiting.";
        int levels = 0;
        json after;
        const bool paid = updateActor(session.store(), session.actorName(), [&](json& actor) {
            for (const ListedTask& task : data.taskList) {
                if (task.code != request.taskId) continue;
                json& state = taskState(actor, task);
                // Goes on searching instead of giving up, so another task with the same code can
                // still match. If none is finished, the default refusal text stands.
                if (state.value("status", task.status) != kListFinished) continue;
                const Reward* chosen = nullptr;
                // The task's own order decides, not the request's: with options 11 and 12 and a
                // request listing 12, then 11, option 11 is chosen. Ids that are not among the
                // options are ignored.
                for (const Reward& option : task.options)
                    for (int32_t id : request.rewardIds)
                        if (!chosen && id == option.itemId) chosen = &option;
                if (!task.options.empty() && !chosen) {
                    refusal = "Choose one of the rewards first.";
                    return false;
                }
                // Marked as taken in the same update that pays, so a second request no longer
                // finds a finished task.
                state["status"] = kListTaken;
                // Experience and items can each raise the level; the sum is announced once at the
                // end.
                levels += grantExp(actor, data, task.exp);
                addValue(actor, "gold", task.gold);
                addValue(actor, "ticket", task.diamonds);
                for (const Reward& item : task.items)
                    levels += applyReward(actor, data, item);
                if (chosen) levels += applyReward(actor, data, *chosen);
                after = actor;
                return true;
            }
            return false;
        });
        // This also covers a session without an actor, where the callback never replaced the
        // default text.
        if (!paid) return session.refuse(request, ErrorCode::Refused, refusal);
        TaskGetRewardOk ok;
        session.reply(ok);
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        pushTaskList(session);
    });

    // Finishing a daily task at once costs its price in diamonds; the list comes back.
    registry.on<TaskDiamondCompletion>([](Session& session, TaskDiamondCompletion& request) {
        const char* refusal = "This task cannot be finished now.";
        json after;
        const bool done = updateActor(session.store(), session.actorName(), [&](json& actor) {
            for (const ListedTask& task : session.data().taskList) {
                if (task.id != request.taskId) continue;
                json& state = taskState(actor, task);
                // Only a daily task that is accepted and not yet finished qualifies, so a finished
                // or taken one cannot be charged again.
                if (task.type != kDailyType || state.value("status", task.status) != kListAccepted)
                    return false;
                if (actor.value("ticket", 0) < task.price) {
                    refusal = "Not enough diamonds.";
                    return false;
                }
                addValue(actor, "ticket", -int64_t(task.price));
                // Diamonds buy only the finished state. The reward still has to be collected
                // through TaskGetReward.
                state["status"] = kListFinished;
                after = actor;
                return true;
            }
            return false;
        });
        if (!done) return session.refuse(request, ErrorCode::Refused, refusal);
        replyAttributes(session, after);
        pushTaskList(session);
    });

    registry.on<TaskGetTask>([](Session& session, TaskGetTask& request) {
        // Looks in the `tasks` table, not in `taskList`. No actor is read, so apart from the
        // language every player gets the same answer.
        auto task = session.data().tasks.find(request.taskId);
        if (task == session.data().tasks.end())
            return session.refuse(request, ErrorCode::NotFound, "There is no such task.");
        TaskSendTask reply = taskReply(task->second, session.language());
        session.reply(reply);
    });
}

} // namespace pq::server
