// The player-versus-player battle layer on a small battlefield with two built heroes, driven
// frame by frame with the server's messages handed in as the connection would: the turn start
// (wind, critical shot, cursors, camera), the own hero's shot played out to the turn's report,
// the replay that waits for the shot, a remote shot, a turn start that waits for the bodies and
// the messages behind it (a walk, a face), a remote shot that waits for the walk before it, the
// no-hero watchdog, the events that end at once, and messages a peer got wrong.
#include "battle/scenes/BattleLayerFixture.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WPet.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "engine/Layer.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WCharacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace battlelayertest;

class BattleLayer : public BattleLayerFixture {
protected:
    /// Starts a turn as the server does and waits until it takes input.
    void startTurn(const BATTLE_CanStartCurRound& turn) {
        layer->receiveMessage(message(turn));
        ASSERT_TRUE(framesUntil([&] {
            return layer->m_screenState == GameFrontLayer::ScreenInput &&
                   record().curActorId == turn.currentPlayerId && settled();
        })) << "screen state "
            << layer->m_screenState;
    }
};

TEST_F(BattleLayer, EnteringBuildsTheFieldAndAsksForTheTreasures) {
    EXPECT_EQ(layer->tag(), BattleField::kLayerTag);
    EXPECT_EQ(layer->contentSize().width, 1000.0f);
    ASSERT_TRUE(layer->m_byteMap);
    ASSERT_EQ(layer->m_terrainPieces.size(), 1u);
    EXPECT_EQ(own->parent(), layer.get());
    EXPECT_EQ(own->layer, layer.get());
    // A light map's aim dots, hidden far away.
    ASSERT_TRUE(own->pointSprites[0]);
    EXPECT_FALSE(own->pointSprites[0]->isVisible());
    EXPECT_EQ(own->pointSprites[0]->parent(), own.get());
    ASSERT_TRUE(layer->m_glow);
    EXPECT_EQ(layer->m_glow->parent(), own.get());
    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_GetTreasureInfo>().size(), 1u);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_GetTreasureInfo>()[0]->roomId, kRoom);
    EXPECT_GT(layer->m_defaultScale, layer->m_camera->m_zoomOutLimit);
    NetSocketConnection& connection = *WKVT_GLOBAL.getConnection();
    for (auto [main, sub] : {std::pair{70, 12}, {70, 54}, {71, 64}, {71, 16}})
        EXPECT_TRUE(connection.getIsRegisterProtocolProcesser(&GameFrontLayer::OnNetWork,
                                                              layer.get(), main, sub))
            << main << "/" << sub;

    // Leaving the stage without a game over ends the battle in the record.
    layer->removeFromParent();
    frames(1);
    EXPECT_FALSE(
        connection.getIsRegisterProtocolProcesser(&GameFrontLayer::OnNetWork, layer.get(), 70, 12));
    EXPECT_TRUE(record().heroes.empty());
}

TEST_F(BattleLayer, OwnTurnStartsAndItsShotEndsInTheTurnReport) {
    startTurn(turnOf(kOwnId, 9, 1, 0, {6}, {123456, 7}));
    WBattleGlobal& rec = record();
    EXPECT_EQ(rec.windLevel, 6) << "wind is clamped to 6";
    EXPECT_FLOAT_EQ(layer->m_wind.x, 0.06f);
    EXPECT_TRUE(own->isCritical) << "the turn's critical flag arms the shot";
    EXPECT_EQ(rec.turnCritical, 0);
    EXPECT_EQ(rec.roundCursor, 1) << "round 1 of a list of two";
    EXPECT_EQ(layer->m_roundNumber, 1);
    EXPECT_TRUE(layer->m_acceptServerMessage);
    // Before the server's table the fallback points and rows are known, but no chest stands.
    EXPECT_EQ(layer->m_treasurePoints.size(), 5u);
    EXPECT_TRUE(layer->m_treasures.empty());

    // The own hero fires; the hit points come at once, the death waits for the shot.
    layer->SendMsgShoot(own->pos + b2Vec2(40, 60), b2Vec2(4, 4), 1);
    frames(1);
    EXPECT_FALSE(layer->m_acceptServerMessage);
    EXPECT_TRUE(layer->m_shotFired);

    BATTLE_UpdateHP hp;
    hp.count = 1;
    hp.playerIds = {kRemoteId};
    hp.hps = {5};
    layer->receiveMessage(message(hp));
    EXPECT_EQ(remote->hp, 5) << "hit points are applied on arrival";
    BATTLE_SomeOneDead dead;
    dead.killerId = kOwnId;
    dead.count = 1;
    dead.playerIds = {kRemoteId};
    layer->receiveMessage(message(dead));
    frames(2);
    EXPECT_EQ(layer->m_serverQueue.size(), 1u) << "the death waits while the shot plays";

    ASSERT_TRUE(framesUntil(
        [&] { return layer->m_screenState == GameFrontLayer::ScreenWaitNextTurn; }, 3000))
        << "screen state " << layer->m_screenState;
    const auto reports = layer->sent<BATTLE_EndCurRound>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->roomId, kRoom);
    EXPECT_EQ(reports[0]->playerId, kOwnId);
    EXPECT_EQ(reports[0]->currentPlayerId, kOwnId);
    EXPECT_FALSE(layer->m_shotFired);
    EXPECT_GT(layer->m_waitTime, GameFrontLayer::kWaitNextTurnSeconds - 1);
    frames(2);
    EXPECT_TRUE(layer->m_serverQueue.empty()) << "the reported turn lets the death through";
    EXPECT_EQ(remote->hp, 0);

    // The next turn is a new whole round of the remote hero.
    startTurn(turnOf(kRemoteId, -8, 0, 1, {}, {}));
    EXPECT_EQ(record().windLevel, -6);
    EXPECT_EQ(layer->m_roundNumber, 2);
    EXPECT_EQ(record().roundFlag, 0);
    EXPECT_EQ(record().roundCursor, 0) << "an empty list: the round counter, then 0";
}

TEST_F(BattleLayer, RemoteShotHoldsTheReplayAndPlacesTheRemoteHeroes) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {1}, {2}));
    // A relayed shot that is not the current hero's only places the remote heroes.
    BATTLE_OtherShoot notCurrent;
    notCurrent.playerId = kOwnId;
    notCurrent.setPointFloat(10, 10);
    notCurrent.setVelocityFloat(1, 1);
    notCurrent.count = 2;
    notCurrent.playerIds = {kOwnId, kRemoteId};
    notCurrent.setCurPositionsFloat({111, 640.5f}, {150, 160});
    layer->receiveMessage(message(notCurrent));
    frames(2);
    EXPECT_TRUE(layer->m_acceptServerMessage);
    EXPECT_EQ(remote->pos.x, 640.5f);
    EXPECT_EQ(remote->prevPos.x, 640.5f);
    EXPECT_NE(own->pos.x, 111.0f) << "a local hero is not moved by a relay";

    BATTLE_OtherShoot shot = notCurrent;
    shot.playerId = kRemoteId;
    shot.setPointFloat(remote->pos.x - 40, remote->pos.y + 60);
    shot.setVelocityFloat(-3, 4);
    shot.count = 0;
    BATTLE_OtherPass later;
    later.playerId = kRemoteId;
    layer->receiveMessage(message(shot));
    layer->receiveMessage(message(later));
    frames(1);
    EXPECT_FALSE(layer->m_acceptServerMessage);
    frames(3);
    EXPECT_EQ(layer->m_serverQueue.size(), 1u) << "nothing more is replayed during the shot";
    ASSERT_TRUE(framesUntil(
        [&] { return layer->m_screenState == GameFrontLayer::ScreenWaitNextTurn; }, 3000));
    frames(2);
    EXPECT_TRUE(layer->m_serverQueue.empty());
}

TEST_F(BattleLayer, TheNextTurnStartsOnlyWhenARelayedWalkHasPlayedOut) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    // A slow client gets the walk, the pass and the next turn in one burst: the turn must not
    // start from wherever the replayed walk has got to by then. The walk leaves a ledge, so its
    // end is a fall that comes only after the walk's linger.
    const b2Vec2 ledge = remote->pos + b2Vec2(0, 200);
    for (int i = 0; i < 6; ++i) {
        BATTLE_OtherPlayerMove step;
        step.playerId = kRemoteId;
        step.stepCount = 1;
        step.directions = {1};
        step.setPositionFloat(ledge.x, ledge.y);
        layer->receiveMessage(message(step));
    }
    BATTLE_OtherPass pass;
    pass.playerId = kRemoteId;
    layer->receiveMessage(message(pass));
    layer->receiveMessage(message(turnOf(kOwnId, 0, 0, 1, {}, {})));

    const auto turnStartQueued = [&] {
        return std::any_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                           [](const auto& e) { return e && e->type == GameFrontLayer::NextRound; });
    };
    bool queued = false, started = false;
    b2Vec2 atStart(0, 0);
    for (int i = 0; i < 3000 && !started; ++i) {
        queued = queued || turnStartQueued();
        director.mainLoop();
        if (queued && !turnStartQueued()) {
            started = true;
            atStart = remote->pos;
            EXPECT_FALSE(remote->isSettling());
        }
    }
    ASSERT_TRUE(started);
    EXPECT_LT(atStart.x, 690) << "the walk was played";
    frames(120);
    EXPECT_EQ(remote->pos.x, atStart.x) << "the fighter still walked after the turn had started";
    EXPECT_EQ(remote->pos.y, atStart.y);
}

TEST_F(BattleLayer, TheNextTurnStartsOnlyWhenTheShootersFaceHasPlayedOut) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    // The shooter's turn-end face ends in an idle step that sets the body down again; a slow
    // client gets the next turn while the face still plays.
    remote->SendMsgFail();
    frames(1);
    ASSERT_EQ(remote->runStatus, WHero::Fail);
    layer->receiveMessage(message(turnOf(kOwnId, 0, 0, 0, {}, {})));
    ASSERT_TRUE(framesUntil([&] { return record().curActorId == kOwnId; }));
    ASSERT_TRUE(framesUntil([&] {
        return std::none_of(
            layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
            [](const auto& e) { return e && e->type == GameFrontLayer::NextRound; });
    }));
    EXPECT_EQ(remote->runStatus, WHero::Normal) << "the turn started during the face";
    EXPECT_FALSE(remote->isSettling());
}

TEST_F(BattleLayer, ATurnThatWaitsForAWalkKeepsItsTurnDataWhenTheTurnAfterItArrives) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    const int round = layer->m_roundNumber;
    // The remote fighter is still walking here when its turn is passed: the own turn waits
    // for the walk, and the server, past its time-out, starts the turn after it behind it.
    remote->unscheduleUpdate();
    remote->moveSteps = 1;
    BATTLE_OtherPass pass;
    pass.playerId = kRemoteId;
    layer->receiveMessage(message(pass));
    layer->receiveMessage(message(turnOf(kOwnId, 3, 1, 0, {1}, {700, 3})));
    layer->receiveMessage(message(turnOf(kRemoteId, -2, 0, 1, {2}, {800, 4})));
    frames(60);
    EXPECT_EQ(record().curActorId, kOwnId) << "the waiting turn keeps its actor";
    EXPECT_EQ(record().prevActorId, kRemoteId);
    EXPECT_EQ(record().roundFlag, 0);
    EXPECT_EQ(record().turnCritical, 1);
    EXPECT_EQ(record().windLevel, 3);
    EXPECT_EQ(record().numberList1, (std::vector<int32_t>{1}));
    EXPECT_EQ(record().numberList2, (std::vector<int32_t>{700, 3}));
    ASSERT_EQ(layer->m_serverQueue.size(), 1u) << "the turn after it waits in the queue";

    const WBEvent* waiting = nullptr;
    for (const auto& event : layer->m_eventQueue)
        if (event && event->type == GameFrontLayer::NextRound) waiting = event.get();
    ASSERT_NE(waiting, nullptr);
    remote->moveSteps = 0;
    remote->scheduleUpdate();
    // The frame the own turn starts.
    ASSERT_TRUE(framesUntil(
        [&] {
            return std::none_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                                [&](const auto& e) { return e.get() == waiting; });
        },
        5));
    EXPECT_EQ(layer->m_roundNumber, round) << "the own turn begins no round";
    EXPECT_TRUE(own->isCritical) << "the own turn keeps its critical shot";
    EXPECT_EQ(record().roundCursor, WBattleGlobal::cursorFor(round, 2));

    ASSERT_TRUE(framesUntil([&] { return layer->m_roundNumber == round + 1; }))
        << "the round begins with the turn that says so";
    EXPECT_EQ(layer->GetCurrentHero(), remote.get());
    EXPECT_EQ(layer->GetOldHero(), own.get());
    EXPECT_EQ(record().numberList2, (std::vector<int32_t>{800, 4}));
    EXPECT_EQ(record().roundCursor, WBattleGlobal::cursorFor(round + 1, 2));
}

TEST_F(BattleLayer, TheNextTurnsShotIsReplayedOnlyOnceThatTurnHasStarted) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    // A slow client is still playing the remote fighter's long walk when the next turn's
    // start and that turn's shot come in. On the shooting client the fighter stood at the
    // shot's reported point, after the turn-start camera; the shot must find it there here too,
    // not re-placed in mid-walk and carried on by the steps still to go.
    BATTLE_OtherPlayerMove walk;
    walk.playerId = kRemoteId;
    walk.stepCount = 40;
    walk.directions = {1}; // the count and one direction byte
    walk.setPositionFloat(remote->pos.x, remote->pos.y);
    layer->receiveMessage(message(walk));
    BATTLE_OtherPass pass;
    pass.playerId = kRemoteId;
    layer->receiveMessage(message(pass));
    layer->receiveMessage(message(turnOf(kRemoteId, 0, 0, 0, {}, {})));
    BATTLE_OtherShoot shot;
    shot.playerId = kRemoteId;
    shot.setPointFloat(600, 160);
    shot.setVelocityFloat(-3, 4);
    shot.count = 1;
    shot.playerIds = {kRemoteId};
    shot.setCurPositionsFloat({600}, {102});
    layer->receiveMessage(message(shot));

    bool cameraFirst = false;
    ASSERT_TRUE(framesUntil([&] {
        cameraFirst = cameraFirst || layer->m_screenState == GameFrontLayer::ScreenTurnStart;
        return layer->m_currentEvent && layer->m_currentEvent->type == GameFrontLayer::Shoot;
    }));
    EXPECT_TRUE(cameraFirst) << "the turn-start camera comes before the shot";
    EXPECT_EQ(remote->pos.x, 600.0f) << "the shooter stands where its client had it";
    EXPECT_FALSE(remote->isSettling());
    EXPECT_FALSE(layer->m_acceptServerMessage) << "the rest of the queue waits for the shot";
}

TEST_F(BattleLayer, ARelayedShotWaitsForTheWalkBeforeItAndPassesTheChestsItNeverReached) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    // The remote fighter walked 40 steps left, one message a step, and then fired. Here it has
    // fallen behind the steps when the shot comes, which names where it stood as it fired. A
    // chest lies past that point, out of reach there, but within reach of where the fighter
    // would end if it took the rest of its steps again from the shot's point.
    own->pos = own->prevPos = b2Vec2(100, own->pos.y);
    own->setPosition(own->pos.x, own->pos.y);
    const b2Vec2 start = remote->pos, end = start - b2Vec2(40 * 3, 0);
    auto chest = WTreasure::buildTreasure("");
    chest->itemKind = 0;
    chest->value1 = 30;
    chest->setPosition(end.x - 80 - 10 - chest->rects.at(0).maxX(), 110);
    layer->addChild(chest.get());
    layer->m_treasures.push_back(chest);

    const auto step = [&](int i) {
        BATTLE_OtherPlayerMove move;
        move.playerId = kRemoteId;
        move.stepCount = 1;
        move.directions = {1};
        move.setPositionFloat(start.x - 3.0f * static_cast<float>(i), start.y);
        layer->receiveMessage(message(move));
    };
    step(0);
    ASSERT_TRUE(framesUntil([&] { return remote->runStatus == WHero::MoveLeft; }));
    remote->unscheduleUpdate();
    for (int i = 1; i < 40; ++i)
        step(i);
    BATTLE_OtherShoot shot;
    shot.playerId = kRemoteId;
    shot.setPointFloat(end.x, end.y + 60);
    shot.setVelocityFloat(3, 4);
    shot.count = 1;
    shot.playerIds = {kRemoteId};
    shot.setCurPositionsFloat({end.x}, {end.y});
    layer->receiveMessage(message(shot));
    frames(60);
    remote->scheduleUpdate();

    ASSERT_TRUE(framesUntil([&] { return remote->runStatus == WHero::Shoot; }));
    EXPECT_EQ(remote->pos.x, end.x) << "the fighter stands where its client had it";
    EXPECT_EQ(remote->pos.y, end.y);
    EXPECT_FALSE(remote->hasStepsLeft());
    EXPECT_EQ(layer->m_treasures.size(), 1u) << "the chest its client never reached is there";
    EXPECT_EQ(chest->parent(), layer.get());
    EXPECT_FLOAT_EQ(remote->attackMultiple, 1.0f);
}

TEST_F(BattleLayer, WatchdogReportsEveryThreeSecondsWithoutACurrentHero) {
    layer->receiveMessage(message(turnOf(-1, 0, 0, 0, {}, {})));
    const double dt = director.animationInterval();
    const int threeSeconds = static_cast<int>(std::ceil(3.0 / dt));
    frames(threeSeconds - 3);
    EXPECT_TRUE(layer->sent<BATTLE_EndCurRound>().empty()) << "not before 3 s";
    frames(6);
    auto reports = layer->sent<BATTLE_EndCurRound>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->playerId, kOwnId);
    EXPECT_EQ(reports[0]->currentPlayerId, -1);
    frames(threeSeconds + 3);
    EXPECT_EQ(layer->sent<BATTLE_EndCurRound>().size(), 2u) << "and again 3 s later";
}

TEST_F(BattleLayer, EventsThatEndAtOncePlayInOneFrame) {
    startTurn(turnOf(kOwnId, 0, 0, 0, {}, {}));
    // A move then a big skill: both handled in one pass; a skill of an unknown record ends too.
    layer->SendMsgMoverPlayer(kOwnId, own->pos, 1, 1);
    layer->SendMsgUseSkill(kOwnId, 4242);
    layer->SendMsgUseBigSkill();
    layer->SendMsgDeath(999);
    layer->processEvent();
    EXPECT_TRUE(layer->m_eventQueue.empty());
    ASSERT_TRUE(layer->m_currentEvent);
    EXPECT_TRUE(layer->m_currentEvent->isEnd());

    // The angry value goes through the second channel, even while a shot plays, capped.
    layer->SendMsgShoot(own->pos + b2Vec2(40, 60), b2Vec2(0.5f, 1), 1);
    layer->SendMsgUpdateAngryValue(kOwnId, 500);
    layer->SendMsgUpdateAngryValue(999, 5);
    layer->processEvent();
    EXPECT_EQ(layer->m_currentEvent->type, GameFrontLayer::Shoot);
    EXPECT_EQ(own->angryValue, 100);

    // A pass reports itself and queues the wait for the next turn behind the shot.
    layer->SendMsgPassRound();
    layer->processEvent();
    EXPECT_EQ(layer->m_eventQueue.size(), 1u) << "the pass waits for the shot";
}

TEST_F(BattleLayer, AStepIsSentOnlyWhenTheOwnFighterTakesIt) {
    startTurn(turnOf(kOwnId, 0, 0, 0, {}, {}));
    // Busy (here: hurt), the fighter drops the step, and so the others must not walk it.
    own->runStatus = WHero::Hurt;
    sendBattleMove(*layer, *own, 1);
    layer->processEvent();
    EXPECT_TRUE(layer->sent<BATTLE_PlayerMove>().empty());
    own->runStatus = WHero::Normal;
    sendBattleMove(*layer, *own, 1);
    layer->processEvent();
    const auto steps = layer->sent<BATTLE_PlayerMove>();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->playerId, kOwnId);
    EXPECT_EQ(steps[0]->directions, std::vector<uint8_t>{1});
    // A step queued without the flag (a relayed one) is played, never sent back.
    layer->SendMsgMoverPlayer(kOwnId, own->pos, 0, 1);
    layer->processEvent();
    EXPECT_EQ(layer->sent<BATTLE_PlayerMove>().size(), 1u);
}

TEST_F(BattleLayer, TheGlowOfABlinkingDefenceFadesOutAndInOnceEveryTwoSeconds) {
    own->defenceType = 19;
    frames(30);
    // Half way through the first fade-out: a blink restarted every frame would never fade.
    EXPECT_LT(layer->m_glow->opacity(), 200);
    frames(90);
    EXPECT_GT(layer->m_glow->opacity(), 200);
}

TEST_F(BattleLayer, MessagesAPeerGotWrongChangeNothing) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const b2Vec2 ownAt = own->pos, remoteAt = remote->pos;

    BATTLE_OtherShoot badShot;
    badShot.playerId = kRemoteId;
    badShot.setPointFloat(nan, 10);
    badShot.setVelocityFloat(1, 1);
    badShot.count = 5; // more than the columns hold
    badShot.playerIds = {kRemoteId, kRemoteId};
    badShot.setCurPositionsFloat({nan, 3.0e9f}, {3, 3}); // the second finite but absurd

    // A finite launch far beyond any shot is not flown either.
    BATTLE_OtherFly hugeFly;
    hugeFly.playerId = kRemoteId;
    hugeFly.setPointFloat(10, 10);
    hugeFly.setVelocityFloat(1.0e20f, 0);

    BATTLE_OtherSkillEquip badSkills;
    badSkills.playerId = kRemoteId;
    badSkills.count = 2;
    badSkills.skillIds = {3, 120};

    BATTLE_UpdateHP badHp;
    badHp.count = 4;
    badHp.playerIds = {555, kRemoteId};
    badHp.hps = {1};

    BATTLE_SomeOneDead badDeath;
    badDeath.count = 3;
    badDeath.playerIds = {555};
    badDeath.firstKill = true;

    BATTLE_OtherPlayerMove noDirection;
    noDirection.playerId = kRemoteId;
    noDirection.setPositionFloat(1, 1);

    BATTLE_CanStartCurRound error = turnOf(kOwnId, 0, 0, 0, {}, {});
    error.status = kErrorStatus;

    auto reborn = std::make_unique<BATTLE_PlayerReborn>();
    reborn->count = 9;
    reborn->playerIds = {kRemoteId, kRemoteId};
    reborn->setCurPositionsFloat({nan, 5}, {5, -4.0e9f});

    layer->receiveMessage(message(badShot));
    layer->receiveMessage(message(hugeFly));
    layer->receiveMessage(message(badSkills));
    layer->receiveMessage(message(badHp));
    layer->receiveMessage(message(badDeath));
    layer->receiveMessage(message(noDirection));
    layer->receiveMessage(message(error));
    layer->receiveMessage(std::move(reborn));
    frames(20);

    EXPECT_TRUE(layer->m_serverQueue.empty());
    EXPECT_TRUE(layer->m_acceptServerMessage) << "a shot that is not a number is not played";
    EXPECT_EQ(layer->m_screenState, GameFrontLayer::ScreenInput) << "no fly is followed";
    EXPECT_EQ(remote->hp, 1000) << "the hit points without a column entry are not guessed";
    EXPECT_EQ(remote->pos.x, remoteAt.x);
    EXPECT_EQ(own->pos.x, ownAt.x);
    EXPECT_FALSE(layer->m_firstKillPending) << "two heroes: no first-kill camera";
    EXPECT_EQ(record().curActorId, kRemoteId) << "an error reply is dropped";
    EXPECT_FALSE(remote->isDead);
}

TEST_F(BattleLayer, RelayedFactsBecomeTheLayersEvents) {
    startTurn(turnOf(kRemoteId, 0, 0, 0, {}, {}));
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    notices.clearAllNotify();
    const pq::ClientTextMap texts = {{"E_BATTLE_PLAYERLOST", "Player,has left."}};
    pq::setClientTexts(&texts);

    // The server hands the remote hero to this client's AI; a missing level is level 0.
    BATTLE_AIControlCommon ai;
    ai.count = 1;
    ai.playerIds = {kRemoteId};
    layer->receiveMessage(message(ai));
    // Frozen heroes thaw; a revival places a hero.
    remote->isFrozen = true;
    remote->frozenRounds = 2;
    BATTLE_FrozenOver thaw;
    thaw.playerIds = {kRemoteId};
    layer->receiveMessage(message(thaw));
    BATTLE_PlayerReborn reborn;
    reborn.count = 1;
    reborn.playerIds = {kOwnId};
    reborn.setCurPositionsFloat({420}, {500});
    layer->receiveMessage(message(reborn));
    frames(6);
    EXPECT_EQ(remote->ctrlType, WHero::ClientAi);
    EXPECT_EQ(remote->aiIndex, 0);
    EXPECT_FALSE(remote->isFrozen);
    EXPECT_EQ(remote->frozenRounds, 0);
    EXPECT_TRUE(layer->m_serverQueue.empty());

    // Another player leaves: marked lost, named in the notice between the text's two parts.
    BATTLE_PlayerLose lost;
    lost.playerId = kRemoteId;
    layer->receiveMessage(message(lost));
    frames(3);
    EXPECT_TRUE(remote->isPlayerLose);
    ASSERT_EQ(notices.queuedCount(), 1u);
    EXPECT_EQ(notices.frontMsg()->text, "Player " + remote->accountName + " has left.");
    EXPECT_EQ(notices.frontMsg()->kind, WNotifyManager::kFadingText);
    notices.clearAllNotify();

    // The own player is reported lost: only the box, whose button leaves for the hall.
    int hallTag = -1;
    pq::navigation().hall.fill([&](int tag) {
        hallTag = tag;
        return eng::Ptr<eng::Scene>();
    });
    lost.playerId = kOwnId;
    layer->receiveMessage(message(lost));
    frames(3);
    ASSERT_EQ(notices.queuedCount(), 1u);
    const NOTIFY_MSG* box = notices.frontMsg();
    EXPECT_EQ(box->kind, WNotifyManager::kMessageBox);
    ASSERT_TRUE(box->callback);
    box->callback(box->user, 0, 0, 0);
    EXPECT_EQ(hallTag, 0);
    EXPECT_FALSE(own->isPlayerLose);
    pq::navigation().hall.clear();
    notices.clearAllNotify();

    // The game over is kept for the result and zooms out for good; touch is locked. A player
    // whose guide waits for the end of the first match takes it up there, and the battle's
    // rules follow: its last shells fly as the guide has them.
    auto tasks = std::make_unique<TaskTiroTaskOk>();
    tasks->taskIds = {7};
    tasks->levels = {std::numeric_limits<int32_t>::min()};
    tasks->interfaceIds = {-1};
    tasks->steps = {0};
    WKVT_GLOBAL.account.noviceTasks = std::move(tasks);
    ASSERT_FALSE(layer->m_rules.guided);
    BATTLE_GameOver over;
    over.winnerCamp = 0;
    layer->receiveMessage(message(over));
    frames(3);
    EXPECT_TRUE(WKVT_GLOBAL.teachRunning);
    EXPECT_TRUE(layer->m_rules.guided);
    EXPECT_FALSE(layer->m_rules.shellsMeetTerrain());
    WKVT_GLOBAL.teachRunning = false;
    WKVT_GLOBAL.account.noviceTasks.reset();
    ASSERT_TRUE(record().getSettlement());
    EXPECT_EQ(record().getSettlement()->winnerCamp, 0);
    EXPECT_TRUE(layer->m_gameOver);
    EXPECT_EQ(layer->m_screenState, GameFrontLayer::ScreenResultZoom);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchLocked);
    pq::setClientTexts(nullptr);
    // After a game over leaving keeps the record for the result screens.
    layer->removeFromParent();
    frames(1);
    EXPECT_EQ(record().heroes.size(), 2u);
    layer.reset();
    frames(1);
    EXPECT_EQ(own->layer, nullptr) << "the kept heroes forget the freed layer";
}

TEST(BattleHandshake, DueAfterThirtySecondsOfUpdatesAndThenAgain) {
    BattleHandshakeTimer timer;
    const float dt = 1.0f / 64;
    int due = 0, firstAt = -1;
    for (int frame = 1; frame <= 64 * 61; ++frame)
        if (timer.tick(dt)) {
            if (firstAt < 0) firstAt = frame;
            ++due;
        }
    EXPECT_EQ(firstAt, 64 * 30 + 1) << "strictly more than 30 s";
    EXPECT_EQ(due, 2);
}

TEST_F(BattleLayer, TheSceneStacksItsLayersOnceAndKeepsTheHandshakeTime) {
    layer->removeFromParent();
    layer.reset();
    eng::Ptr<BattleScene> battle = BattleScene::scene();
    battle->LoadingResource(smallMap());
    ASSERT_TRUE(battle->m_loaded);
    const size_t children = battle->childCount();
    GameFrontLayer* field = battle->m_battleLayer;
    ASSERT_TRUE(field && battle->m_background && battle->m_overlay && battle->m_hud);
    EXPECT_EQ(battle->m_middleground, nullptr);
    ASSERT_TRUE(battle->m_dimLayer);
    EXPECT_FALSE(battle->m_dimLayer->isVisible());
    EXPECT_EQ(battle->m_dimLayer->opacity(), BattleScene::kDimOpacity);
    EXPECT_EQ(field->m_scene, battle.get());
    EXPECT_EQ(field->hud(), battle->m_hud);
    EXPECT_EQ(battle->m_background->followLayer(), field);
    EXPECT_EQ(battle->m_hud->zOrder(), BattleScene::kHudZOrder);
    // Drawing order: background, dimming, battlefield, overlay.
    const auto& kids = battle->children();
    const auto at = [&](const eng::Node* node) {
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == node) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at(battle->m_background), at(battle->m_dimLayer));
    EXPECT_LT(at(battle->m_dimLayer), at(field));
    EXPECT_LT(at(field), at(battle->m_overlay));

    director.replaceScene(battle);
    frames(30);
    EXPECT_EQ(battle->tag(), BattleScene::kTag);
    battle->LoadingResource(smallMap());
    EXPECT_EQ(battle->childCount(), children) << "a second load builds nothing";
    EXPECT_EQ(battle->m_battleLayer, field);
    EXPECT_GT(battle->m_shakeTimer.elapsed(), 0.4f) << "the handshake time runs on";
}

TEST_F(BattleLayer, ATurnEndsWithTheVerdictsFaceOrThePetsAttack) {
    startTurn(turnOf(kOwnId, 0, 0, 0, {6}, {123456}));
    WBattleGlobal& rec = record();
    // The face follows the first shared number's low two bits.
    EXPECT_EQ(GameFrontLayer::turnFace(true, 6), 8);
    EXPECT_EQ(GameFrontLayer::turnFace(false, 6), 9);
    EXPECT_EQ(GameFrontLayer::turnFace(true, 4), 5);
    EXPECT_EQ(GameFrontLayer::turnFace(false, 7), 17);

    // The pet attacks when its chance reaches the last shared number mod 10000 (3456).
    own->petKind = 1;
    own->petType = 1; // a plane pet
    own->petValueA = 3456;
    own->buildPet();
    ASSERT_TRUE(own->pet);
    layer->addChild(own->pet.get(), 1);
    EXPECT_FALSE(layer->isPetAttack()) << "nobody was hit";
    rec.shotHeroes = {own, remote};
    EXPECT_EQ(layer->getFirstShootedHero(), remote.get()) << "the first hit of another camp";
    EXPECT_TRUE(layer->isPetAttack());
    own->petValueA = 3455;
    EXPECT_FALSE(layer->isPetAttack());
    own->petValueA = 3456;
    remote->isFrozen = true;
    EXPECT_FALSE(layer->isPetAttack()) << "a frozen target is left alone";
    remote->isFrozen = false;
    // A pet that has left the field (its owner died) does not attack, nor does a pet type
    // that was never built.
    own->pet->removeFromParent(false);
    EXPECT_FALSE(layer->isPetAttack());
    layer->addChild(own->pet.get(), 1);
    {
        eng::Ptr<WPet> kept = own->pet;
        own->petType = 7;
        own->pet = nullptr;
        own->buildPet();
        EXPECT_FALSE(layer->isPetAttack());
        own->petType = 1;
        own->pet = kept;
    }

    // A shot that hit the pet's target: the pet's attack comes first, replay held meanwhile.
    layer->m_shotFired = true;
    layer->checkNextRound();
    EXPECT_FALSE(layer->m_acceptServerMessage);
    EXPECT_TRUE(layer->m_petAttackDone);
    ASSERT_FALSE(layer->m_eventQueue.empty());
    EXPECT_EQ(layer->m_eventQueue.back()->type, GameFrontLayer::PetPlane);

    // Back from the pet: the turn is over; an ally among the hit makes it a failure.
    layer->m_eventQueue.clear();
    own->eventQueue.clear();
    layer->checkNextRound();
    EXPECT_TRUE(layer->m_acceptServerMessage);
    EXPECT_FALSE(layer->m_petAttackDone);
    ASSERT_FALSE(layer->m_eventQueue.empty());
    EXPECT_EQ(layer->m_eventQueue.back()->type, GameFrontLayer::WaitNextRound);
    ASSERT_FALSE(own->eventQueue.empty());
    EXPECT_EQ(own->eventQueue.back()->type, WHero::Fail);

    // Only enemies hit: a win.
    rec.shotHeroes = {remote};
    own->eventQueue.clear();
    own->petKind = -1;
    layer->m_shotFired = true;
    layer->checkNextRound();
    ASSERT_FALSE(own->eventQueue.empty());
    EXPECT_EQ(own->eventQueue.back()->type, WHero::SureWin);
}

TEST_F(BattleLayer, APetAttackEndsWhenThePetReportsOrHasLeftTheField) {
    startTurn(turnOf(kOwnId, 0, 0, 0, {}, {}));
    own->petKind = 1;
    own->petType = 1;
    own->buildPet();
    ASSERT_TRUE(own->pet);
    const auto backToTheHero = [&] {
        return layer->m_screenState == GameFrontLayer::ScreenIdle && !layer->m_eventQueue.empty() &&
               layer->m_eventQueue.back()->type == GameFrontLayer::TurnStartCamera;
    };
    // The pet reports its attack over.
    layer->addChild(own->pet.get(), 1);
    layer->m_screenState = GameFrontLayer::ScreenWaitPet;
    layer->processScrean();
    EXPECT_EQ(layer->m_screenState, GameFrontLayer::ScreenWaitPet) << "still attacking";
    own->pet->setPetEventState(22);
    layer->processScrean();
    EXPECT_TRUE(backToTheHero());
    EXPECT_EQ(own->pet->petEventState(), 0);
    // A pet taken off the field before or during its attack would never report: the turn goes
    // on without it.
    own->pet->removeFromParent(false);
    for (int state : {GameFrontLayer::ScreenPetPlane, GameFrontLayer::ScreenWaitPet}) {
        layer->m_eventQueue.clear();
        layer->m_screenState = state;
        layer->processScrean();
        EXPECT_TRUE(backToTheHero()) << "state " << state;
    }
}

TEST_F(BattleLayer, ARevivalFallsInAFreeColumnOrFromASpawnPointOnADugOutMap) {
    // The floor spans x 0..1000 at y 0..100: columns drawn beyond it have nothing below them.
    for (int i = 0; i < 20; ++i) {
        const b2Vec2 at = layer->getRebornPosition();
        EXPECT_EQ(at.y, 600 - 100);
        EXPECT_GE(at.x, 250);
        EXPECT_LT(at.x, 1000 + 50) << "a probe of radius 50 still touches the floor's edge";
    }
    // No terrain at all: the search gives up and revives at one of the map's spawn points.
    WMap bare = smallMap();
    bare.pixelImages.clear();
    bare.points = {b2Vec2(420, 260)};
    eng::Ptr<RecordingLayer> empty = RecordingLayer::create();
    empty->initMap(bare);
    const b2Vec2 spawn = empty->getRebornPosition();
    EXPECT_EQ(spawn.x, 420);
    EXPECT_EQ(spawn.y, 260);
}

} // namespace
