// The node tree: transforms, child order, lifecycle, and removal from inside callbacks.
#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace eng;
using enginetest::EngineTest;

namespace {

// Records its lifecycle and counts live instances.
struct Probe : Node {
    // Shared by every probe in the program, so a test that compares it with an exact number sets
    // it to zero first.
    static inline int alive = 0;
    // Null turns recording off. Tests point it at a local vector, so it must go back to null
    // before that vector dies, or a later hook would write through a dangling pointer.
    static inline std::vector<std::string>* log = nullptr;
    std::string name;
    explicit Probe(std::string n) : name(std::move(n)) { ++alive; }
    ~Probe() override { --alive; }
    static Ptr<Probe> make(std::string n) { return Ptr<Probe>::adopt(new Probe(std::move(n))); }
    void onEnter() override {
        // Logged before the base call, because Node::onEnter is what passes the event on to the
        // children; swapped, a child's line would come before its parent's.
        if (log) log->push_back("enter " + name);
        Node::onEnter();
    }
    void onExit() override {
        if (log) log->push_back("exit " + name);
        Node::onExit();
    }
};

TEST_F(EngineTest, TransformsFollowAnchorScaleAndClockwiseRotation) {
    auto n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    // Position refers to the anchor: the centre lands on (200, 100).
    EXPECT_EQ(n->convertToWorldSpace(Vec2(50, 25)), Vec2(200, 100));
    n->setRotation(90); // clockwise: the node's +x axis points down
    // This point lies 50 to the right of the anchor (50, 25); a quarter turn clockwise puts it 50
    // below, at (200, 50).
    Vec2 right = n->convertToWorldSpace(Vec2(100, 25));
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
    n->setRotation(0);
    n->setScaleX(2);
    // The width doubles to 200 around x = 200, giving 100..300; the height stays 50 around y =
    // 100, giving 75..125.
    EXPECT_EQ(n->boundingBox(), Rect(100, 75, 200, 50));
    // Off: the position is the lower-left corner; scale still pivots on the anchor.
    n->setScaleX(1);
    n->setPositionAtAnchor(false);
    EXPECT_EQ(n->convertToWorldSpace(Vec2(0, 0)), Vec2(200, 100));
    // With the corner at (200, 100), the anchor sits at (250, 125). Scaling about it leaves that
    // point fixed and moves the corner instead.
    n->setScale(2);
    EXPECT_EQ(n->convertToWorldSpace(Vec2(50, 25)), Vec2(250, 125));
    // Round trip through the inverse, and anchor-relative conversion.
    Vec2 p = n->convertToNodeSpace(n->convertToWorldSpace(Vec2(13, 7)));
    EXPECT_NEAR(p.x, 13, 1e-3);
    EXPECT_NEAR(p.y, 7, 1e-3);
    // The result is measured from the anchor, and (250, 125) is the anchor itself, hence zero.
    EXPECT_NEAR(n->convertToNodeSpaceAR(Vec2(250, 125)).x, 0, 1e-3);
}

TEST_F(EngineTest, ChildrenSortByZThenArrivalAndTagsFindTheFirst) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    // The arguments after the child are z, then tag; a and b share tag 7 on purpose.
    parent->addChild(a, 1, 7);
    parent->addChild(b, -1, 7);
    parent->addChild(c, 1, 8);
    parent->addChild(d, 0);
    ASSERT_EQ(parent->childCount(), 4u);
    EXPECT_EQ(parent->childAt(0), b.get());
    EXPECT_EQ(parent->childAt(1), d.get());
    EXPECT_EQ(parent->childAt(2), a.get());
    EXPECT_EQ(parent->childAt(3), c.get());
    // The search follows the sorted order, so b at z -1 wins although a was added first.
    EXPECT_EQ(parent->childByTag(7), b.get());
    // The z is unchanged, yet the call counts as a new arrival: b, d, a, c becomes b, d, c, a.
    parent->reorderChild(a, 1); // goes last among its equals
    EXPECT_EQ(parent->childAt(3), a.get());
    EXPECT_EQ(Node::create()->tag(), -1);
}

TEST_F(EngineTest, EnterRecursesParentFirstAndLateChildrenEnterAtOnce) {
    std::vector<std::string> log;
    Probe::log = &log;
    auto scene = stage();
    auto parent = Probe::make("parent");
    // The parent is not on stage yet, so the child enters only when the scene takes the parent.
    parent->addChild(Probe::make("child"));
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    auto late = Probe::make("late");
    parent->addChild(late);
    EXPECT_TRUE(late->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "enter late",
                                             "exit parent", "exit child", "exit late"}));
    Probe::log = nullptr;
}

TEST_F(EngineTest, EnterHooksThatRemoveChildrenSkipNoSibling) {
    struct Leaver : Probe {
        using Probe::Probe;
        // Null means the node removes itself.
        Node* victim = nullptr;
        void onEnter() override {
            // Runs first so that "enter" is logged before the removal logs "exit".
            Probe::onEnter();
            (victim ? victim : this)->removeFromParent();
        }
    };
    std::vector<std::string> log;
    Probe::log = &log;
    auto scene = stage();
    auto parent = Probe::make("parent");
    // Its removal shifts the later siblings down one place, so a plain index walk over the
    // children would step past "next".
    auto gone = Ptr<Leaver>::adopt(new Leaver("gone"));     // leaves while entering
    auto next = Probe::make("next");                        // must still enter
    auto killer = Ptr<Leaver>::adopt(new Leaver("killer")); // removes a later sibling
    auto victim = Probe::make("victim");
    killer->victim = victim;
    for (Node* n : {static_cast<Node*>(gone), static_cast<Node*>(next), static_cast<Node*>(killer),
                    static_cast<Node*>(victim)})
        parent->addChild(n);
    scene->addChild(parent);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(victim->isRunning());
    // The victim appears in neither form: it was removed before its turn, and a node that never
    // entered does not exit.
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter gone", "exit gone",
                                             "enter next", "enter killer"}));
    Probe::log = nullptr;
}

TEST_F(EngineTest, RemovalWithoutCleanupKeepsActionsForReentry) {
    auto scene = stage();
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(2);
    // False keeps the action with the node, paused until it enters again.
    n->removeFromParent(false);
    float x = n->positionX();
    frames(5); // off stage: waits
    EXPECT_EQ(n->positionX(), x);
    scene->addChild(n);
    frames(5);
    EXPECT_GT(n->positionX(), x);
    n->removeFromParent(true);
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(EngineTest, NodesRemoveThemselvesInsideTheirOwnCallbacks) {
    Probe::alive = 0;
    auto scene = stage();
    struct SelfRemover : Probe {
        using Probe::Probe;
        int updates = 0;
        void update(float) override {
            ++updates;
            removeFromParent();
            // Still alive to the end of the callback: touch our own state.
            name += "!";
        }
    };
    auto updater = Ptr<SelfRemover>::adopt(new SelfRemover("u"));
    scene->addChild(updater);
    updater->scheduleUpdate();
    auto byAction = Probe::make("a");
    scene->addChild(byAction);
    byAction->runAction(Sequence::create({DelayTime::create(0.05f),
                                          CallFunc::create([](Node* n) { n->removeFromParent(); }),
                                          CallFunc::create([](Node* n) { n->setTag(99); })}));
    auto byTimer = Probe::make("t");
    scene->addChild(byTimer);
    // The node is captured raw, so the callback holds no reference that would keep it alive and
    // spoil the final count.
    byTimer->schedule(TimerKey::named("gone"), [raw = byTimer.get()](float) {
        raw->unschedule(TimerKey::named("gone"));
        raw->removeFromParent();
    });
    SelfRemover* rawUpdater = updater.get();
    // From here the test holds no counted reference; the nodes live through the scene until their
    // callbacks remove them.
    updater.reset();
    byAction.reset();
    byTimer.reset();
    EXPECT_EQ(Probe::alive, 3);
    frames(10);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(Probe::alive, 0);
    (void)rawUpdater;
}

TEST_F(EngineTest, AParentDyingClearsTheParentLinkOfKeptChildren) {
    auto child = Node::create();
    {
        auto parent = Node::create();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
        // The child leaves through the pool, the parent goes now.
    }
    // Releases references still waiting in the pool, so that the check sees the child after its
    // parent is gone.
    ReleasePool::instance().drain();
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
