// The scene director's tag stack beside the engine's scene stack, and the navigation table.
#include "../core/LogCapture.h"
#include "UiFixture.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"

using namespace eng;
using uitest::UiTest;

namespace {

// Sets the tag before the scene is handed over, because the tag stack notes a scene's tag at that
// moment.
Ptr<Scene> tagged(int tag) {
    auto scene = Scene::create();
    scene->setTag(tag);
    return scene;
}

class DirectorTest : public UiTest {
protected:
    zrQoxDirector& tags = *zrQoxDirector::sharedDirector();
    /// Runs the given scenes (the first run, the rest pushed) and steps a frame.
    void build(std::initializer_list<int> stack) {
        bool first = true;
        for (int tag : stack) {
            if (first)
                tags.runWithScene(tagged(tag));
            else
                tags.pushScene(tagged(tag));
            first = false;
        }
        frames(1);
    }
    void expectStacks(std::vector<int> expected) {
        // The frame comes first so that a change of scene just asked for has been carried out
        // before the two stacks are compared.
        frames(1);
        EXPECT_EQ(tags.tags(), expected);
        EXPECT_EQ(director.sceneCount(), expected.size());
        // `back()` needs at least one element, so an expected empty stack is checked by its size
        // alone.
        if (!expected.empty()) EXPECT_EQ(director.runningScene()->tag(), expected.back());
    }
};

TEST_F(DirectorTest, ResetAndBackKeepTheTagStackInStepWithTheEngine) {
    using namespace pq::SceneTag;
    // Island is on the stack twice, which lets the test below tell the upper one from the lower
    // one.
    build({Splash, Island, Growup, Island, Shop});
    tags.backToScene(Hall);
    expectStacks({Splash, Island, Growup, Island, Shop}); // not on the stack: nothing
    tags.backToScene(Shop);
    expectStacks({Splash, Island, Growup, Island, Shop}); // the top itself: nothing popped
    tags.backToScene(Island);
    expectStacks({Splash, Island, Growup, Island}); // the upper of two wins
    // Only the top entry is exchanged and the depth stays at four; the reset further down drops
    // every entry and leaves one.
    tags.replaceScene(tagged(pq::SceneTag::Room));
    expectStacks({Splash, Island, Growup, pq::SceneTag::Room});
    tags.popScene();
    expectStacks({Splash, Island, Growup});
    tags.resetToScene(tagged(Login));
    expectStacks({Login});
}

TEST_F(DirectorTest, ResetBeforeAnySceneRunsPushesAndUntaggedScenesStayUntagged) {
    // Nothing is running yet, so there is nothing to clear and the scene simply becomes the first
    // entry.
    tags.resetToScene(tagged(pq::SceneTag::Splash));
    expectStacks({pq::SceneTag::Splash});
    // A battle scene is made without a tag and tags itself once it is on stage.
    auto battle = Scene::create();
    tags.pushScene(battle);
    battle->setTag(pq::SceneTag::Battle);
    frames(1);
    // The tag was copied when the scene was pushed and a later `setTag` is not followed. The stack
    // keeps None while the scene itself says Battle, which is why `expectStacks` cannot be used
    // here.
    EXPECT_EQ(tags.tags(), (std::vector<int>{pq::SceneTag::Splash, pq::SceneTag::None}));
    EXPECT_EQ(director.runningScene()->tag(), pq::SceneTag::Battle);
    // A screen made with tag 0 is not found by its usual number.
    tags.replaceScene(tagged(pq::SceneTag::Untagged));
    // No entry carries the Shop tag, so the call leaves both stacks as they are.
    tags.backToScene(pq::SceneTag::Shop);
    expectStacks({pq::SceneTag::Splash, pq::SceneTag::Untagged});
}

TEST_F(DirectorTest, ScenesScaleTheDesignToTheWindowPerAxis) {
    // Each axis has its own factor against the 960 x 640 design: 1280 / 960 = 1.3333 and 720 / 640
    // = 1.125.
    Vec2 wide = zrQoxDirector::designScale(Size(1280, 720));
    EXPECT_NEAR(wide.x, 1.3333f, 1e-4);
    EXPECT_FLOAT_EQ(wide.y, 1.125f);
    EXPECT_EQ(zrQoxDirector::designScale(Size(960, 640)), Vec2(1, 1));
}

TEST_F(DirectorTest, AnUnfilledScreenSaysSoAndAFilledOneOpensThroughTheDirector) {
    pq::ClientTextMap texts{{"E_G_NOTIFY_SYS_USELESS", "This is not available yet."}};
    pq::setClientTexts(&texts);
    stage();
    LogCapture log("ui");
    EXPECT_FALSE(pq::navigation().shop.open());
    // The texts are a local map known by its address, so they are taken away before the test ends.
    // The notice was made by the call above and already has its text.
    pq::setClientTexts(nullptr);
    EXPECT_TRUE(log.contains("'shop'"));
    const NOTIFY_MSG* notice = WNotifyManager::shareNotifyManager()->frontMsg();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->kind, WNotifyManager::kFadingText);
    EXPECT_EQ(notice->text, "This is not available yet.");

    // The factory receives the tag to use: `open` passes the screen's usual one, while `push`
    // hands on the one given to it.
    pq::navigation().shop.fill([](int tag) { return tagged(tag); });
    EXPECT_TRUE(pq::navigation().shop.open());
    frames(1);
    EXPECT_EQ(director.runningScene()->tag(), pq::SceneTag::Shop);
    EXPECT_TRUE(pq::navigation().shop.push(pq::SceneTag::Untagged));
    frames(1);
    EXPECT_EQ(zrQoxDirector::sharedDirector()->tags().back(), pq::SceneTag::Untagged);
    pq::navigation().hall.fill([](int) { return Ptr<Scene>(); });
    EXPECT_FALSE(pq::navigation().hall.open()) << "a factory that makes nothing changes nothing";
}

} // namespace

namespace {

TEST_F(DirectorTest, ScenesTheCoreServicesStartGoThroughTheTagStack) {
    pq::navigation().splash.fill([](int tag) { return tagged(tag); });
    pq::navigation().login.fill([](int tag) { return tagged(tag); });
    // The changer has to be installed before the first scene is started, or the tag stack would
    // not follow. Opening the login then leaves it as the only entry, with the splash gone.
    zrQoxDirector::installSceneChanger();
    EXPECT_TRUE(pq::navigation().splash.run());
    EXPECT_TRUE(pq::navigation().login.open());
    expectStacks({pq::SceneTag::Login});
    // The navigation table is shared by the whole program, so the factories filled in here are
    // removed again for the tests that follow.
    pq::navigation().reset();
}

} // namespace
