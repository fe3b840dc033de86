// The boss-map battle layer: whole turns of the own hero, of this client's AI hero, of the
// monster and of the monster phase played through the layer; the next turn's wait for bodies
// still on their way to rest; the replay's refusals of what a peer got wrong; the events that
// end at once; the end of an action; the services the bosses call (aim, drop points, bubbles);
// the chests' top-up; the scene.
#include "battle/scenes/BossLayerFixture.h"

#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/sim/WBUtil.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "ui/WDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace bosslayertest;
/// The boss-map layer, with another client's monster that can hold a turn start here.
class BossLayer : public BossLayerFixture {
protected:
    /// Another client plays the monster, and a relayed walk of it is under way here.
    void walkRemoteMonster() {
        monster->ctrlType = WChara::CtrlRemote;
        monster->unscheduleUpdate();
        monster->curEvent = std::make_unique<WBEvent>(WBossGuai::EvWalkLeft, WBEvent::Main);
    }
    /// Whether a turn start waits in the event queue.
    bool turnWaits() const {
        return std::any_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                           [](const auto& e) { return e && e->type == Layer::EvNewRound; });
    }
};

TEST_F(BossLayer, EnteringBuildsTheFieldRegistersAndAsksForTheTreasures) {
    EXPECT_EQ(layer->tag(), BattleField::kLayerTag);
    EXPECT_EQ(layer->bossField(), static_cast<BossField*>(layer.get()));
    EXPECT_EQ(own->parent(), layer.get());
    EXPECT_EQ(monster->parent(), layer.get());
    EXPECT_EQ(monster->layer, layer.get());
    ASSERT_TRUE(layer->m_glow);
    EXPECT_EQ(layer->m_glow->parent(), own.get());
    ASSERT_TRUE(own->pointSprites[0]);
    EXPECT_FALSE(own->pointSprites[0]->isVisible());
    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_GetTreasureInfo>().size(), 1u);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_GetTreasureInfo>()[0]->roomId, kRoom);
    EXPECT_TRUE(layer->m_firstTalkPending && layer->m_firstTalkPending2);
    EXPECT_TRUE(hud->roundBanner);
    // The lists are the record's own: a monster added there is seen at once.
    EXPECT_EQ(&layer->bossMonsters(), &record().guais);
    NetSocketConnection& connection = *WKVT_GLOBAL.getConnection();
    for (auto [main, sub] : {std::pair{71, 1}, {71, 12}, {71, 33}, {71, 68}, {97, 11}})
        EXPECT_TRUE(
            connection.getIsRegisterProtocolProcesser(&Layer::OnNetWork, layer.get(), main, sub))
            << main << "/" << sub;

    // The tutorial's host of its monster gets neither touch tracker nor story bubbles, and
    // leaves the battle record alone.
    eng::Ptr<Layer> host = Layer::create(true);
    EXPECT_FALSE(host->m_touches);
    EXPECT_FALSE(host->m_storyBubble || host->m_storyBubble2);
    battle->addChild(host.get());
    frames(1);
    host->removeFromParent();
    EXPECT_EQ(record().bossHeroes.size(), 2u);

    layer->removeFromParent();
    frames(1);
    EXPECT_FALSE(connection.getIsRegisterProtocolProcesser(&Layer::OnNetWork, layer.get(), 71, 12));
    EXPECT_TRUE(record().bossHeroes.empty()) << "leaving without a game over ends the battle";
}

TEST_F(BossLayer, AMonsterTurnFiresFollowsTheShellAndReportsTheEnd) {
    startTurn(turnOf(WChara::Monster, kMonsterId, 9, 1, {5}, {700, 3}));
    WBattleGlobal& rec = record();
    EXPECT_EQ(rec.windLevel, 6) << "wind 9 is stored as 6";
    EXPECT_FLOAT_EQ(layer->m_wind.x, 0.06f);
    EXPECT_EQ(hud->wind, 6);
    EXPECT_EQ(layer->m_roundNumber, 1);
    EXPECT_EQ(hud->round, 1);
    EXPECT_EQ(rec.roundCursor, 1);
    EXPECT_EQ(layer->GetCurrentChara(), monster.get());
    EXPECT_EQ(layer->getCurrentGuai(), monster.get());
    EXPECT_EQ(layer->getCurrentHero(), nullptr);
    EXPECT_TRUE(layer->m_treasures.empty()) << "a new whole round places no chest";
    EXPECT_EQ(layer->m_treasurePoints.size(), 8u);

    // The controlling client's monster decides in the input state and shoots.
    monster->wantsToShoot = true;
    ASSERT_TRUE(framesUntil([&] { return monster->shots == 1; }));
    EXPECT_NE(layer->m_screenState, Layer::ScreenInput) << "the shot's shell is being followed";
    EXPECT_TRUE(layer->m_shotFired);
    EXPECT_TRUE(layer->m_acceptServerMessage) << "a monster's shot does not hold the replay";
    EXPECT_FALSE(hud->timerVisible);
    ASSERT_TRUE(waitsForNextTurn());
    const auto reports = layer->sent<BOSSMAPBATTLE_EndCurRound>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->roomId, kRoom);
    EXPECT_EQ(reports[0]->charaType, 0);
    EXPECT_EQ(reports[0]->charaId, kOwnId);
    EXPECT_FALSE(layer->m_shotFired);
}

TEST_F(BossLayer, ATurnOfACharacterTheFieldDoesNotHoldIsPassedAndReportedAtOnce) {
    record().isAiController = true;
    layer->receiveMessage(message(turnOf(WChara::Monster, kMonsterId + 7, 0, 1, {5}, {700, 3})));
    ASSERT_TRUE(waitsForNextTurn()) << "screen state " << layer->m_screenState;
    const auto passes = layer->sent<BOSSMAPBATTLE_Pass>();
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0]->charaType, WChara::Monster);
    EXPECT_EQ(passes[0]->charaId, -1);
    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_EndCurRound>().size(), 1u);
    EXPECT_EQ(monster->decisions, 0) << "the monster that is held does not act in its stead";
}

TEST_F(BossLayer, AReplayingClientStartsTheNextTurnOnceTheRelayedStepsAreWalked) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {5}, {700, 3}));
    // Another client plays the monster; a relayed walk of it is still under way here.
    walkRemoteMonster();
    layer->receiveMessage(message(turnOf(WChara::Player, kMateId, 0, 0, {5}, {700, 3})));
    frames(60);
    EXPECT_TRUE(turnWaits()) << "the turn waits for the walk";
    monster->curEvent->End();
    ASSERT_TRUE(framesUntil([&] { return !turnWaits(); }, 5));
    // A walk that never ends holds the next turn a few seconds only.
    ASSERT_TRUE(
        framesUntil([&] { return layer->m_screenState == Layer::ScreenInput && settled(); }));
    monster->curEvent = std::make_unique<WBEvent>(WBossGuai::EvWalkRight, WBEvent::Main);
    layer->receiveMessage(message(turnOf(WChara::Player, kOwnId, 0, 0, {5}, {700, 3})));
    frames(60);
    EXPECT_TRUE(turnWaits());
    EXPECT_TRUE(framesUntil([&] { return !turnWaits(); }, 600));
}

TEST_F(BossLayer, ATurnThatWaitsForAWalkKeepsItsActorAndRoundWhenTheTurnAfterItArrives) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {5}, {700, 3}));
    const int round = layer->m_roundNumber;
    walkRemoteMonster();
    // The mate's turn waits here for the relayed walk; the server, whose other client has
    // played it already, starts the next round behind it.
    layer->receiveMessage(message(turnOf(WChara::Player, kMateId, 0, 0, {5}, {700, 3})));
    layer->receiveMessage(message(turnOf(WChara::Player, kOwnId, 0, 1, {6}, {800, 4})));
    frames(60);
    EXPECT_EQ(record().curActorId, kMateId) << "the waiting turn keeps its actor";
    EXPECT_EQ(record().roundFlag, 0);
    EXPECT_EQ(record().numberList2, (std::vector<int32_t>{700, 3}));
    EXPECT_EQ(layer->m_serverQueue.size(), 1u) << "the turn after it waits in the queue";

    const WBEvent* waiting = nullptr;
    for (const auto& event : layer->m_eventQueue)
        if (event && event->type == Layer::EvNewRound) waiting = event.get();
    ASSERT_NE(waiting, nullptr);
    monster->curEvent->End();
    // The frame the mate's turn starts, before the turn after it is taken from the queue.
    ASSERT_TRUE(framesUntil(
        [&] {
            return std::none_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                                [&](const auto& e) { return e.get() == waiting; });
        },
        5));
    EXPECT_EQ(layer->m_roundNumber, round) << "the mate's turn begins no round";
    ASSERT_TRUE(framesUntil([&] { return layer->m_roundNumber == round + 1; }))
        << "the round begins with the turn that says so";
    EXPECT_EQ(layer->GetCurrentChara(), own.get());
    EXPECT_EQ(record().numberList2, (std::vector<int32_t>{800, 4}));
}

TEST_F(BossLayer, TheNextTurnStartWaitsForTheCameraToReachTheActorOfTheTurnUnderWay) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {5}, {700, 3}));
    // Another client plays the monster, which does nothing in its turn: that client reports
    // the end at once, and the monster phase's start reaches this client with the turn's own.
    monster->ctrlType = WChara::CtrlRemote;
    layer->receiveMessage(message(turnOf(WChara::Monster, kMonsterId, 0, 0, {5}, {700, 3})));
    ASSERT_TRUE(framesUntil([&] { return layer->m_screenState == Layer::ScreenReturnCamera; }));
    layer->receiveMessage(message(turnOf(WChara::Monster, -1, 0, 0, {5}, {700, 3})));
    bool keptActor = true;
    ASSERT_TRUE(framesUntil([&] {
        keptActor = keptActor && (layer->m_screenState != Layer::ScreenReturnCamera ||
                                  layer->GetCurrentChara() == monster.get());
        return record().curActorFlag == -1;
    })) << "the monster phase begins";
    EXPECT_TRUE(keptActor) << "the camera moved to the monster of the turn under way";
}

TEST_F(BossLayer, HitPointsDeathsAndAngerBehindATurnStartCountForThatTurn) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {5}, {700, 3}));
    const int anger = mate->angryValue;
    // This client is behind: a relayed walk still holds the mate's turn start here, and what
    // the mate's turn did reaches it meanwhile.
    walkRemoteMonster();
    layer->receiveMessage(message(turnOf(WChara::Player, kMateId, 0, 0, {5}, {700, 3})));
    BOSSMAPBATTLE_UpdateHP hp;
    hp.roomId = kRoom;
    hp.count = 1;
    hp.playerIds = {kMateId};
    hp.hps = {700};
    BOSSMAPBATTLE_ChangeAngryValue angry;
    angry.roomId = kRoom;
    angry.charaType = WChara::Player;
    angry.charaId = kMateId;
    angry.angryValue = 40;
    BOSSMAPBATTLE_SomeOneDead dead;
    dead.guaiCount = 1;
    dead.guaiBattleIds = {kMonsterId};
    layer->receiveMessage(message(hp));
    layer->receiveMessage(message(angry));
    layer->receiveMessage(message(dead));
    frames(60);
    EXPECT_EQ(mate->hp, 1000);
    EXPECT_EQ(mate->angryValue, anger);
    EXPECT_EQ(monster->hp, 5000);

    monster->curEvent->End();
    ASSERT_TRUE(framesUntil([&] { return !turnWaits(); }, 5));
    // The frame the mate's turn begins holds the field the turn before left.
    EXPECT_EQ(mate->hp, 1000);
    EXPECT_EQ(mate->angryValue, anger);
    EXPECT_EQ(monster->deaths, 0);
    frames(1);
    EXPECT_EQ(mate->hp, 700);
    EXPECT_EQ(mate->angryValue, 40);
    EXPECT_EQ(monster->hp, 0);
    EXPECT_TRUE(framesUntil([&] { return monster->deaths == 1; }));
    // With no turn start waiting, the hit points apply on arrival again.
    hp.hps = {650};
    layer->receiveMessage(message(hp));
    EXPECT_EQ(mate->hp, 650);

    // The mate's shot waits in the queue here behind a shot still in play; what it did waits
    // for it, so that it hits the mate as it did where it was fired.
    layer->m_acceptServerMessage = false;
    BOSSMAPBATTLE_OtherShoot shot;
    shot.roomId = kRoom;
    shot.charaType = WChara::Player;
    shot.charaId = kMateId;
    shot.setPointFloat(520, 140);
    shot.setVelocityFloat(3, 3);
    layer->receiveMessage(message(shot));
    hp.hps = {600};
    layer->receiveMessage(message(hp));
    frames(30);
    EXPECT_EQ(mate->hp, 650);
    layer->m_acceptServerMessage = true;
    ASSERT_TRUE(framesUntil([&] { return mate->hp == 600; }, 10));
    EXPECT_TRUE(layer->m_serverQueue.empty()) << "the shot was replayed first";
}

TEST_F(BossLayer, TheNextTurnStartsOnceAHeroThatDiedFallingHasLanded) {
    // A blast threw the other player's hero up, inside the field or out over its left side
    // (from where a body comes back inside); its death and the next turn reach this client
    // while it is still in the air.
    for (const float x : {-300.0f, 500.0f}) {
        SCOPED_TRACE(x);
        startTurn(turnOf(WChara::Player, kOwnId, 0, 1, {5}, {700, 3}));
        mate->pos = mate->prevPos = b2Vec2(x, 700);
        mate->setPositionInPixels(eng::Vec2(x, 700));
        mate->isFalling = true;
        mate->isOnGround = false;
        // One that left the field finds itself out and comes back inside before the news.
        frames(1);
        BOSSMAPBATTLE_SomeOneDead dead;
        dead.count = 1;
        dead.playerIds = {kMateId};
        layer->receiveMessage(message(dead));
        layer->receiveMessage(message(turnOf(WChara::Player, kOwnId, 0, 0, {5}, {700, 3})));

        bool queued = false, started = false;
        b2Vec2 atStart(0, 0);
        for (int i = 0; i < 3000 && !started; ++i) {
            queued = queued || turnWaits();
            frames(1);
            if (queued && !turnWaits()) {
                started = true;
                atStart = mate->pos;
                EXPECT_FALSE(mate->isSettling());
            }
        }
        ASSERT_TRUE(started);
        EXPECT_TRUE(mate->isDead);
        EXPECT_LT(atStart.y, 150) << "the dead hero has landed";
        frames(120);
        EXPECT_EQ(mate->pos.y, atStart.y) << "the dead hero still fell after the turn had started";
    }
}

TEST_F(BossLayer, TheMonsterPhaseRunsTheMeleeMonstersUntilNoneActs) {
    monster->actingFrames = 5;
    layer->receiveMessage(message(turnOf(WChara::Monster, -1, 0, 0, {}, {})));
    ASSERT_TRUE(framesUntil([&] { return layer->m_screenState == Layer::ScreenMonsterPhase; }))
        << "screen state " << layer->m_screenState;
    EXPECT_EQ(layer->GetCurrentChara(), nullptr) << "nobody owns the turn";
    EXPECT_TRUE(monster->isActing) << "the phase started the melee monster";
    EXPECT_FLOAT_EQ(layer->m_cameraTarget.x, 1500);
    ASSERT_TRUE(waitsForNextTurn());
    EXPECT_FALSE(monster->isActing);
    EXPECT_GE(monster->decisions, 5);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_EndCurRound>().size(), 1u);

    // A frozen melee monster keeps the camera where it was (no mean of nobody) and thaws when
    // its rounds run out; the previous phase's monsters get their normal event.
    monster->isFrozen = true;
    monster->frozenRounds = 0;
    layer->m_cameraTarget = b2Vec2(77, 88);
    const int normals = monster->normals;
    layer->receiveMessage(message(turnOf(WChara::Monster, -1, 0, 0, {}, {})));
    frames(2);
    EXPECT_FALSE(monster->isFrozen);
    EXPECT_GT(monster->normals, normals);
}

TEST_F(BossLayer, TheOwnHerosTurnTakesInputAndItsShotHoldsTheReplayUntilTheReport) {
    own->flyCooldown = 2;
    startTurn(turnOf(WChara::Player, kOwnId, -8, 0, {}, {}));
    EXPECT_EQ(record().windLevel, -6) << "wind -8 is stored as -6";
    EXPECT_EQ(layer->getCurrentHero(), own.get());
    EXPECT_TRUE(hud->yourTurn);
    EXPECT_EQ(own->flyCooldown, 1);
    EXPECT_TRUE(hud->enabled) << "the camera's return hands the display to the player";
    EXPECT_TRUE(hud->timerVisible);
    EXPECT_FLOAT_EQ(record().turnTime, 20) << "a hero's turn lasts 20 s";
    // The attributes go out at every turn start.
    EXPECT_FALSE(layer->sent<BOSSMAPBATTLE_SendPlayerBattleAttribute>().empty());

    // The own hero fires: the replay waits for the shot; hit points still come at once.
    layer->SendMsgShoot(own->pos + b2Vec2(40, 60), b2Vec2(4, 4), 1);
    frames(1);
    EXPECT_FALSE(layer->m_acceptServerMessage);
    EXPECT_FALSE(hud->timerVisible);
    BOSSMAPBATTLE_UpdateHP hp;
    hp.guaiCount = 1;
    hp.guaiBattleIds = {kMonsterId};
    hp.guaiHps = {4000};
    layer->receiveMessage(message(hp));
    EXPECT_EQ(monster->hp, 4000);
    BOSSMAPBATTLE_OtherNearAttack later;
    later.charaType = WChara::Monster;
    later.charaId = kMonsterId;
    layer->receiveMessage(message(later));
    frames(2);
    EXPECT_EQ(layer->m_serverQueue.size(), 1u) << "nothing more is replayed during the shot";
    ASSERT_TRUE(waitsForNextTurn()) << "screen state " << layer->m_screenState;
    const auto reports = layer->sent<BOSSMAPBATTLE_EndCurRound>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->charaId, kOwnId);
    frames(2);
    EXPECT_TRUE(layer->m_serverQueue.empty()) << "the reported turn lets the relay through";
}

TEST_F(BossLayer, AHeroHandedToThisClientsAiShootsAtAnOpponentLikeAPlayer) {
    mate->ctrlType = WChara::CtrlAi;
    mate->camp = 1; // the AI aims only at heroes of another camp
    mate->aiFlag = true;
    // The last AI turn ran out just as its big skill was to begin; this hero's bar is empty.
    layer->m_aiStep = ClientAi::BigSkill;
    startTurn(turnOf(WChara::Player, kMateId, 0, 0, {3, 4}, {50, 60}));
    ASSERT_TRUE(framesUntil([&] { return !layer->sent<BOSSMAPBATTLE_Shoot>().empty(); }, 3000));
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_BigSkill>().empty())
        << "a step left by an earlier turn fires nothing";
    const auto shots = layer->sent<BOSSMAPBATTLE_Shoot>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->charaType, WChara::Player);
    EXPECT_EQ(shots[0]->charaId, kMateId);
    EXPECT_EQ(shots[0]->count, 2) << "every hero's position goes with the shot";
    EXPECT_EQ(shots[0]->guaiCount, 1);
    EXPECT_TRUE(layer->m_acceptServerMessage) << "the AI's shot leaves the replay gate alone";
    EXPECT_EQ(layer->m_aiStep, 0);
    frames(30);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_Shoot>().size(), 1u) << "one shot a turn";
}

TEST_F(BossLayer, AnAiHeroWithoutOpponentsAmongTheHeroesFiresAtTheMonsterItsSideLastHit) {
    // Three heroes of one side: the AI picks by its level (with two it looks for an opponent
    // among the heroes only).
    addHero(13, WChara::CtrlRemote, 700);
    mate->ctrlType = WChara::CtrlAi;
    mate->aiFlag = true;
    startTurn(turnOf(WChara::Player, kMateId, 0, 0, {3, 4}, {50, 60}));
    frames(300);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Shoot>().empty()) << "nobody to aim at yet";
    EXPECT_EQ(layer->getPreTargetVsHero(mate.get()), nullptr);

    own->preTargetId = kMonsterId; // the own hero's shell hit the monster
    mate->preTargetId = kMonsterId;
    EXPECT_EQ(layer->getPreTargetVsHero(mate.get()), monster.get());
    ASSERT_TRUE(framesUntil([&] { return !layer->sent<BOSSMAPBATTLE_Shoot>().empty(); }, 3000));
    const BOSSMAPBATTLE_Shoot& shot = *layer->sent<BOSSMAPBATTLE_Shoot>()[0];
    EXPECT_EQ(shot.charaId, kMateId);
    EXPECT_EQ(shot.facing, 1) << "towards the monster on the right";
}

TEST_F(BossLayer, TheEndOfAnActionDecidesBetweenInputThePetAndTheTurnReport) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {6}, {20000}));
    WBattleGlobal& rec = record();
    const auto decide = [&] {
        layer->m_eventQueue.clear();
        layer->checkNextRound();
        return layer->m_eventQueue.empty() ? -1 : layer->m_eventQueue.back()->type;
    };
    const auto lastHeroEvent = [&] {
        return own->eventQueue.empty() ? -1 : own->eventQueue.back()->type;
    };
    // Nothing was fired (a walk, an item): back to input with the timer.
    layer->m_shotFired = layer->m_petAttackDone = false;
    EXPECT_EQ(decide(), BossField::EvNormal);
    EXPECT_TRUE(hud->timerVisible);

    // A shot that hit nobody: the turn report and the fail verdict.
    layer->m_shotFired = true;
    EXPECT_EQ(decide(), BossField::EvEndOfTurn);
    EXPECT_EQ(lastHeroEvent(), WBossHero::Fail);
    EXPECT_FALSE(layer->m_shotFired);
    // A shot that hit only the other camp: the sure-win verdict.
    rec.shotCamps = {1};
    layer->m_shotFired = true;
    EXPECT_EQ(decide(), BossField::EvEndOfTurn);
    EXPECT_EQ(lastHeroEvent(), WBossHero::SureWin);

    // A pet whose chance reaches the last number of list 2 mod 10000 (0) attacks the first hit
    // monster, by its kind; the attack's end comes back here with the second flag set.
    own->petKind = 1;
    own->petValueA = 0;
    rec.shotGuais = {monster};
    for (auto [kind, event] : {std::pair{0, BossField::EvPetMelee},
                               {1, BossField::EvPetPlane},
                               {2, BossField::EvPetShoot}}) {
        own->petType = kind;
        own->buildPet();
        ASSERT_TRUE(own->pet) << kind;
        layer->addChild(own->pet.get());
        layer->m_shotFired = true;
        layer->m_petAttackDone = false;
        EXPECT_TRUE(layer->isPetAttack()) << kind;
        EXPECT_EQ(decide(), event) << kind;
        EXPECT_TRUE(layer->m_petAttackDone);
        EXPECT_FALSE(layer->m_acceptServerMessage) << "the replay waits for the pet";
        EXPECT_EQ(decide(), BossField::EvEndOfTurn) << "after the pet the turn is reported";
        own->pet->removeFromParent();
    }
    // No attack on a frozen target, nor while its chance is below the number.
    layer->addChild(own->pet.get());
    monster->isFrozen = true;
    EXPECT_FALSE(layer->isPetAttack());
    monster->isFrozen = false;
    rec.numberList2 = {9999};
    EXPECT_FALSE(layer->isPetAttack());
}

TEST_F(BossLayer, AStepGoesToTheOthersOnlyWhenTheHeroTakesIt) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {}, {}));
    layer->requests.clear();
    const auto step = [&](bool report) {
        layer->SendMsgMoverPlayer(WChara::Player, kOwnId, own->pos, 1, 1, report);
        layer->processEvent();
        return layer->sent<BOSSMAPBATTLE_PlayerMove>().size();
    };
    ASSERT_EQ(step(true), 1u);
    const BOSSMAPBATTLE_PlayerMove& sent = *layer->sent<BOSSMAPBATTLE_PlayerMove>()[0];
    EXPECT_EQ(sent.charaId, kOwnId);
    EXPECT_EQ(sent.stepCount, 1);
    EXPECT_EQ(sent.directions, std::vector<uint8_t>{1});
    EXPECT_EQ(sent.roomId, kRoom);
    own->runStatus = WBossHero::Shoot; // busy: the step is dropped, and so is its report
    EXPECT_EQ(step(true), 1u);
    own->runStatus = WBossHero::Normal;
    EXPECT_EQ(step(false), 1u) << "a replayed step is not sent back";

    // The AI queued the next step before the hero took the one ahead of it: the step starts,
    // and is reported, from where the hero stands as it takes it.
    frames(60);
    layer->requests.clear();
    const b2Vec2 queuedAt = own->pos;
    layer->SendMsgMoverPlayer(WChara::Player, kOwnId, queuedAt, 0, 1, true);
    frames(1);
    const float afterFirst = own->pos.x;
    ASSERT_GT(afterFirst, queuedAt.x);
    layer->SendMsgMoverPlayer(WChara::Player, kOwnId, queuedAt, 0, 1, true);
    frames(1);
    const auto steps = layer->sent<BOSSMAPBATTLE_PlayerMove>();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->x, WBUtil::floatToInt(queuedAt.x));
    EXPECT_EQ(steps[1]->x, WBUtil::floatToInt(afterFirst));
    EXPECT_GT(own->pos.x, afterFirst) << "the second step walked on";
}

TEST_F(BossLayer, EventsThatEndAtOncePlayInOneFrameAndTheSecondQueueAlwaysDrains) {
    layer->m_currentEvent.reset();
    layer->m_eventQueue.clear();
    layer->SendMsgNormal();                             // ends at once
    layer->SendMsgZoomToTarget(999);                    // nobody: ends at once
    layer->SendMsgUpdateAngryValue(1, kMonsterId, 250); // second queue
    layer->SendEventToQueue(std::make_unique<WBEvent>(BossField::EvReturnCamera, WBEvent::Main));
    layer->SendMsgUpdateAngryValue(0, kOwnId, 40);
    layer->SendMsgPassRound();
    layer->processEvent();
    ASSERT_TRUE(layer->m_currentEvent);
    EXPECT_EQ(layer->m_currentEvent->type, BossField::EvReturnCamera)
        << "the first running event holds the rest back";
    EXPECT_EQ(layer->m_eventQueue.size(), 1u);
    EXPECT_TRUE(layer->m_eventQueue2.empty());
    EXPECT_EQ(monster->angryValue, 100) << "an angry value above the maximum stores the maximum";
    EXPECT_EQ(own->angryValue, 40);
}

TEST_F(BossLayer, AGreatExplosionsFacingSetsTheCameraMode) {
    record().curActorFlag = 0;
    record().curActorKind = WChara::Monster;
    record().curActorId = kMonsterId;
    for (auto [facing, mode] : {std::pair{-99, 1}, {-100, 2}, {0, 0}, {1, 0}}) {
        layer->m_currentEvent.reset();
        layer->m_eventQueue.clear();
        layer->SendMsgShoot(b2Vec2(1400, 150), b2Vec2(-2, 2), facing);
        layer->processEvent();
        EXPECT_EQ(layer->m_greatExplodeMode, mode) << facing;
        EXPECT_EQ(monster->lastFacing, facing);
    }
}

TEST_F(BossLayer, RelayedActionsOfTheWrongCharacterOrWithBadNumbersAreRefused) {
    startTurn(turnOf(WChara::Player, kMateId, 0, 0, {1}, {2}));
    // A shot of a character that does not own the turn fires nothing but places the remote
    // heroes; a local hero is never moved by a relay, nor are non-finite positions taken.
    BOSSMAPBATTLE_OtherShoot wrong;
    wrong.charaType = WChara::Player;
    wrong.charaId = kOwnId;
    wrong.setPointFloat(10, 10);
    wrong.setVelocityFloat(1, 1);
    wrong.count = 3; // one more than the columns carry
    wrong.playerIds = {kOwnId, kMateId};
    wrong.setCurPositionsFloat({111, 640.5f}, {150, 160});
    layer->receiveMessage(message(wrong));
    frames(2);
    EXPECT_TRUE(layer->m_acceptServerMessage);
    EXPECT_FLOAT_EQ(mate->pos.x, 640.5f);
    EXPECT_NE(own->pos.x, 111.0f);

    BOSSMAPBATTLE_OtherShoot bad = wrong;
    bad.charaId = kMateId;
    bad.setVelocityFloat(kNaN, 3);
    bad.count = 1;
    bad.playerIds = {kMateId};
    bad.setCurPositionsFloat({kNaN}, {160});
    layer->receiveMessage(message(bad));
    frames(2);
    EXPECT_TRUE(layer->m_acceptServerMessage) << "a shot that is not a number never starts";
    EXPECT_FLOAT_EQ(mate->pos.x, 640.5f);

    // A skill list with an id above 99 is dropped whole; a walk without a step byte too.
    const size_t queued = layer->m_eventQueue.size();
    BOSSMAPBATTLE_OtherSkillEquip skills;
    skills.charaType = WChara::Player;
    skills.charaId = kMateId;
    skills.count = 2;
    skills.skillIds = {1, 100};
    layer->processProtocolEvent(&skills);
    BOSSMAPBATTLE_OtherPlayerMove walk;
    walk.charaType = WChara::Player;
    walk.charaId = kMateId;
    walk.stepCount = 4;
    walk.setPositionFloat(510, 102);
    layer->processProtocolEvent(&walk);
    EXPECT_EQ(layer->m_eventQueue.size(), queued);
    // A hero's walk of no steps is nothing either; a monster's hop (no steps, one direction,
    // its landing point) is played.
    walk.stepCount = 0;
    walk.directions = {1};
    layer->processProtocolEvent(&walk);
    EXPECT_EQ(layer->m_eventQueue.size(), queued);
    monster->ctrlType = WChara::CtrlRemote;
    BOSSMAPBATTLE_OtherPlayerMove hop = walk;
    hop.charaType = WChara::Monster;
    hop.charaId = kMonsterId;
    layer->processProtocolEvent(&hop);
    ASSERT_EQ(layer->m_eventQueue.size(), queued + 1);
    layer->m_eventQueue.pop_back();
    // A monster's walk carries its step count and one direction byte: all its steps are
    // walked, not one a byte.
    BOSSMAPBATTLE_OtherPlayerMove stride = hop;
    stride.stepCount = 30;
    layer->processProtocolEvent(&stride);
    ASSERT_EQ(layer->m_eventQueue.size(), queued + 1);
    const auto* walked = layer->m_eventQueue.back()->dataAs<BossGameFrontLayer::MovePayload>();
    ASSERT_NE(walked, nullptr);
    EXPECT_EQ(walked->steps, 30);
    EXPECT_EQ(walked->directionFlag, 1);
    layer->m_eventQueue.pop_back();
    monster->ctrlType = WChara::CtrlAi;

    // Counts longer than their columns are cut to the columns.
    BOSSMAPBATTLE_UpdateHP hp;
    hp.count = 5;
    hp.playerIds = {kMateId, kOwnId};
    hp.hps = {700};
    hp.guaiCount = 2;
    hp.guaiBattleIds = {kMonsterId};
    hp.guaiHps = {};
    layer->receiveMessage(message(hp));
    EXPECT_EQ(mate->hp, 700);
    EXPECT_EQ(own->hp, 1000);
    EXPECT_EQ(monster->hp, 5000);

    // An AI hand-over with an empty level column gives level 0.
    BOSSMAPBATTLE_AIControlCommon ai;
    ai.count = 1;
    ai.playerIds = {kMateId};
    ai.guaiCount = 7;
    ai.guaiBattleIds = {kMonsterId};
    ai.guaiAiLevels = {3};
    mate->aiLevel = 9;
    layer->processProtocolEvent(&ai);
    EXPECT_EQ(mate->ctrlType, WChara::CtrlAi);
    EXPECT_EQ(mate->aiLevel, 0);
    EXPECT_EQ(monster->aiLevel, 3);
    EXPECT_TRUE(record().isAiController);
}

TEST_F(BossLayer, ARelayedShotHoldsTheReplayAndARelayedFlyDoesNot) {
    startTurn(turnOf(WChara::Player, kMateId, 0, 0, {1}, {2}));
    BOSSMAPBATTLE_OtherFly fly;
    fly.charaType = WChara::Player;
    fly.charaId = kMateId;
    fly.setPointFloat(mate->pos.x, mate->pos.y + 50);
    fly.setVelocityFloat(2, 3);
    BOSSMAPBATTLE_OtherPass pass;
    pass.charaType = WChara::Player;
    pass.charaId = kMateId;
    layer->receiveMessage(message(fly));
    layer->receiveMessage(message(pass));
    frames(1);
    EXPECT_TRUE(layer->m_acceptServerMessage);
    frames(2);
    EXPECT_EQ(hud->passes, 1) << "the pass after the fly was replayed";
}

TEST_F(BossLayer, DeathsTheGameOverAndTheSettlementComeOnArrival) {
    BOSSMAPBATTLE_SomeOneDead dead;
    dead.count = 2;
    dead.playerIds = {kMateId, 4242};
    dead.guaiCount = 1;
    dead.guaiBattleIds = {kMonsterId};
    layer->receiveMessage(message(dead));
    EXPECT_EQ(mate->hp, 0);
    EXPECT_EQ(monster->hp, 0);
    // The deaths are played in turn, after the turn's opening camera.
    ASSERT_TRUE(framesUntil([&] { return monster->deaths == 1; }));
    EXPECT_EQ(hud->died, (std::vector<int>{kMateId, kMonsterId}));

    // The world-boss push changes nothing outside a world-boss battle.
    WorldBossHallSendSettlementInfo push;
    push.won = true;
    layer->receiveMessage(message(push));
    EXPECT_FALSE(layer->m_worldBossWon);
    EXPECT_EQ(hud->allDisabled, 0);

    BOSSMAPBATTLE_GameOver over;
    over.lost = 0;
    layer->receiveMessage(message(over));
    EXPECT_EQ(hud->allDisabled, 1);
    ASSERT_TRUE(record().getBossSettlement()) << "the record keeps the result";
    ASSERT_TRUE(framesUntil([&] { return hud->result != -1; }));
    EXPECT_EQ(hud->result, 1);
    EXPECT_TRUE(layer->m_gameOver);
    EXPECT_EQ(hud->layer, layer.get());
    EXPECT_TRUE(framesUntil([&] { return layer->m_screenState == Layer::ScreenZoomedOut; }));
    EXPECT_EQ(layer->m_touchMode, Layer::FingersLocked);
}

TEST_F(BossLayer, TheGameOverIsNotHeldByTheZoomOutOfAFallingBoss) {
    // A falling boss zooms out and that zoom stays: the verdict may come while it is the
    // current event, or queue behind it while it still waits its turn.
    for (bool zoomStarted : {true, false}) {
        layer->m_gameOver = false;
        layer->SendMsgZoomOut();
        if (zoomStarted)
            ASSERT_TRUE(
                framesUntil([&] { return layer->m_screenState == Layer::ScreenZoomedOut; }));
        BOSSMAPBATTLE_GameOver over;
        over.lost = 0;
        layer->receiveMessage(message(over));
        EXPECT_TRUE(framesUntil([&] { return layer->m_gameOver; })) << zoomStarted;
        EXPECT_EQ(layer->m_screenState, Layer::ScreenZoomedOut) << zoomStarted;
    }
}

TEST_F(BossLayer, TheWorldBossPushWinsAWorldBossBattle) {
    record().battleMode = WBattleGlobal::kModeWorldBoss;
    WorldBossHallSendSettlementInfo push;
    push.hurtPercent = 1234;
    push.won = true;
    layer->receiveMessage(message(push));
    EXPECT_TRUE(layer->m_worldBossWon);
    ASSERT_TRUE(WKVT_GLOBAL.worldBossSettlement);
    EXPECT_EQ(WKVT_GLOBAL.worldBossSettlement->hurtPercent, 1234);
    ASSERT_TRUE(framesUntil([&] { return hud->result != -1; }));
    EXPECT_EQ(hud->result, 1);
    WKVT_GLOBAL.worldBossSettlement.reset();
}

TEST_F(BossLayer, ALostOwnPlayerGetsOnlyTheMessageBox) {
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    notices.clearAllNotify();
    layer->SendMsgPlayerLost({kMateId, kOwnId});
    ASSERT_TRUE(framesUntil([&] { return notices.queuedCount() > 0; }));
    ASSERT_EQ(notices.queuedCount(), 1u);
    EXPECT_EQ(notices.frontMsg()->kind, WNotifyManager::kMessageBox);
    EXPECT_FALSE(mate->isPlayerLose);

    notices.clearAllNotify();
    layer->SendMsgPlayerLost({kMateId, 4242});
    ASSERT_TRUE(framesUntil([&] { return notices.queuedCount() > 0; }));
    ASSERT_EQ(notices.queuedCount(), 1u);
    EXPECT_EQ(notices.frontMsg()->kind, WNotifyManager::kFadingText);
    EXPECT_EQ(notices.frontMsg()->text, "Player Bo has left the battle.");
    EXPECT_TRUE(mate->isPlayerLose);
    EXPECT_EQ(hud->lost, std::vector<int>{kMateId});
    notices.clearAllNotify();
}

TEST_F(BossLayer, TheSolverReachesItsTargetUnderGravityAndWind) {
    layer->m_wind = b2Vec2(0.03f, 0);
    const b2Vec2 accel = layer->m_shellGravity + layer->m_wind;
    const b2Vec2 start(200, 300), target(900, 250);
    b2Vec2 direction;
    ASSERT_TRUE(layer->getStartSpeedNormal(start, target, direction));
    EXPECT_NEAR(std::hypot(direction.x, direction.y), 1.0f, 1e-5f);
    float power = 0;
    ASSERT_TRUE(layer->getStartSpeedPowerWithSpeedNormal(direction, start, target, power));
    // The continuous flight passes through the target at the solved time.
    const float t2 = 2 * ((target.y - start.y) * direction.x - (target.x - start.x) * direction.y) /
                     (accel.y * direction.x - accel.x * direction.y);
    const float time = std::sqrt(t2);
    EXPECT_NEAR(start.x + direction.x * power * time + accel.x * t2 / 2, target.x, 0.5f);
    EXPECT_NEAR(start.y + direction.y * power * time + accel.y * t2 / 2, target.y, 0.5f);

    // Both aids point between the straight line to the target and straight up-wind.
    const b2Vec2 straight = ballistic::unit(target - start);
    const b2Vec2 upwind = ballistic::unit(b2Vec2(-accel.x, -accel.y));
    for (int draw = 0; draw < 6; ++draw) {
        b2Vec2 aid;
        ASSERT_TRUE(draw % 2 ? layer->getStartSpeedNormal2(start, target, aid)
                             : layer->getStartSpeedNormal(start, target, aid));
        EXPECT_NEAR(std::hypot(aid.x, aid.y), 1.0f, 1e-5f);
        EXPECT_GT(ballistic::cross(straight, aid), 0);
        EXPECT_GT(ballistic::cross(aid, upwind), 0);
    }
    // Aiming straight at the target leaves gravity nothing to bend; the same point needs no
    // power.
    EXPECT_FALSE(layer->getStartSpeedPowerWithSpeedNormal(straight, start, target, power));
    EXPECT_TRUE(layer->getStartSpeedPowerWithSpeedNormal(direction, start, start, power));
    EXPECT_EQ(power, 0.0f);
}

TEST_F(BossLayer, DropPointsLandOnTheGroundAndNeverSearchForEver) {
    // half = 1000; x = 1000 + (seed - 1000) rem 500.
    for (auto [seed, x] : {std::pair{1234, 1234}, {2600, 1100}, {-300, 700}, {1000, 1000}}) {
        const b2Vec2 at = layer->getRandPosition(seed);
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(x)) << seed;
        EXPECT_GT(at.y, 100.0f) << seed;
        EXPECT_LT(at.y, 200.0f) << "the probe rests on the floor";
    }
    // A field without ground: the middle of the map, at once.
    layer->m_byteMap.reset();
    const b2Vec2 none = layer->getRandPosition(1234);
    EXPECT_FLOAT_EQ(none.x, 1000);
    EXPECT_FLOAT_EQ(none.y, 500);
}

TEST_F(BossLayer, ChestsTopUpWithinARoundOnFreePointsAndKinds) {
    // The first turn start fills the fallback table; the server's table then asks for 4.
    startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {0}, {1, 300, 2000}));
    EXPECT_TRUE(layer->m_treasures.empty()) << "no target before the server's table";
    BOSSMAPBATTLE_GetTreasureInfoOk table;
    table.treasureIds = {12, 14, 17};
    table.codes1 = {1, 1, 1};
    table.codes2 = {4, 2, 5};
    table.names = {"a", "b", "c"};
    table.icons = {"battleitems/freeze_1.png", "battleitems/invincible_1.png",
                   "battleitems/nvqi_1.png"};
    table.values1 = table.values2 = table.values3 = {0, 0, 0};
    table.weights = {100, 100, 100};
    table.positionXs = {400, 600};
    table.positionYs = {150, 150};
    layer->receiveMessage(message(table));
    EXPECT_EQ(layer->m_treasureTarget, 4);
    ASSERT_EQ(layer->m_treasurePoints.size(), 2u);

    startTurn(turnOf(WChara::Player, kMateId, 0, 0, {0}, {1, 300, 2000}));
    // Two points: two chests of two kinds; the top-up stops when every point is taken.
    ASSERT_EQ(layer->m_treasures.size(), 2u);
    EXPECT_NE(layer->m_treasures[0]->kind, layer->m_treasures[1]->kind);
    EXPECT_NE(layer->m_treasures[0]->positionInPixels().x,
              layer->m_treasures[1]->positionInPixels().x);

    // Without the turn's numbers no chest is drawn; a new whole round places none either.
    layer->m_treasures.front()->removeFromParent(true);
    layer->m_treasures.erase(layer->m_treasures.begin());
    startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {0}, {}));
    EXPECT_EQ(layer->m_treasures.size(), 1u);
    startTurn(turnOf(WChara::Player, kMateId, 0, 1, {0}, {5, 6}));
    EXPECT_EQ(layer->m_treasures.size(), 1u);
}

TEST_F(BossLayer, BubblesReplaceEachOtherAndFadeAfterFourSeconds) {
    record().curActorFlag = 0;
    record().curActorKind = WChara::Monster;
    record().curActorId = kMonsterId;
    layer->storyTalk("one", 500, 300, true, true, true);
    eng::Node* first = layer->m_storyBubble.get();
    ASSERT_TRUE(first);
    layer->storyTalk2("two", 0, 0, true, true, true);
    ASSERT_TRUE(layer->m_storyBubble2);
    layer->storyTalk("three", 500, 300, true, true, true);
    EXPECT_NE(layer->m_storyBubble.get(), first) << "a second line replaces the first bubble";
    EXPECT_TRUE(layer->m_storyBubble2) << "the second bubble stays";
    // Not fixed and nobody acting: nothing is shown.
    record().curActorFlag = -1;
    layer->storyTalk("four", 0, 0, true, true, false);
    EXPECT_FALSE(layer->m_storyBubble);
    record().curActorFlag = 0;
    // A bubble event with no line waiting shows no empty bubble.
    layer->storyTalk("", 0, 0, true, true, false);
    EXPECT_FALSE(layer->m_storyBubble);
    layer->storyTalk(lookupClientText("E_STORYTALK_1_1"), 0, 0, true, true, false);
    ASSERT_TRUE(layer->m_storyBubble);
    layer->centerOnPoint(monster->pos + b2Vec2(0, 200), 1.0f);
    frames(40); // the bubble pops in
    shot("boss_bubble");
    const double dt = director.animationInterval();
    frames(static_cast<int>(4.0 / dt) + 3);
    EXPECT_FALSE(layer->m_storyBubble);
    EXPECT_FALSE(layer->m_storyBubble2);
}

TEST_F(BossLayer, EveryBossLineStandsInsideItsBubbleWithAMargin) {
    // The boss lines take box 2, 290 x 182 with a tail 20 deep at the right; the first layout
    // flag mirrors it, the tail to the left.
    record().curActorFlag = 0;
    record().curActorKind = WChara::Monster;
    record().curActorId = kMonsterId;
    const std::string language = WKVT_GLOBAL.language;
    int lines = 0;
    for (const char* code : {"en", "zh-Hans"}) {
        const pq::ClientTextMap texts = pq::loadClientTexts(code);
        WKVT_GLOBAL.language = code;
        // Each boss's taunt when a player falls and its closing line when the players lose.
        for (const char* key :
             {"E_STORYTALK_1_5", "E_STORYTALK_1_6", "E_STORYTALK_2_6", "E_STORYTALK_2_7",
              "E_STORYTALK_3_12", "E_STORYTALK_3_13", "E_STORYTALK_4_6", "E_STORYTALK_4_7",
              "E_STORYTALK_5_9", "E_STORYTALK_5_10", "E_STORYTALK_6_8", "E_STORYTALK_6_9",
              "E_STORYTALK_W_1_6"})
            EXPECT_TRUE(texts.count(key)) << code << " " << key;
        for (const auto& [key, text] : texts) {
            if (key.rfind("E_STORYTALK_", 0) != 0) continue;
            ++lines;
            for (bool mirrored : {true, false}) {
                SCOPED_TRACE(std::string(code) + " " + key + (mirrored ? " mirrored" : ""));
                layer->storyTalk(text, 500, 300, mirrored, true, true);
                auto* bubble = dynamic_cast<WDialog*>(layer->m_storyBubble.get());
                ASSERT_TRUE(bubble);
                const eng::Sprite* picture = bubble->picture();
                const eng::Label* label = bubble->label();
                ASSERT_TRUE(picture && label);
                // The text keeps its size whatever the picture's scale.
                EXPECT_FLOAT_EQ(label->scaleY() * picture->scaleY(), 1);
                const eng::Rect box = picture->boundingBox();
                const eng::Rect words =
                    picture->nodeToParentTransform().apply(label->boundingBox());
                const float tail = 20 * picture->scaleX();
                EXPECT_GE(words.minX() - box.minX() - (mirrored ? tail : 0), 10);
                EXPECT_GE(box.maxX() - words.maxX() - (mirrored ? 0 : tail), 10);
                EXPECT_GE(words.minY() - box.minY(), 10);
                EXPECT_GE(box.maxY() - words.maxY(), 10);
            }
        }
    }
    EXPECT_GE(lines, 100) << "both languages' boss lines";
    WKVT_GLOBAL.language = language;
}

TEST_F(BossLayer, ABubbleTheCameraPutsOutOfSightComesBackInsideTheWindow) {
    // A zoomed, scrolled parent as the camera leaves it; the bubbles near its corners.
    auto parent = eng::Node::create();
    parent->setScale(0.5f);
    parent->setPosition(eng::Vec2(-100, 60));
    layer->parent()->addChild(parent, 50);
    for (eng::Vec2 at : {eng::Vec2(1900, 1200), eng::Vec2(100, 0), eng::Vec2(900, 600)}) {
        eng::Ptr<WDialog> bubble = WDialog::node();
        bubble->pushString("A line that needs a few words");
        bubble->setDialogPosition(at);
        bubble->autoAdaptDialog(false, true);
        parent->addChild(bubble);
        frames(40); // the bubble pops in
        const eng::Vec2 before = bubble->position();
        BossGameFrontLayer::keepBubbleInSight(bubble.get());
        const eng::Sprite* picture = bubble->picture();
        const eng::Rect box = picture->boundingBox();
        const eng::Vec2 a = picture->parent()->convertToWorldSpace(box.origin);
        const eng::Vec2 b =
            picture->parent()->convertToWorldSpace(eng::Vec2(box.maxX(), box.maxY()));
        EXPECT_GE(std::min(a.x, b.x), 7.9f) << at.x;
        EXPECT_LE(std::max(a.x, b.x), 952.1f) << at.x;
        EXPECT_GE(std::min(a.y, b.y), 99.9f) << at.y;
        EXPECT_LE(std::max(a.y, b.y), 548.1f) << at.y;
        if (at == eng::Vec2(900, 600)) EXPECT_EQ(bubble->position(), before) << "in sight: stays";
        bubble->removeFromParent();
    }
    parent->removeFromParent();
}

TEST_F(BossLayer, TheSceneBuildsOnceAndStacksItsLayers) {
    for (const auto& hero : record().bossHeroes)
        hero->removeFromParent(false);
    monster->removeFromParent(false);
    eng::Ptr<BossBattleScene> scene = BossBattleScene::scene();
    scene->LoadingResource(bossMap());
    ASSERT_TRUE(scene->m_loaded && scene->m_battleLayer && scene->m_background);
    ASSERT_TRUE(scene->m_dimLayer && scene->m_dimLayer2);
    EXPECT_FALSE(scene->m_dimLayer2->isVisible());
    EXPECT_EQ(scene->m_middleground, nullptr);
    EXPECT_EQ(scene->m_battleLayer->m_scene, scene.get());
    EXPECT_EQ(scene->m_background->followLayer(), scene->m_battleLayer);
    ASSERT_TRUE(scene->m_overlay);
    // Drawing order: background, both dimming layers, battlefield, overlay.
    const auto& kids = scene->children();
    const auto at = [&](const eng::Node* node) {
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == node) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at(scene->m_background), at(scene->m_dimLayer));
    EXPECT_LT(at(scene->m_dimLayer2), at(scene->m_battleLayer));
    EXPECT_LT(at(scene->m_battleLayer), at(scene->m_overlay));
    const size_t children = scene->childCount();
    scene->LoadingResource(bossMap());
    EXPECT_EQ(scene->childCount(), children) << "a second load builds nothing";
    scene->SetHudLayer();
    ASSERT_TRUE(scene->hudView());
    EXPECT_EQ(scene->m_hud->zOrder(), BossBattleScene::kHudZOrder);
    EXPECT_EQ(hud->layer, scene->m_battleLayer);
    EXPECT_EQ(hud->scene, scene.get());
}

TEST_F(BossLayer, ABattleBuiltFromThePairingPlaysTurnsInItsOwnScene) {
    // The fixture's layer goes; the battle is built again from a boss pairing, as the loading
    // scene builds it, with the test monster beside the pairing's players.
    layer->removeFromParent();
    layer.reset();
    role();
    BossmapRoomMakePairOk pair;
    pair.roomId = kRoom;
    pair.battleType = 1;
    pair.bossName = "BOSS_1";
    pair.battleMap = "meadow";
    pair.playerCount = 2;
    pair.playerIds = {12345, 77};
    pair.xs = {400, 600};
    pair.ys = {150, 150};
    pair.names = {"Sampo", "Ilma"};
    pair.camps = {0, 0};
    pair.hp = {1500, 1400};
    pair.energy = {100, 100};
    pair.angryMax = {100, 100};
    pair.partResources4 = {"weapon=weapon2a", "weapon=weapon2a"};
    WBattleGlobal& rec = record();
    rec.initInBossMap(pair);
    rec.saveBossmapRoomMakePairOk(pair);
    for (int i = 0; i < pair.playerCount; ++i)
        rec.buildHeroInBossMap(pair, i);
    ASSERT_EQ(rec.bossHeroes.size(), 2u);
    ASSERT_TRUE(rec.ownBossHero);
    EXPECT_EQ(rec.battleMode, 2) << "a boss level's key";
    rec.guais.push_back(monster);
    rec.curActorFlag = 0;
    rec.curActorKind = WChara::Player;
    rec.curActorId = 12345;

    eng::Ptr<BossBattleScene> scene = BossBattleScene::scene();
    scene->LoadingResource(bossMap());
    scene->SetHudLayer();
    director.replaceScene(scene);
    frames(2);
    BossGameFrontLayer* field = scene->m_battleLayer;
    ASSERT_TRUE(field && scene->hudView());
    EXPECT_EQ(field->ownHero(), rec.ownBossHero);
    EXPECT_FLOAT_EQ(field->heroWithId(77)->pos.x, 600);
    EXPECT_EQ(monster->layer, field);

    // The server's turns: the own hero's camera comes back to it; the monster's turn comes while
    // the own hero still could act, and the monster acts only once its own turn has begun.
    ASSERT_TRUE(framesUntil([&] { return field->m_screenState == Layer::ScreenInput; }));
    field->receiveMessage(message(turnOf(WChara::Monster, kMonsterId, 2, 1, {1}, {2})));
    monster->wantsToShoot = true;
    ASSERT_TRUE(framesUntil([&] { return monster->shots == 1; }, 1200));
    ASSERT_TRUE(
        framesUntil([&] { return field->m_screenState == Layer::ScreenWaitNextTurn; }, 3000))
        << "screen state " << field->m_screenState << " event "
        << (field->m_currentEvent ? field->m_currentEvent->type : -1) << " ended "
        << (field->m_currentEvent && field->m_currentEvent->isEnd());
    EXPECT_EQ(field->m_roundNumber, 1);
    EXPECT_EQ(hud->round, 1);
    const std::vector<std::pair<int, int>> pairs = sentPairs();
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{71, 11}), pairs.end())
        << "the turn's end went to the server";
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), std::pair{71, 63}), pairs.end())
        << "the treasure table was asked for";
    director.replaceScene(eng::Scene::create());
    frames(2);
}

TEST_F(BossLayer, AfterAGuideStepAnUnplayedOwnTurnRunsOutPassesAndReportsItsEnd) {
    // The battle as the loading scene hands it over: its own scene with the boss display, the
    // own hero's turn named by the go-to-battle message.
    layer->removeFromParent();
    layer.reset();
    // The fixture's layer ended its battle on leaving: the same fighters start a new one.
    WBattleGlobal& rec = record();
    rec.bossHeroes = {own, mate};
    rec.ownBossHero = own.get();
    rec.guais = {monster};
    // An island guide step left its flag set: this battle is no tutorial and plays.
    WKVT_GLOBAL.teachRunning = true;
    pq::navigation().bossHud.fill([] { return eng::Ptr<eng::Node>(WBossHud::node()); });
    eng::Ptr<BossBattleScene> scene = BossBattleScene::scene();
    scene->LoadingResource(bossMap());
    scene->SetHudLayer();
    auto* display = dynamic_cast<WBossHud*>(scene->hudView());
    ASSERT_TRUE(display);
    director.replaceScene(scene);
    frames(2);
    BossGameFrontLayer* field = scene->m_battleLayer;
    ASSERT_TRUE(field);
    // The battle's rules carry the guide to its bodies: a boss map, guided, no tutorial.
    EXPECT_EQ(field->m_rules.kind, BattleRules::Kind::BossMap);
    EXPECT_TRUE(field->m_rules.guided);
    EXPECT_FALSE(field->m_rules.scriptedTutorial());
    ASSERT_TRUE(framesUntil([&] { return field->m_screenState == Layer::ScreenInput; }, 600))
        << "screen state " << field->m_screenState << " event "
        << (field->m_currentEvent ? field->m_currentEvent->type : -1) << " ended "
        << (field->m_currentEvent && field->m_currentEvent->isEnd()) << " queued "
        << field->m_eventQueue.size() << " actor " << record().curActorId;
    EXPECT_TRUE(display->timer()->isVisible()) << "the own turn's clock runs";
    EXPECT_TRUE(display->isInputEnabled());
    // Twenty seconds of nothing: the display passes and the turn's end goes to the server.
    (void)sentPairs();
    ASSERT_TRUE(
        framesUntil([&] { return field->m_screenState == Layer::ScreenWaitNextTurn; }, 1500));
    frames(2);
    std::vector<std::pair<int, int>> out = sentPairs();
    const auto sent = [&](int sub) {
        return std::count(out.begin(), out.end(), std::pair{71, sub});
    };
    EXPECT_EQ(sent(26), 1) << "the pass";
    EXPECT_EQ(sent(11), 1) << "the turn's end";
    EXPECT_FALSE(display->timer()->isVisible());

    // The next turn, the monster's, is played on arrival of its start.
    field->receiveMessage(message(turnOf(WChara::Monster, kMonsterId, 1, 0, {1}, {2})));
    monster->wantsToShoot = true;
    ASSERT_TRUE(framesUntil([&] { return monster->shots == 1; }, 1200));
    ASSERT_TRUE(
        framesUntil([&] { return field->m_screenState == Layer::ScreenWaitNextTurn; }, 3000))
        << "screen state " << field->m_screenState;
    frames(2);
    out = sentPairs();
    EXPECT_EQ(sent(11), 1);
    WKVT_GLOBAL.teachRunning = false;
    director.replaceScene(eng::Scene::create());
    frames(2);
}

} // namespace

TEST_F(BossLayer, AHurtThatOvertakesTheTwinsShotCastsThePowerUpAfterTheShotHasLanded) {
    startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {1}, {2}));
    // Another client plays the first twin. The server's hit points of its shot reach this
    // client before the turn and the shot they come from are replayed.
    monster->bossKind = 4;
    monster->ctrlType = WChara::CtrlRemote;
    BOSSMAPBATTLE_OtherShoot shot;
    shot.roomId = kRoom;
    shot.charaType = WChara::Monster;
    shot.charaId = kMonsterId;
    shot.setPointFloat(1470, 142);
    shot.setVelocityFloat(-3, 3);
    BOSSMAPBATTLE_UpdateHP hp;
    hp.roomId = kRoom;
    hp.count = 1;
    hp.playerIds = {kOwnId};
    hp.hps = {900};
    // The twin's turn rolls the power-up: its last number is 3 (mod 100).
    layer->receiveMessage(message(turnOf(WChara::Monster, kMonsterId, 0, 0, {5}, {700, 3})));
    layer->receiveMessage(message(shot));
    layer->receiveMessage(message(hp));
    EXPECT_EQ(own->hp, 1000) << "the hit points wait for the twin's turn to begin";
    ASSERT_TRUE(framesUntil([&] { return own->hp == 900; }, 10));
    bool castDuringShot = false;
    ASSERT_TRUE(framesUntil([&] {
        castDuringShot = castDuringShot || (layer->m_screenState == Layer::ScreenPowerUpCamera &&
                                            monster->shots == 0);
        return layer->boss3Shield() && layer->boss3Shield()->isVisible();
    })) << "the power-up is cast on the twin's turn";
    EXPECT_EQ(monster->shots, 1);
    EXPECT_FALSE(castDuringShot);
    EXPECT_FALSE(layer->boss3Shield()->isDead);
    EXPECT_EQ(layer->boss3Shield()->hp, 1);
}

TEST_F(BossLayer, AHurtThatComesAsTheTwinsShotEndsCastsThePowerUpBeforeTheTurnEnds) {
    // This client plays the first twin. Its shot has landed and the camera that goes to the
    // twin before the turn's end is queued, when the server's hit points of the shot arrive.
    monster->bossKind = 4;
    startTurn(turnOf(WChara::Monster, kMonsterId, 0, 0, {5}, {700, 3}));
    monster->wantsToShoot = true;
    const auto bossCameraQueued = [&] {
        return std::any_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                           [](const auto& e) { return e && e->type == Layer::EvBossCamera; });
    };
    ASSERT_TRUE(framesUntil(bossCameraQueued));
    EXPECT_EQ(monster->shots, 1);
    BOSSMAPBATTLE_UpdateHP hp;
    hp.roomId = kRoom;
    hp.count = 1;
    hp.playerIds = {kOwnId};
    hp.hps = {900};
    layer->receiveMessage(message(hp));
    bool endedFirst = false;
    ASSERT_TRUE(framesUntil([&] {
        endedFirst = endedFirst || !layer->sent<BOSSMAPBATTLE_EndCurRound>().empty();
        return layer->boss3Shield() && layer->boss3Shield()->isVisible();
    })) << "the power-up is cast on the twin's turn; screen state "
        << layer->m_screenState;
    EXPECT_FALSE(endedFirst) << "the twin's camera waits for the power-up to end the turn";
    EXPECT_TRUE(layer->m_powerUpActive);
}

TEST_F(BossLayer, AWalkThatGoesOnFromWhereItsLastStepLeftTheBodyStepsAsTheWalkerDid) {
    const auto stepLeft = [&](b2Vec2 from) {
        mate->SendMsgMove(from, 1, 1);
        frames(2);
        return mate->pos;
    };
    // The walker: a step that starts above the floor and ends in the air, and one more.
    frames(30);
    const b2Vec2 start(mate->pos.x, 160);
    const b2Vec2 inTheAir = stepLeft(start);
    ASSERT_FALSE(mate->isOnGround);
    const b2Vec2 walked = stepLeft(inTheAir);

    // A client that replays it: the same first step, then a pause long enough for its walk to
    // end and the body to land, then the second step from where the walker stood.
    frames(120);
    mate->lastStep = {};
    ASSERT_EQ(stepLeft(start), inTheAir);
    frames(120);
    ASSERT_TRUE(mate->isOnGround) << "the body landed meanwhile";
    const b2Vec2 replayed = stepLeft(inTheAir);
    EXPECT_EQ(replayed.x, walked.x);
    EXPECT_EQ(replayed.y, walked.y);
}
