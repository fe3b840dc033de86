// Frame order, timers and the director's scene changes.
#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"

#include <string>
#include <vector>

using namespace eng;
using enginetest::EngineTest;

namespace {

struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name + ".update"); }
    void tick(float) { log->push_back(name + ".timer"); }
};

Ptr<Recorder> recorder(std::vector<std::string>& log, std::string name) {
    auto r = Ptr<Recorder>::adopt(new Recorder());
    r->log = &log;
    r->name = std::move(name);
    return r;
}

TEST_F(EngineTest, FrameRunsActionsThenUpdatesByPriorityThenTimers) {
    std::vector<std::string> log;
    auto scene = stage();
    auto a = recorder(log, "a"), b = recorder(log, "b"), c = recorder(log, "c");
    for (auto* n : {a.get(), b.get(), c.get()})
        scene->addChild(n);
    a->schedule(&Recorder::tick, 0);
    a->scheduleUpdate(0);
    b->scheduleUpdate(-1);
    c->scheduleUpdate(0);
    c->runAction(CallFunc::create([&] { log.push_back("action"); }));
    director.mainLoop(); // the interval-0 timer starts counting on its first frame and fires
    EXPECT_EQ(log,
              (std::vector<std::string>{"action", "b.update", "a.update", "c.update", "a.timer"}));
}

TEST_F(EngineTest, TimersFireAtMostOnceAFrameWithElapsedTimeAndNeverTwice) {
    auto scene = stage();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<float> fired;
    auto key = TimerKey::named("t");
    n->schedule(
        key, [&](float dt) { fired.push_back(dt); }, 0.005f);
    n->schedule(
        key, [&](float dt) { fired.push_back(-dt); }, 0.005f); // same key: kept once
    frames(4);
    ASSERT_EQ(fired.size(), 3u); // first frame starts the count
    EXPECT_NEAR(fired[0], 1.0f / 60, 1e-5);
    // A slow timer gets the time since it last fired.
    fired.clear();
    n->unschedule(key);
    n->schedule(
        key, [&](float dt) { fired.push_back(dt); }, 0.11f);
    frames(1 + 7);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 7.0f / 60, 1e-4);
}

TEST_F(EngineTest, AnAddressReusedWithinATickStartsWithItsNewOwnersPauseState) {
    // A target dies inside a tick and a new object at the same address schedules while off
    // stage: the dead record waiting for the sweep must not lend it the old "running" state.
    Scheduler scheduler;
    auto target = Node::create();
    int newTicks = 0;
    scheduler.schedule(
        target, TimerKey::named("old"),
        [&](float) {
            scheduler.unscheduleAll(target); // what the dying object's destructor does
            scheduler.schedule(
                target, TimerKey::named("new"), [&](float) { ++newTicks; }, 0, Scheduler::kForever,
                0, true);
        },
        0);
    for (int i = 0; i < 3; ++i)
        scheduler.tick(1.0f / 60);
    EXPECT_EQ(newTicks, 0);
    scheduler.resumeTarget(target); // entering the stage
    scheduler.tick(1.0f / 60);
    EXPECT_EQ(newTicks, 1);
}

TEST_F(EngineTest, TimersOfNodesBuiltOffStageWaitUntilEntry) {
    auto scene = stage();
    auto n = Node::create();
    int count = 0;
    n->schedule(TimerKey::named("x"), [&](float) { ++count; });
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(n->positionX(), 0);
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(count, 3);
    EXPECT_GT(n->positionX(), 0);
}

TEST_F(EngineTest, FrameIntervalIsTheFixedStep) {
    auto scene = stage();
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    director.setAnimationInterval(1.0 / 30);
    frames(16); // first step is time 0, then 15 steps of 1/30 s
    EXPECT_NEAR(n->positionX(), 30, 1e-3);
}

TEST_F(EngineTest, SceneSwitchHappensAtTheFrameBoundaryOldExitsFirst) {
    std::vector<std::string> log;
    struct Tracked : Scene {
        std::vector<std::string>* log;
        std::string name;
        void onEnter() override {
            log->push_back("enter " + name + " running=" +
                           std::to_string(Director::instance().runningScene() == this));
            Scene::onEnter();
        }
        void onExit() override {
            log->push_back("exit " + name + " running=" +
                           std::to_string(Director::instance().runningScene() == this));
            Scene::onExit();
        }
    };
    auto make = [&](std::string name) {
        auto s = Ptr<Tracked>::adopt(new Tracked());
        s->log = &log;
        s->name = std::move(name);
        return s;
    };
    auto first = make("first");
    director.runWithScene(first);
    director.mainLoop();
    auto second = make("second"), third = make("third");
    director.replaceScene(second);
    EXPECT_EQ(director.runningScene(), first.get()); // not yet
    director.pushScene(third);
    director.popScene(); // several changes in one frame: the stack top wins
    director.mainLoop();
    EXPECT_EQ(director.runningScene(), second.get());
    director.pushScene(third);
    director.mainLoop();
    director.popScene();
    director.mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"enter first running=1", "exit first running=1",
                                             "enter second running=1", "exit second running=1",
                                             "enter third running=1", "exit third running=1",
                                             "enter second running=1"}));
    EXPECT_EQ(director.sceneCount(), 1u);
    director.reset(); // the scenes log into `log`: end them while it lives
}

TEST_F(EngineTest, ScenesTakenOffTheStackStopWaitingAndDieWithTheFrame) {
    auto first = stage();
    auto covered = Scene::create();
    auto worker = Node::create();
    covered->addChild(worker);
    worker->runAction(MoveBy::create(1, Vec2(10, 0)));
    director.pushScene(covered);
    Scene* raw = covered.get();
    covered.reset();
    worker.reset();
    size_t live = Node::liveCount();
    director.popScene(); // never shown: cleaned up now, released at the frame's end
    EXPECT_EQ(director.actionManager().totalActionCount(), 0u);
    EXPECT_EQ(Node::liveCount(), live); // still there for whoever asked
    EXPECT_EQ(raw->childCount(), 1u);
    director.mainLoop();
    EXPECT_EQ(Node::liveCount(), live - 2);
    EXPECT_EQ(director.runningScene(), first.get());
}

} // namespace
