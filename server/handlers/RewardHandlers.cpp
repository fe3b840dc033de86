// Family 20, the reward screens: the sign-in calendar (its list, the day's sign-in and the
// rules) and the daily login gift. Days are UTC days of the process clock, so that tests set
// the date.
#include "base/Clock.h"
#include "base/Format.h"
#include "protocol/task/SignInCalendar.h"
#include "protocol/task/TaskMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/RewardsData.h"
#include "server/Session.h"

#include <algorithm>

namespace pq::server {
namespace {

using nlohmann::json;
namespace sign_in = pq::sign_in;

constexpr int64_t kSecondsADay = 86400;
constexpr int kGiftDays = 5;
constexpr int32_t kDailyRow = 0, kConsecutiveRow = 1, kAccumulatedRow = 2;

// Rounds down for times before 1970 too. One second before it gives (-1 - 86399) / 86400 = -1,
// where plain division would cut to 0 and merge two days into one.
int64_t today() {
    const int64_t seconds = pq::clock().wallSeconds();
    return seconds >= 0 ? seconds / kSecondsADay : (seconds - kSecondsADay + 1) / kSecondsADay;
}

/// The actor's signed days (day numbers), oldest first.
std::vector<int64_t> signedDays(const json& actor) {
    std::vector<int64_t> days;
    // A record without sign-ins gives an empty list, and entries that are not whole numbers are
    // passed over.
    const json signIn = actor.value("signIn", json::object());
    for (const json& day : signIn.value("days", json::array()))
        if (day.is_number_integer()) days.push_back(day.get<int64_t>());
    return days;
}

/// Signed days of the month of `day`.
int32_t signedInMonth(const std::vector<int64_t>& days, int64_t day) {
    const sign_in::Date month = sign_in::dateOf(day);
    return int32_t(std::count_if(days.begin(), days.end(), [&](int64_t d) {
        const sign_in::Date date = sign_in::dateOf(d);
        // The year is compared as well, so the same month of an earlier year does not count.
        return date.year == month.year && date.month == month.month;
    }));
}

// Appends to three columns in step, so one index names the same reward in each of them.
void addRewards(std::vector<std::string>& names, std::vector<std::string>& icons,
                std::vector<int32_t>& counts, const std::vector<Reward>& rewards,
                const std::string& language) {
    for (const Reward& r : rewards) {
        names.push_back(r.name.in(language));
        icons.push_back(r.icon);
        counts.push_back(r.count);
    }
}

// Works out the whole calendar from the signed days in the record, as of today; no run or monthly
// count is stored, so none can drift from the days themselves.
TaskSendSignInList signInList(const json& actor, const RewardsData& data,
                              const std::string& language) {
    const int64_t now = today();
    const sign_in::Date date = sign_in::dateOf(now);
    const std::vector<int64_t> days = signedDays(actor);
    TaskSendSignInList list;
    list.calendarDays = sign_in::monthCells(date.year, date.month);
    // One zero for each cell keeps this column as long as the calendar.
    list.value2.assign(list.calendarDays.size(), 0);
    for (int32_t cell : list.calendarDays) {
        // Cells that are not positive hold no day of this month, so they are left unmarked and
        // never turned into a day number.
        const bool marked =
            cell > 0 && std::find(days.begin(), days.end(),
                                  sign_in::dayNumber({date.year, date.month, cell})) != days.end();
        list.markedDays.push_back(marked);
    }
    list.accumulatedDays = signedInMonth(days, now);
    list.continuousDays = sign_in::consecutiveDays(days, now);
    list.accumulatedTarget = data.accumulated.days;
    addRewards(list.accumulatedRewardNames, list.accumulatedRewardIcons,
               list.accumulatedRewardCounts, data.accumulated.rewards, language);
    list.continuousTarget = data.consecutive.days;
    addRewards(list.continuousRewardNames, list.continuousRewardIcons, list.continuousRewardCounts,
               data.consecutive.rewards, language);
    list.signedToday = std::find(days.begin(), days.end(), now) != days.end();
    // The packs are paid when they are reached, so none waits to be claimed.
    list.rewardReady = {false, false};
    list.detail = data.detail.in(language);
    list.note = data.note.in(language);
    return list;
}

// Reads the stored record again, so after a sign-in the list already shows the new day. Without a
// record it sends nothing.
void pushSignInList(Session& session) {
    std::optional<json> actor = readActor(session.store(), session.actorName());
    if (!actor) return;
    TaskSendSignInList list = signInList(*actor, *session.data().rewards, session.language());
    session.reply(list);
}

/// The login day of today's gift (1 to 5): the day after yesterday's, the first after a gap.
/// Moves the actor's record to today.
int giftDay(json& actor) {
    json& gift = actor["dailyGift"];
    // Replaces a missing or malformed record with an empty one, so the reads below fall back to
    // their defaults.
    if (!gift.is_object()) gift = json::object();
    const int64_t now = today();
    const int64_t seen = gift.value("seen", int64_t{-1});
    // Keeps a stored day outside 1 to 5 from reaching the gift table, where the day less 1 is used
    // as an index.
    int day = std::clamp(gift.value("day", 1), 1, kGiftDays);
    // Seen yesterday on day 3 gives 4, and on day 5 wraps to 1. Seen earlier today keeps the day,
    // so repeated calls on one day agree. Anything else is a gap and starts over at 1.
    if (seen == now - 1)
        day = day % kGiftDays + 1;
    else if (seen != now)
        day = 1;
    // The run follows the days on which this was called, whether or not the gift was claimed.
    gift["seen"] = now;
    gift["day"] = day;
    return day;
}

// The gifts of all days go into one flat run of items, and the item count of each day tells where
// the next begins: counts of 2 and 1 give the first two items to day 1 and the third to day 2. The
// data must hold a gift list for each of the five days.
TaskSendEverydayRewardList giftList(int day, bool received, const RewardsData& data,
                                    const std::string& language) {
    TaskSendEverydayRewardList list;
    for (int k = 1; k <= kGiftDays; ++k) {
        list.value1.push_back(itoa(k));
        list.dayNumbers.push_back(itoa(k));
        list.currentFlags.push_back(k == day);
        const std::vector<Reward>& gift = data.dailyGifts[size_t(k - 1)];
        list.dayItemCounts.push_back(int32_t(gift.size()));
        for (const Reward& r : gift) {
            list.itemNames.push_back(r.name.in(language));
            list.itemIcons.push_back(r.icon);
            list.itemCounts.push_back(itoa(r.count));
        }
    }
    list.received = received;
    return list;
}

} // namespace

void registerRewardHandlers(HandlerRegistry& registry) {
    registry.on<TaskGetSignInList>(
        [](Session& session, TaskGetSignInList&) { pushSignInList(session); });

    // A sign-in pays the daily reward, and a pack when its run or its count of the month is
    // reached that day.
    registry.on<TaskSign>([](Session& session, TaskSign& request) {
        const GameData& data = session.data();
        const RewardsData& rewards = *data.rewards;
        // Points into the shared rewards data, not the record, so the entries can still be read
        // for the answer after the update.
        std::vector<const Reward*> paid;
        int levels = 0;
        json after;
        const bool signedNow = updateActor(session.store(), session.actorName(), [&](json& actor) {
            const int64_t now = today();
            std::vector<int64_t> days = signedDays(actor);
            // A day is signed once; this also keeps the day list free of duplicates, which the
            // monthly count relies on.
            if (std::find(days.begin(), days.end(), now) != days.end()) return false;
            // Added before the counts below, so today is part of both the run and the month.
            days.push_back(now);
            json& signIn = actor["signIn"];
            if (!signIn.is_object()) signIn = json::object();
            signIn["days"] = days;
            for (const Reward& r : rewards.daily)
                paid.push_back(&r);
            const int32_t run = sign_in::consecutiveDays(days, now);
            // The pack comes back at each multiple of its length: with a length of 7 it is paid on
            // days 7, 14 and 21 of an unbroken run. The length must not be zero, as it divides.
            if (run > 0 && run % rewards.consecutive.days == 0)
                for (const Reward& r : rewards.consecutive.rewards)
                    paid.push_back(&r);
            // Equality pays this pack once a month: the count grows by one with each signed day
            // and passes the target a single time.
            if (signedInMonth(days, now) == rewards.accumulated.days)
                for (const Reward& r : rewards.accumulated.rewards)
                    paid.push_back(&r);
            // Paid only after the list is complete, with the levels gained by all rewards summed
            // for one notice.
            for (const Reward* r : paid)
                levels += applyReward(actor, data, *r);
            after = actor;
            return true;
        });
        // A login without a record gets this answer as well as one that has signed today.
        if (!signedNow)
            return session.refuse(request, ErrorCode::Refused, "You have signed in today already.");
        // The attributes, the level-up and the fresh calendar go out before the list of what was
        // won.
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        pushSignInList(session);
        TaskAttendanceGetRewardOk got;
        for (const Reward* r : paid) {
            got.rewardNames.push_back(r->name.in(session.language()));
            got.rewardIcons.push_back(r->icon);
            got.rewardCounts.push_back(r->count);
        }
        session.reply(got);
    });

    registry.on<TaskGetSignIfo>([](Session& session, TaskGetSignIfo&) {
        const RewardsData& rewards = *session.data().rewards;
        const std::string language = session.language();
        TaskSendSignifo rules;
        const std::pair<int32_t, const RewardPack*> rows[] = {
            {kDailyRow, nullptr},
            {kConsecutiveRow, &rewards.consecutive},
            {kAccumulatedRow, &rewards.accumulated}};
        // A row without a pack is the daily one: it takes the daily rewards and counts as 1 day.
        // The goods of all rows share flat columns, split by the number of goods per row.
        for (const auto& [kind, pack] : rows) {
            const std::vector<Reward>& items = pack ? pack->rewards : rewards.daily;
            rules.kinds.push_back(kind);
            rules.days.push_back(pack ? pack->days : 1);
            rules.goodsPerEntry.push_back(int32_t(items.size()));
            for (const Reward& r : items) {
                rules.goodsNames.push_back(r.name.in(language));
                rules.goodsIcons.push_back(r.icon);
                rules.goodsCounts.push_back(itoa(r.count));
            }
        }
        session.reply(rules);
    });

    registry.on<TaskGetEverydayRewardList>([](Session& session, TaskGetEverydayRewardList&) {
        // These values are what the list shows if there is no record to update.
        int day = 1;
        bool received = false;
        updateActor(session.store(), session.actorName(), [&](json& actor) {
            // Opening the list is itself a write: it moves the gift record to today, and the
            // update returns true so that the move is kept.
            day = giftDay(actor);
            // The claim is stored as a day number, so it lapses by itself when the day changes.
            received = actor["dailyGift"].value("claimed", int64_t{-1}) == today();
            return true;
        });
        TaskSendEverydayRewardList list =
            giftList(day, received, *session.data().rewards, session.language());
        session.reply(list);
    });

    // The key names the day the client shows as today's: only that day's gift, once a day.
    registry.on<TaskReceivedReward>([](Session& session, TaskReceivedReward& request) {
        const GameData& data = session.data();
        // The answer for a key of another day and for a missing record; only a repeated claim
        // replaces it.
        const char* refusal = "This gift cannot be received now.";
        int levels = 0;
        json after;
        const bool paid = updateActor(session.store(), session.actorName(), [&](json& actor) {
            // Moves the record here too, so a claim is judged by today's gift even if the list was
            // opened before midnight or not at all.
            const int day = giftDay(actor);
            json& gift = actor["dailyGift"];
            if (gift.value("claimed", int64_t{-1}) == today()) {
                refusal = "Today's gift has been received already.";
                return false;
            }
            // The key is compared as text with the day's number: on day 3 only "3" is accepted.
            if (request.rewardKey != itoa(day)) return false;
            // Marked in the same update that pays, so asking again today is refused above.
            gift["claimed"] = today();
            for (const Reward& r : data.rewards->dailyGifts[size_t(day - 1)])
                levels += applyReward(actor, data, r);
            after = actor;
            return true;
        });
        if (!paid) return session.refuse(request, ErrorCode::Refused, refusal);
        replyAttributes(session, after);
        replyLevelUp(session, after, levels);
        TaskReceivedRewardOk ok;
        session.reply(ok);
    });
}

} // namespace pq::server
