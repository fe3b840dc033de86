/*
 * Checks that a task's reward, price and progress follow from the server's data and the stored
 * actor, whatever a claim says. The server tests seed an actor, enter, fetch the task list and
 * look up a task's row by its code, then use that row in later lists too. A task's status goes
 * from 1 while it is open to 2 when its reward waits and 3 once it is paid, and each test follows
 * part of that path. The last test needs no server: it feeds events to a bare JSON actor, which
 * holds all the progress between the calls.
 */
#include "ServerTestSupport.h"

#include "protocol/task/TaskMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "server/TaskProgress.h"

namespace {

using pqtest::ServerFixture;

// The 1000 gold and 100 diamonds are the starting amounts that the balance checks below count
// from.
constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 8,
  "gold": 1000, "ticket": 100, "items": []}})";

class LocalServerTasks : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    AccountRoleActorLoginOk* role = nullptr;
    void enter() {
        c = client();
        role = c->enterAs("device-t", "Tasker");
        ASSERT_NE(role, nullptr);
    }
    TaskGetTaskListOk* list() {
        return c->askFor<TaskGetTaskListOk>(std::make_unique<TaskGetTaskList>());
    }
    // Finds the row of a task, which is valid for all the parallel lists of the reply. With the
    // ids 1, 73 and 105 the code 73 gives row 1, and an absent code gives -1, so callers check for
    // that before indexing.
    static int indexOf(const TaskGetTaskListOk& l, int code) {
        for (size_t i = 0; i < l.taskIds.size(); ++i)
            if (l.taskIds[i] == code) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LocalServerTasks, TheRewardIsWhatTheTaskGivesAndTheListComesBack) {
    startSeeded(kSeed);
    enter();
    TaskGetTaskListOk* first = list();
    ASSERT_NE(first, nullptr);
    const int story = indexOf(*first, 1);
    ASSERT_GE(story, 0);
    ASSERT_EQ(first->statuses[story], 2);
    // The reward is noted from the list before the claim, as this is what the server itself
    // promises.
    const int gold = first->goldRewards[story];

    // A claim that inflates the gold and names an item the task does not give.
    c->listen({{20, 5}, {20, 2}, {21, 47}});
    const size_t from = c->count();
    auto claim = std::make_unique<TaskGetReward>();
    claim->taskId = 1;
    claim->gold = 999999;
    claim->diamonds = 999;
    claim->rewardIds = {3001, 2002, 1003};
    claim->rewardValues1 = {50, 50, 50};
    claim->rewardValues2 = {-1, -1, -1};
    c->send(std::move(claim));
    ASSERT_NE(c->waitFor(20, 5, from), nullptr);
    auto* after = dynamic_cast<TaskGetTaskListOk*>(c->waitFor(20, 2, from));
    ASSERT_NE(after, nullptr) << "the list is pushed after the reward";
    EXPECT_EQ(after->statuses[story], 3);
    auto info = std::make_unique<PlayerGetPlayerInfo>();
    auto* player = c->askFor<PlayerGetPlayerInfoOk>(std::move(info));
    ASSERT_NE(player, nullptr);
    // Had the claim been believed, the gold would stand at 1000999 and the diamonds at 1099. The
    // gold grows by the listed reward and the diamonds stay.
    EXPECT_EQ(player->gold, 1000 + gold);
    EXPECT_EQ(player->ticket, 100);

    // The reward is paid once.
    auto again = std::make_unique<TaskGetReward>();
    again->taskId = 1;
    // A choice is named here so that the refusal can be put down to the reward being paid already,
    // not to a missing choice.
    again->rewardIds = {2002};
    AbstractData* refused = c->ask(std::move(again), 20, 5);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
}

TEST_F(LocalServerTasks, AnOptionalRewardMustBeChosenAndADailyTaskFinishesForItsPrice) {
    startSeeded(kSeed);
    enter();
    TaskGetTaskListOk* first = list();
    ASSERT_NE(first, nullptr);
    auto none = std::make_unique<TaskGetReward>();
    // Task 1 is finished and unpaid, as the test above shows, so the empty choice is what gets
    // this claim refused.
    none->taskId = 1;
    AbstractData* refused = c->ask(std::move(none), 20, 5);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());

    const int daily = indexOf(*first, 105);
    ASSERT_GE(daily, 0);
    ASSERT_EQ(first->statuses[daily], 1);
    const int price = first->finishNowPrices[daily];
    auto finish = std::make_unique<TaskDiamondCompletion>();
    // The field named taskId takes the row's action id here, not the code 105 by which the row was
    // found.
    finish->taskId = first->actionIds[daily];
    auto* after = c->askFor<TaskGetTaskListOk>(std::move(finish));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->statuses[daily], 2);
    auto info = std::make_unique<PlayerGetPlayerInfo>();
    auto* player = c->askFor<PlayerGetPlayerInfoOk>(std::move(info));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ticket, 100 - price);
    // A finished task cannot be finished again.
    auto twice = std::make_unique<TaskDiamondCompletion>();
    twice->taskId = first->actionIds[daily];
    // Success would be a new task list, so the call waits for the list's pair, 20 and 2, and
    // expects an error in its place.
    AbstractData* second = c->ask(std::move(twice), 20, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isError());
}

} // namespace

namespace {

/// A task with a goal is done by doing it: opening the shop finishes the window-shopping task
/// once, and its progress reads as counted.
TEST_F(LocalServerTasks, WhatThePlayerDoesFinishesTheTaskThatAsksForIt) {
    startSeeded(kSeed);
    enter();
    TaskGetTaskListOk* before = list();
    ASSERT_NE(before, nullptr);
    const int shopping = indexOf(*before, 73);
    ASSERT_GE(shopping, 0);
    EXPECT_EQ(before->statuses[shopping], 1);
    EXPECT_EQ(before->targetProgress[shopping], "0/1");

    auto shop = std::make_unique<TrateGetShopList>();
    shop->shopKind = 1;
    shop->page = 1;
    // Waiting for the shop's reply before asking for the list again makes sure the visit has been
    // handled by then.
    ASSERT_NE(c->askFor<TrateGetShopListOk>(std::move(shop)), nullptr);
    TaskGetTaskListOk* after = list();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->statuses[shopping], 2) << "the reward now waits";
    EXPECT_EQ(after->targetProgress[shopping], "") << "a finished task shows no progress";
}

} // namespace

namespace {

/// Counting stops at the goal, a task not accepted counts nothing, and other events pass by.
TEST(TaskProgress, ATaskCountsItsOwnEventUpToItsGoal) {
    using pq::server::ListedTask;
    pq::server::GameData data;
    ListedTask thrice;
    thrice.id = 1;
    thrice.goalEvent = "battleWon";
    thrice.goalTimes = 3;
    // The copy has the same event and goal but the status 3, so each event reaches both tasks and
    // only the first may count it.
    ListedTask taken = thrice;
    taken.id = 2;
    taken.status = 3;
    data.taskList = {thrice, taken};
    nlohmann::json actor = nlohmann::json::object();
    // The return value tells whether any task changed. No task waits for "shop", so the answer is
    // false and the count stays at 0.
    EXPECT_FALSE(pq::server::noteTaskEvent(actor, data, "shop"));
    EXPECT_EQ(pq::server::progressText(actor, thrice), "0/3");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(pq::server::noteTaskEvent(actor, data, "battleWon"));
    EXPECT_EQ(pq::server::progressText(actor, thrice), "2/3");
    // The state is kept under the task's id as text. At two of three the task is still open, and
    // the next event takes it to 3 and the status to 2.
    EXPECT_EQ(actor["taskState"]["1"]["status"], 1);
    EXPECT_TRUE(pq::server::noteTaskEvent(actor, data, "battleWon"));
    EXPECT_EQ(actor["taskState"]["1"]["status"], 2);
    EXPECT_FALSE(pq::server::noteTaskEvent(actor, data, "battleWon")) << "done counts no more";
    // The text itself still reads 3/3 for a finished task; it is the list sent to the player that
    // leaves it empty.
    EXPECT_EQ(pq::server::progressText(actor, thrice), "3/3");
    EXPECT_EQ(pq::server::goalCount(actor, taken), 0);
}

} // namespace
