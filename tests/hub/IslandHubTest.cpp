// The island hub on the real package: its buildings' gates, the level notice, the loads that
// must not reach a hub that left, the island-state request after the background, and the
// right menu following the world-boss and challenge flags.
#include "ui/PackageFixture.h"

#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "hub/Scene_IsLand.h"
#include "protocol/system/SystemMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/ScenePattern.h"
#include "ui/WuiScrollMenu.h"

#include <gtest/gtest.h>

namespace {

// Opens the real hub scene against global state that SetUp fills in. A test picks the player's
// level first and then opens the hub, since the buildings are drawn open or closed from that level
// and the gates below.
class IslandHubTest : public hubtest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, "island");
        auto state = std::make_unique<SystemGetIslandStateOk>();
        // The gates are spread around level 4, which most tests use: the strengthening (3) is open
        // there, while pets (6), bossmap (5), qualifying (12) and community (10) are closed.
        state->strengthenOpenLevel = 3;
        state->petOpenLevel = 6;
        state->bossmapOpenLevel = 5;
        state->qualifyingOpenLevel = 12;
        state->communityOpenLevel = 10;
        state->islandHintDelay = -1;
        state->showRebirth = false;
        // Level 1 lists both events for any player, so the right menu has the two entries that the
        // event test expects to move.
        state->worldBossOpenLevel = 1;
        state->kingOpenLevel = 1;
        WKVT_GLOBAL.islandState = std::move(state);
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.teachStep = 0;
        // With both flags at -1 the right menu asks for nothing until a test serves a fresh island
        // state.
        WKVT_GLOBAL.islandFlagA = WKVT_GLOBAL.challengeState = -1;
        WKVT_GLOBAL.backgroundState = -1;
        // The mark keeps the download offer away. The last test clears it again to bring the offer
        // out.
        eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", true);
    }
    void TearDown() override {
        // The island state is global and would otherwise be carried into the next test.
        WKVT_GLOBAL.islandState.reset();
        PackageTest::TearDown();
    }

    /// A new hub on the stage, run until its pictures have all arrived.
    Scene_IsLand* openHub() {
        // The hub is the first child of the scene. A failed cast is reported without ending the
        // function, so the waiting condition checks hub_ before it uses it.
        scene_ = Scene_IsLand::scene(Scene_IsLand::kSceneTag);
        zrQoxDirector::sharedDirector()->replaceScene(scene_);
        frames(1);
        hub_ = dynamic_cast<Scene_IsLand*>(scene_->children().front().get());
        EXPECT_NE(hub_, nullptr);
        EXPECT_TRUE(framesUntil([&] { return hub_ && hub_->fullyLoaded(); }, 20000));
        return hub_;
    }

    // Answers an empty string when the item, its sprite or the animation is missing, so a
    // comparison with an expected name fails instead of reading through a null pointer.
    std::string animationOf(int tag) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(hub_->getGlobalMenuItemByTag(tag));
        if (!item) return "";
        auto* sprite = dynamic_cast<zrQoxSprite*>(item->normalImage());
        zrQoxAnimation* animation = sprite ? sprite->getAnimation(1) : nullptr;
        return animation ? animation->name() : "";
    }

    eng::Ptr<eng::Scene> scene_;
    // Not owning: it stays valid as long as scene_ keeps the scene and its children alive.
    Scene_IsLand* hub_ = nullptr;
};

TEST_F(IslandHubTest, GatesCloseBuildingsAndATapNamesTheLevel) {
    // Level 4 meets the gate of 3 but not those of 6 and 12, which gives one open picture and two
    // "_no" pictures.
    role().level = 4;
    openHub();
    EXPECT_EQ(animationOf(pq::island::Strengthen), "build6");
    EXPECT_EQ(animationOf(pq::island::Pets), "build9_no");
    EXPECT_EQ(animationOf(pq::island::Qualifying), "build4_no");
    EXPECT_EQ(animationOf(pq::island::Hall), "build7") << "no gate: always open";
    EXPECT_FALSE(hub_->petsOpen());
    frames(40);
    EXPECT_EQ(hub_->eggsLaunched(), 0) << "a closed pet house throws no eggs";

    // Emptied first, so that the notice at the front is the one the tap brings.
    uitest::clearNotices();
    eng::MenuItem* pets = hub_->getGlobalMenuItemByTag(pq::island::Pets);
    ASSERT_NE(pets, nullptr);
    pets->activate();
    const NOTIFY_MSG* notice = WNotifyManager::shareNotifyManager()->frontMsg();
    ASSERT_NE(notice, nullptr);
    // Searching backwards from position 0 can match at the very start only, so this asks whether
    // the text begins with 6, the gate of the pet house.
    EXPECT_EQ(notice->text.rfind("6", 0), 0u) << notice->text;
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 0);
}

TEST_F(IslandHubTest, ARebornPlayerFindsEveryBuildingOpen) {
    // Level 1 is below all the gates set above, so the rebirth rank alone can have opened these
    // buildings.
    role().level = 1;
    WKVT_GLOBAL.account.actorInfo->rebirthRank = 1;
    openHub();
    for (int tag : {1, 3, 4, 5, 7})
        EXPECT_EQ(animationOf(tag).find("_no"), std::string::npos) << tag;
    EXPECT_TRUE(hub_->petsOpen());
    // The pet house throws its eggs.
    const int eggs = hub_->eggsLaunched();
    frames(40);
    // Measured as a difference, because eggs may already have flown while openHub waited for the
    // pictures.
    EXPECT_GE(hub_->eggsLaunched() - eggs, 6);
}

TEST_F(IslandHubTest, AHubThatLeftBeforeItsPicturesArriveGetsNone) {
    role().level = 4;
    auto first = Scene_IsLand::scene(Scene_IsLand::kSceneTag);
    zrQoxDirector::sharedDirector()->replaceScene(first);
    frames(1);
    // This reference keeps the hub alive after its scene is replaced. Without it the checks at the
    // end would read a destroyed node.
    eng::Ptr<eng::Node> hub = first->children().front();
    auto* island = dynamic_cast<Scene_IsLand*>(hub.get());
    ASSERT_NE(island, nullptr);
    // The hub must still be waiting for its pictures here, or the rest would say nothing about
    // late arrivals.
    ASSERT_FALSE(island->fullyLoaded());
    // Another screen takes over at once, as the level-ten restart does.
    zrQoxDirector::sharedDirector()->replaceScene(stage());
    frames(30);
    EXPECT_FALSE(island->fullyLoaded());
    EXPECT_EQ(island->getGlobalMenuItemByTag(pq::island::Hall), nullptr);
}

TEST_F(IslandHubTest, BackFromTheBackgroundTheHubAsksForTheIslandStateOnce) {
    role().level = 4;
    connect();
    openHub();
    // Reads off what opening the hub has sent, so the count below covers just the frames after the
    // return.
    sentPairs();
    WKVT_GLOBAL.backgroundState = 0;
    frames(5);
    const auto pairs = sentPairs();
    // The pair 80/7 asks for the island state. Setting the flag back to -1 is what keeps the
    // following frames from asking again.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::pair<int, int>{80, 7}), 1);
    EXPECT_EQ(WKVT_GLOBAL.backgroundState, -1);
    // The armed flag lets the menu ask once more even if the answer says that both events are
    // closed.
    EXPECT_TRUE(hub_->rightMenuRebuild());
}

TEST_F(IslandHubTest, OpenEventsLightTheirEntriesAndMoveThemUp) {
    role().level = 4;
    connect();
    openHub();
    // The entries must have finished dropping in before their places in the menu are judged.
    ASSERT_TRUE(framesUntil([&] { return hub_->dropIns() == 0; }));
    WuiScrollMenu* menu = hub_->rightMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(hub_->rightMenuMode(), 0);

    SystemGetIslandStateOk fresh;
    fresh.value44 = true; // world boss open
    fresh.value41 = true; // challenge open
    serve({fresh.peerDataToBytes()});
    // Both flags open give mode 1, which puts the world boss at child 2; that is the child read
    // below.
    ASSERT_TRUE(framesUntil([&] { return hub_->rightMenuMode() == 1; }));
    EXPECT_EQ(WKVT_GLOBAL.islandFlagA, 1);
    EXPECT_EQ(WKVT_GLOBAL.challengeState, 1);
    eng::Node* worldBoss = menu->childAt(2);
    ASSERT_NE(worldBoss, nullptr);
    EXPECT_EQ(worldBoss->tag(), pq::island::WorldBoss);
    ASSERT_NE(worldBoss->childByTag(Scene_IsLand::kEntryLightTag), nullptr);
    EXPECT_TRUE(worldBoss->childByTag(Scene_IsLand::kEntryLightTag)->isVisible());
    // The fresh record only lends its flags: the kept one stays.
    EXPECT_EQ(WKVT_GLOBAL.islandState->petOpenLevel, 6);
}

TEST_F(IslandHubTest, ALevelTenPlayerIsOfferedTheFullResourcesOnce) {
    role().level = 10;
    eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", false);
    // Opened by hand instead of through openHub, since the mark is expected within three frames
    // and the test need not wait for the pictures. The stored mark is what makes the offer a
    // single one.
    scene_ = Scene_IsLand::scene(Scene_IsLand::kSceneTag);
    zrQoxDirector::sharedDirector()->replaceScene(scene_);
    frames(3);
    EXPECT_TRUE(eng::UserSettings::instance().getBool("NEED_DOWNLOAD_MARK", false));
}

} // namespace
