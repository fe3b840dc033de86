/*
 * Turns the task list's parallel columns into single tasks and answers the screen's questions
 * about them with plain functions that keep no state. taskAt reads a row, and the other functions
 * work on its type, status, rewards, code or jump parameter. jumpButton and planJump branch
 * separately on the same task codes, one for the pictures and one for the destination, so a new
 * code has to be considered in both. Parameters are read leniently: bad or missing numbers become
 * 0 instead of failing.
 */
#include "economy/tasks/TaskRules.h"

#include "core/WUtil.h"
#include "protocol/Columns.h"
#include "protocol/task/TaskMessages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace pq::tasks {

namespace {

/// Where a task's entries start in a flattened column: the counts of the tasks before it,
/// a negative count taken as none.
int64_t firstOf(const std::vector<int32_t>& counts, int index) {
    // With counts {2, -1, 3}, index 2 starts at 2 and index 3 at 5. The sum is 64 bits wide so
    // that large counts cannot overflow it.
    int64_t first = 0;
    for (int k = 0; k < index && static_cast<size_t>(k) < counts.size(); ++k)
        first += std::max(counts[static_cast<size_t>(k)], 0);
    return first;
}

} // namespace

int taskCount(const TaskGetTaskListOk& l) {
    // These are the columns with one cell per task, which taskAt indexes without a further check;
    // another such column read there must join this list. The flattened target and reward columns
    // stay out because their lengths follow the counts.
    const std::array<size_t, 14> sizes{
        l.taskIds.size(),          l.categories.size(),     l.names.size(),
        l.descriptions.size(),     l.expRewards.size(),     l.goldRewards.size(),
        l.diamondRewards.size(),   l.statuses.size(),       l.targetCounts.size(),
        l.rewardItemCounts.size(), l.examineFlags.size(),   l.actionIds.size(),
        l.jumpTargets.size(),      l.finishNowPrices.size()};
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // A count of 5 with only 3 names gives 3.
    size_t rows = static_cast<size_t>(std::max(l.count, 0));
    for (size_t size : sizes)
        rows = std::min(rows, size);
    return static_cast<int>(rows);
}

TaskView taskAt(const TaskGetTaskListOk& l, int index) {
    TaskView t;
    // An index outside the list gives a default view, with code 0 and no targets or rewards.
    if (index < 0 || index >= taskCount(l)) return t;
    const size_t i = static_cast<size_t>(index);
    t.code = l.taskIds[i];
    t.type = l.categories[i];
    t.name = l.names[i];
    t.description = l.descriptions[i];
    t.exp = l.expRewards[i];
    t.gold = l.goldRewards[i];
    t.third = l.diamondRewards[i];
    t.status = l.statuses[i];
    t.unread = l.examineFlags[i];
    t.taskId = l.actionIds[i];
    t.jump = l.jumpTargets[i];
    t.price = l.finishNowPrices[i];
    // A count beyond what its flattened columns hold reads the missing cells as empty; a
    // negative count reads none.
    const int64_t firstTarget = firstOf(l.targetCounts, index);
    // At most 64 entries are read for a task, but firstOf adds the full counts: after a task that
    // claims 70 targets, the next one still starts 70 cells on.
    for (int k = 0; k < std::clamp(l.targetCounts[i], 0, 64); ++k)
        t.targets.push_back({columnAt(l.targetTexts, firstTarget + k),
                             columnAt(l.targetProgress, firstTarget + k)});
    const int64_t firstItem = firstOf(l.rewardItemCounts, index);
    for (int k = 0; k < std::clamp(l.rewardItemCounts[i], 0, 64); ++k) {
        const int64_t at = firstItem + k;
        RewardLine r;
        r.itemId = columnAt(l.rewardIds, at);
        r.name = columnAt(l.rewardNames, at);
        r.icon = columnAt(l.rewardIcons, at);
        // A missing amount becomes -1, not 0, because rewardText takes -1 as no amount and would
        // print a 0.
        r.count = columnAt(l.rewardAmounts, at, -1);
        r.alternative = columnAt(l.rewardCounts, at, -1);
        // A reward without a choice cell counts as fixed, so rewardRequest includes it without the
        // player choosing it.
        r.optional = at >= 0 && static_cast<uint64_t>(at) < l.rewardChoices.size() &&
                     l.rewardChoices[static_cast<size_t>(at)];
        t.rewards.push_back(std::move(r));
    }
    return t;
}

int finishedType(const TaskGetTaskListOk& list) {
    int smallest = kNoneFinished;
    bool any = false;
    for (int i = 0; i < taskCount(list); ++i)
        if (list.statuses[static_cast<size_t>(i)] == kFinished) {
            const int type = list.categories[static_cast<size_t>(i)];
            // The first finished task sets the value as it is and later ones can only lower it:
            // finished types 3, 7 and 2 give 2. The flag keeps the starting 8 out of the
            // comparison.
            smallest = any ? std::min(smallest, type) : type;
            any = true;
        }
    return smallest;
}

// A list with nothing finished opens the story tab, as types 0 and 1 do. A type without a tab,
// such as 5, gives -1, so the result needs a check before it serves as an index.
int tabForFinishedType(int type) {
    switch (type) {
    case 0:
    case 1:
    case kNoneFinished: return 0;
    case kDaily: return 1;
    case kActivity: return 2;
    case kLimited: return 3;
    default: return -1;
    }
}

bool inTab(int type, int tabTag) {
    return type == tabTag || (tabTag == kStory && type == 1);
}

int shownStatus(int unread, int status) {
    // An unread accepted task shows as new, while an unread finished one keeps its finished badge.
    return unread == 1 && (status == kNew || status == kAccepted) ? kNew : status;
}

bool showsJump(int status, const std::string& jump, bool tutorial) {
    if (status != kAccepted) return false;
    // A real parameter shows the jump button even in the tutorial. The parameter "0" shows it only
    // outside the tutorial, and an empty one never does.
    if (!jump.empty() && jump != "0") return true;
    return jump == "0" && !tutorial;
}

namespace {

JumpButton shared(const char* stem) {
    // Pressed and disabled share the "_sel" picture.
    const std::string base(stem);
    return {base + ".png", base + "_sel.png", base + "_sel.png", true};
}

JumpButton three(const char* stem) {
    const std::string base(stem);
    return {base + ".png", base + "_sel.png", base + "_not.png", true};
}

JumpButton rewardLook(bool enabled) {
    return {"Receive_Reward_Nor.png", "Receive_Reward_Sel.png", "Receive_Reward_Dis.png", enabled};
}

bool within(int code, int low, int high) {
    return code >= low && code <= high;
}

} // namespace

std::optional<JumpButton> jumpButton(int code, const std::string& jump) {
    const bool needsParameter = within(code, 66, 69) || within(code, 96, 98) ||
                                within(code, 121, 124) || code == 76 || within(code, 90, 93) ||
                                code == 142;
    // This check comes before the pictures are chosen, so the number read further down for codes
    // 90 to 93 comes from a parameter that is not empty.
    if (needsParameter && jump.empty()) return std::nullopt;
    if (code == 61) return JumpButton{"open_mail.png", "open_mail_sel.png", "open_mail_sel.png"};
    if (code == 62) return shared("understand_strengthen");
    if (code == 63) return shared("enter_guild");
    if (code == 65) return shared("immediately_recharge");
    if (within(code, 66, 69) || within(code, 96, 98) || within(code, 121, 124))
        return three("start_adventure");
    if (code == 71) return shared("understand_grow_up");
    if (code == 73) return shared("go_shop");
    if (code == 75) return shared("start_dress");
    if (code == 76) return shared("start_chat");
    if (code == 80) return shared("start_qualifying");
    if (within(code, 84, 89)) return shared("start_strengthen");
    if (within(code, 90, 93)) {
        // The parameter's leading number picks the hall function, and planJump reads the same
        // number for the destination. Number 5 borrows the reward picture but can be pressed; an
        // unlisted number gets it disabled.
        switch (leadingNumber(jump)) {
        case 0: return shared("start_composite");
        case 1: return shared("start_strengthen");
        case 4: return shared("start_purification");
        case 5: return rewardLook(true);
        default: return rewardLook(false);
        }
    }
    if (code == 94) return shared("start_purification");
    if (code == 99) return shared("start_lottery");
    if (code == 100) return shared("start_sign");
    if (within(code, 105, 108) || within(code, 112, 120) || code == 142)
        return three("start_fighting");
    if (code == 128) return shared("share_weibo");
    // A code without a jump picture falls back to the reward button in its disabled state.
    return rewardLook(false);
}

TaskGetReward rewardRequest(const TaskView& task, int32_t chosenOptional) {
    TaskGetReward ask;
    ask.taskId = task.code;
    ask.exp = task.exp;
    ask.gold = task.gold;
    ask.diamonds = task.third;
    const RewardLine* chosen = nullptr;
    for (const RewardLine& r : task.rewards) {
        if (r.optional) {
            // An id of 0 means nothing is chosen, and an id that is not among this task's optional
            // rewards adds nothing. Should two optional rows share the id, the first one counts.
            if (chosenOptional != 0 && r.itemId == chosenOptional && !chosen) chosen = &r;
            continue;
        }
        ask.rewardIds.push_back(r.itemId);
        ask.rewardValues1.push_back(r.count);
        ask.rewardValues2.push_back(r.alternative);
    }
    // The three reward lists run in parallel, so each item adds one entry to all of them. The
    // chosen item goes last: fixed 11 and 12 with optional 22 chosen send 11, 12, 22.
    if (chosen) {
        ask.rewardIds.push_back(chosen->itemId);
        ask.rewardValues1.push_back(chosen->count);
        ask.rewardValues2.push_back(chosen->alternative);
    }
    return ask;
}

std::string rewardText(const RewardLine& line) {
    // A count of 5 with an alternative of 7 reads "name x 7"; with an alternative of -1 it reads
    // "name x 5".
    const int32_t shown = line.alternative != -1 ? line.alternative : line.count;
    if (shown == -1) return {};
    return line.name + " x " + std::to_string(shown);
}

std::string firstCharacters(const std::string& text, int count) {
    size_t end = 0;
    for (int n = 0; n < count && end < text.size(); ++n) {
        // Each round takes a lead byte and then its continuation bytes, those of the form
        // 10xxxxxx, so a multibyte character is never cut. One character of "éa" takes two bytes.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

// Reads leading spaces, one sign and the digits up to the first other character: "12,3" gives 12,
// " -7x" gives -7 and "abc" gives 0.
int32_t leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    // The value is capped at INT32_MAX on every digit, so a long run of digits cannot overflow
    // even the 64-bit sum. The cast to unsigned char is needed because isdigit is undefined for
    // negative values.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
    return static_cast<int32_t>(negative ? -value : value);
}

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    WUtil::stringSplit(text, separator, parts);
    return parts;
}

/// The first three numbers of a list, missing ones 0.
void firstThree(const std::vector<std::string>& parts, JumpPlan& plan) {
    // The order is a, b, c as written in the parameter: "3,1" gives a = 3, b = 1 and c = 0. Parts
    // after the third are ignored.
    int32_t* into[] = {&plan.a, &plan.b, &plan.c};
    for (size_t k = 0; k < 3 && k < parts.size(); ++k)
        *into[k] = leadingNumber(parts[k]);
}

} // namespace

JumpPlan planJump(int code, const std::string& jump) {
    JumpPlan plan;
    // "0" stands for no parameter and is never split: every number read from it is 0.
    const std::vector<std::string> parts =
        jump == "0" ? std::vector<std::string>{} : split(jump, ',');
    const int32_t number = jump == "0" ? 0 : leadingNumber(jump);
    // go returns a copy of the plan as it stands, so the numbers must be set before it is called.
    auto go = [&](Jump to, bool close) {
        plan.to = to;
        plan.closeTasks = close;
        return plan;
    };
    if (code == 61) return go(Jump::Mail, true);
    if (code == 62) return go(Jump::StrengthenHall, false);
    if (code == 63) return go(Jump::CommunityHall, false);
    if (code == 65) return go(Jump::Recharge, true);
    if (within(code, 66, 69) || within(code, 96, 98) || within(code, 121, 124)) {
        if (jump.empty()) return plan;
        plan.number = number;
        return go(Jump::BossmapRoom, false);
    }
    if (code == 71) return go(Jump::Growup, true);
    if (code == 73) return go(Jump::Shop, true);
    if (code == 74) return go(Jump::Exchange, false);
    if (code == 75) return go(Jump::Bag, true);
    if (code == 76) {
        // The closing is set before the parameter check, so an empty parameter still closes the
        // task screen while the plan leads nowhere.
        plan.closeTasks = true;
        if (jump.empty()) return plan;
        plan.number = number;
        return go(Jump::Chat, true);
    }
    if (code == 80 || within(code, 109, 111)) return go(Jump::Qualifying, false);
    if (within(code, 84, 94)) {
        if (code != 94 && jump.empty()) return plan;
        // Code 94 always means function 4 and leaves the task screen open. The others take the
        // function from the parameter and close the screen, even where the number matches no
        // destination.
        plan.number = code == 94 ? 4 : number;
        plan.closeTasks = code != 94;
        switch (plan.number) {
        case 0: plan.to = Jump::Merge; break;
        case 1: plan.to = Jump::Strengthen; break;
        case 4: plan.to = Jump::Recast; break;
        case 5: plan.to = Jump::Transfer; break;
        default: break;
        }
        return plan;
    }
    if (code == 99) return go(Jump::Lottery, false);
    if (code == 100) return go(Jump::SignIn, false);
    if (within(code, 105, 108) || within(code, 112, 120)) {
        if (jump.empty()) return plan;
        firstThree(parts, plan);
        return go(Jump::Room, false);
    }
    if (code == 128) {
        plan.closeTasks = true;
        if (jump.empty()) return plan;
        return go(Jump::Weibo, true);
    }
    if (within(code, 129, 134)) {
        // Five characters is the shortest text with three numbers and two bars, such as "1|2|3".
        // These codes separate with '|' where the other room codes use a comma.
        if (jump.size() < 5) return plan;
        firstThree(split(jump, '|'), plan);
        plan.quiet = true;
        return go(Jump::Room, false);
    }
    return plan;
}

} // namespace pq::tasks
