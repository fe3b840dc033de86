#pragma once
/// The rules of the task screen that need no window: reading one task out of the list's
/// parallel columns, which tab a list opens on, which button a task shows, what its reward
/// request carries, and where a task's jump leads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TaskGetTaskListOk;
struct TaskGetReward;

namespace pq::tasks {

/// Task statuses of the list.
enum Status : int32_t { kNew = 0, kAccepted = 1, kFinished = 2, kTaken = 3 };
/// Task types: 0 and 1 story, 2 daily, 3 activity, 7 limited.
enum Type : int32_t { kStory = 0, kDaily = 2, kActivity = 3, kLimited = 7 };
/// What `finishedType` gives for a list without a finished task.
inline constexpr int kNoneFinished = 8;

struct RewardLine {
    int32_t itemId = 0;
    std::string name, icon;
    int32_t count = -1;
    int32_t alternative = -1;
    bool optional = false;
};

struct TargetLine {
    std::string text, progress;
};

/// One task of the list, every cell read with a check: a missing cell is empty or 0.
struct TaskView {
    int32_t code = 0, type = 0;
    std::string name, description;
    int32_t exp = 0, gold = 0, third = 0, status = 0;
    std::vector<TargetLine> targets;
    std::vector<RewardLine> rewards;
    int32_t unread = 0, taskId = 0;
    std::string jump;
    int32_t price = 0;
};

/// How many tasks the list really holds: its count, cut to the shortest task column.
int taskCount(const TaskGetTaskListOk& list);
TaskView taskAt(const TaskGetTaskListOk& list, int index);

/// The smallest type among the finished tasks, or `kNoneFinished`.
int finishedType(const TaskGetTaskListOk& list);
/// The tab (0 to 3) that a finished type opens; -1 for none.
int tabForFinishedType(int type);
/// The task types that tab tag shows: tag 0 takes types 0 and 1.
bool inTab(int type, int tabTag);
/// The badge a row shows: an unread new or accepted task shows as new.
int shownStatus(int unread, int status);

/// Whether the action button is the jump button rather than the reward button.
bool showsJump(int status, const std::string& jump, bool tutorial);

/// A jump button's pictures (under "gameResources/ui/task/"), and whether it can be pressed.
struct JumpButton {
    std::string normal, pressed, disabled;
    bool enabled = true;
};
/// The jump button of a task code and its parameter; none where the code wants a parameter
/// and has none.
std::optional<JumpButton> jumpButton(int code, const std::string& jump);

/// The reward request: the task's code and currencies, every fixed reward item, and the chosen
/// optional one when it is one of this task's.
TaskGetReward rewardRequest(const TaskView& task, int32_t chosenOptional);
/// A reward row's text: "name x n" with the alternative count, else the count; empty when both
/// are -1.
std::string rewardText(const RewardLine& line);

/// Where a jump leads.
enum class Jump {
    None,
    Mail,
    StrengthenHall,
    CommunityHall,
    Recharge,
    BossmapRoom,
    Growup,
    Shop,
    Exchange,
    Bag,
    Chat,
    Qualifying,
    Merge,
    Strengthen,
    Recast,
    Transfer,
    Lottery,
    SignIn,
    Room,
    Weibo,
};

/// What a task's jump does: whether it first closes the task screen, where it leads, and the
/// numbers it carries (a room's three settings, a boss map, a channel, a hall function).
struct JumpPlan {
    bool closeTasks = false;
    Jump to = Jump::None;
    int32_t number = 0;
    int32_t a = 0, b = 0, c = 0;
    /// A room creation without the loading notice.
    bool quiet = false;
};
JumpPlan planJump(int code, const std::string& jump);

/// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, int count);

/// The leading number of a text as the jump parameters write it; 0 when there is none.
int32_t leadingNumber(const std::string& text);

} // namespace pq::tasks
