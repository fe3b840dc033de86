/*
 * Follows the level-up popup from opening to closing. On opening it asks the server for the new
 * attributes and starts its stars, fireworks and shower; the OK button then closes it and,
 * depending on the scene's tag and the player's record, offers a download, refreshes the room or
 * rebuilds the island. The tests set up the global record first, call show() to put a popup on a
 * tagged stage, and call ok() to close it. Hooks on the navigation object stand in for the next
 * screens and count how often they are asked for.
 */
#include "ui/PackageFixture.h"

#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/WBWin.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "hub/PlayerUpdate.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "ui/UI_BackgroundLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class LevelUpTest : public hubtest::PackageTest {
protected:
    // Both are held by reference, so a test can still question the popup and its old scene after
    // they have left the stage.
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<PlayerUpdate> popup;

    void SetUp() override {
        PackageTest::SetUp();
        zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder,
                                                           WBFireWork::kSet);
        // Starts without the mark, the state in which a level-ten player is offered the download.
        eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", false);
    }
    // Each call makes a new scene and a new popup. The tag is set before the popup joins, since it
    // tells which screen the popup lies on and so what closing does. The depth of 5 is what the
    // notice test builds on.
    PlayerUpdate& show(int sceneTag = pq::SceneTag::Island) {
        scene = stage();
        scene->setTag(sceneTag);
        popup = PlayerUpdate::node();
        scene->addChild(popup, 5);
        frames(2);
        return *popup;
    }
    // Goes through a real touch on the button, so the popup must be on the running scene when this
    // is called.
    void ok() { tap(centreOf(popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton))); }
    // Counts direct children by the kind they describe themselves as; deeper nodes are not looked
    // at.
    size_t childrenOf(eng::Node* node, const std::string& kind) {
        size_t n = 0;
        for (auto& child : node->children())
            if (child->describe() == kind) ++n;
        return n;
    }
};

TEST_F(LevelUpTest, AsksForTheAttributesAndShowsThem) {
    role();
    // Set by hand to see who clears it: the arriving reply does, as checked below.
    WKVT_GLOBAL.account.levelUpPending = true;
    connect();
    show();
    EXPECT_EQ(sentPairs(), (std::vector<std::pair<int, int>>{{21, 43}}));
    // A loading notice stands while the answer is awaited.
    EXPECT_TRUE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    PlayerGetAttributeOk reply;
    reply.attributes = "HP +120\nAttack +15";
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return !popup->label()->string().empty(); }));
    EXPECT_EQ(popup->label()->string(), "HP +120\nAttack +15");
    EXPECT_FALSE(WKVT_GLOBAL.account.levelUpPending);

    // Stars burst from the first frame on, fireworks run over the window, the shower falls on
    // the running scene.
    frames(30);
    EXPECT_GT(childrenOf(popup, "WBWinStar"), 0u);
    EXPECT_EQ(childrenOf(popup, "WBFireWorks"), 1u);
    ASSERT_NE(popup->shower(), nullptr);
    // The shower hangs on the scene and not on the popup, so removing the popup does not by itself
    // take it away.
    EXPECT_EQ(popup->shower()->parent(), scene.get());
}

TEST_F(LevelUpTest, AnAttributeReplyAfterClosingChangesNothing) {
    role();
    WKVT_GLOBAL.account.levelUpPending = true;
    connect();
    show();
    // Closed before the reply is served, so the reply finds no listener. The empty label and the
    // pending flag, still set, show that it was not used.
    ok();
    EXPECT_EQ(popup->parent(), nullptr);
    PlayerGetAttributeOk reply;
    reply.attributes = "late";
    serve({reply.peerDataToBytes()});
    frames(30);
    EXPECT_EQ(popup->label()->string(), "");
    EXPECT_TRUE(WKVT_GLOBAL.account.levelUpPending) << "nobody listens any more";
}

TEST_F(LevelUpTest, OkOffersTheDownloadOnlyAtLevelTenUnmarked) {
    int offers = 0;
    // Stands in for the real offer: it counts the calls and returns an empty node that the popup
    // can put in its place.
    pq::navigation().downloadOffer.fill([&] {
        ++offers;
        return eng::Node::create();
    });
    struct Case {
        int level;
        bool marked;
        int offers;
    } cases[] = {{10, false, 1}, {10, true, 0}, {11, false, 0}, {9, false, 0}};
    for (const Case& c : cases) {
        offers = 0;
        role().level = c.level;
        // The mark is a stored setting that outlives a popup, so each row writes its own.
        eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", c.marked);
        show(pq::SceneTag::Hall);
        ok();
        EXPECT_EQ(offers, c.offers) << c.level << (c.marked ? " marked" : "");
        EXPECT_EQ(popup->parent(), nullptr);
        // The offer goes where the popup was.
        if (c.offers) EXPECT_EQ(scene->childCount(), 1u) << "the shower went, the offer came";
    }
}

// At the record's last guided level the popup tells the player that the guidance ends there,
// in a notice box just above it on the running scene; at any other level nothing more shows.
TEST_F(LevelUpTest, TheLastGuidedLevelBringsItsNoticeAboveThePopup) {
    struct Case {
        int level, lastGuided;
        bool notice;
    } cases[] = {{12, 12, true}, {11, 12, false}, {13, 12, false}};
    for (const Case& c : cases) {
        AccountRoleActorLoginOk& record = role();
        record.level = c.level;
        // barLevel is the last guided level, and the notice needs it to equal the player's level:
        // 12 with 12 shows it, 11 and 13 do not.
        record.barLevel = c.lastGuided;
        show(pq::SceneTag::Hall);
        eng::Node* box = nullptr;
        for (auto& child : scene->children())
            if (child->describe() == "RechargeTipLayer") box = child.get();
        // Ends the test if the box is missing or unexpected; the rows without a notice then go on
        // to the next case.
        ASSERT_EQ(box != nullptr, c.notice) << c.level;
        if (!box) continue;
        // The popup lies at 5, so the box must be at 6 to cover it.
        EXPECT_EQ(box->zOrder(), popup->zOrder() + 1);
        std::vector<std::string> texts;
        // The text sits somewhere below the box, so all labels in its tree are gathered. A
        // std::function is needed because the lambda calls itself by name.
        std::function<void(eng::Node*)> collect = [&](eng::Node* node) {
            if (auto* label = dynamic_cast<eng::Label*>(node)) texts.push_back(label->string());
            for (auto& child : node->children())
                collect(child.get());
        };
        collect(box);
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            "From level 12 on you find your own way. Have fun exploring!"),
                  texts.end());
    }
}

TEST_F(LevelUpTest, ClosingInARoomAsksItToRefreshButTeardownDoesNot) {
    role();
    auto room = std::make_unique<RoomEnterRoomOk>();
    room->roomId = 77;
    room->serverMode = 3;
    WKVT_GLOBAL.account.enterRoomReply = std::move(room);
    connect();
    show(pq::SceneTag::Room);
    // Reads off what opening the popup has sent, so that the one message left is the one closing
    // sends.
    sentPairs();
    ok();
    auto sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    // The pair 60/12 is the room update.
    EXPECT_EQ(std::pair(sent[0].main, sent[0].sub), std::pair(60, 12));
    RoomUpdateRoom expected;
    expected.roomId = 77;
    // The expected message fills these settings with -1 and takes the room id and server mode from
    // the kept reply. Its length is then compared with that of the message sent.
    expected.battleMode = expected.playerNumMode = expected.mapId = expected.ownerId =
        expected.startMode = -1;
    expected.password = "-1";
    expected.serverMode = 3;
    EXPECT_EQ(sent[0].plain.size(), hubtest::plainBytes(expected).size());

    // Taken down with its scene, it leaves the room alone.
    show(pq::SceneTag::Room);
    sentPairs();
    // Removes the popup without the button. Sending belongs to the OK path, so nothing may go out
    // here.
    scene->removeChild(popup);
    frames(2);
    EXPECT_TRUE(sentPairs().empty());
    // The room reply is global; left in place it would make later popups believe they are in a
    // room.
    WKVT_GLOBAL.account.enterRoomReply.reset();
}

TEST_F(LevelUpTest, AfterAnIslandGuideClosingRebuildsTheIsland) {
    role();
    novice({{500, 1, 200}});
    int built = 0;
    // The hook builds an empty scene with the requested tag and counts the calls, so a second
    // rebuild would be noticed.
    pq::navigation().island.fill([&](int tag) {
        ++built;
        auto next = eng::Scene::create();
        next->setTag(tag);
        return next;
    });
    show(pq::SceneTag::Island);
    ok();
    EXPECT_EQ(built, 1);
    // Gives the director time to bring in the new scene. Old and new carry the same tag, so the
    // pointers are compared as well.
    frames(2);
    EXPECT_EQ(director.runningScene()->tag(), pq::SceneTag::Island);
    EXPECT_NE(director.runningScene(), scene.get());
}

TEST_F(LevelUpTest, TheShowerLeavesWithThePopupWhereverItFell) {
    role();
    show();
    // Holding the shower keeps it readable after the popup is gone. Its parent is the scene, so a
    // null parent shows that the popup took it down itself.
    eng::Ptr<eng::ParticleSystem> shower = popup->shower();
    ASSERT_NE(shower, nullptr);
    popup->removeFromParent(true);
    EXPECT_EQ(shower->parent(), nullptr);
}

TEST_F(LevelUpTest, Screenshots) {
    for (const char* lang : {"en", "zh-Hans"}) {
        language(lang);
        role();
        show();
        PlayerGetAttributeOk reply;
        reply.attributes = std::string(lang) == "en"
                               ? "Level 13!\nHP 1200 -> 1320\nAttack 500 -> 515\nStamina 80 -> 84"
                               : "13级！\n生命 1200 -> 1320\n攻击 500 -> 515\n体力 80 -> 84";
        // Hands the reply straight to the popup, so the pictures need no connection.
        popup->OnReceiveCallback(&reply);
        frames(50);
        std::printf("level-up (%s): %s\n", lang, shot(std::string("levelup-") + lang).c_str());
        director.reset();
    }
}

} // namespace
