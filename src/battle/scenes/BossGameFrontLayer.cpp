// The boss-map layer's life cycle, its frame, its internal events and the character lookups.
#include "battle/scenes/BossGameFrontLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/TutorialBattle.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "core/ClientTexts.h"
#include "core/WErrorlog.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "spritekit/WCharacter.h"
#include "spritekit/zrQoxAudio.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"

#include <algorithm>

namespace {

constexpr int kBadgeSound = 19;
constexpr int kWinSound = 21;
constexpr int kLoseSound = 22;
/// The notice shown when the own player was reported lost.
constexpr int kSelfLostNotice = 45;
// Compared with the record's battleType. In such a battle a death is shown as a badge on the
// fallen fighter instead of being passed to the heads-up display's setplayerDie.
constexpr int kBadgeBattle = 2;
// Pets go above heroes. Monsters are added without an explicit order, so they take the engine's
// default.
constexpr int kHeroZOrder = 1, kPetZOrder = 2;

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// Writes to the local log and, when there is one, to the error log. The second may be null, so it
// is tested on each call.
void logEvent(const char* name) {
    pq::logInfo("bossbattle", name);
    if (WErrorlog* log = WKVT_GLOBAL.getErrorLog()) log->Log(name);
}

// A battleId of -1 marks a monster slot that takes no part in the battle. Such entries are neither
// started nor added to the layer, and the monster counts and the boss lookups skip them.
bool hasId(const WChara& chara) {
    return chara.battleId != -1;
}

} // namespace

// These strings go to the logs through logEvent. Several differ from the enumerator's own name:
// EvEndOfTurn is logged as EVENT_WAITNEXTROUND and EvCentreOnActor as EVENT_CENTER_TO_HERO, so
// search the logs for the string. A new code without a case here is logged as EVENT_UNKNOWN.
const char* BossGameFrontLayer::eventName(int code) {
    switch (code) {
    case EvMove: return "EVENT_MOVE";
    case EvNearAttack: return "EVENT_NEAR_ATTACK";
    case EvDeath: return "EVENT_DEATH";
    case EvSkillUse: return "EVENT_USE_SKILL_ITEM";
    case EvShoot: return "EVENT_SHOOT";
    case EvFly: return "EVENT_FLY";
    case EvBigSkill: return "EVENT_BIGSKILL";
    case EvPass: return "EVENT_ROUND_PASS";
    case EvNewRound: return "EVENT_NEXT_ROUND";
    case EvAngryValue: return "EVENT_UPDATE_ANGRYVALUE";
    case EvEndOfTurn: return "EVENT_WAITNEXTROUND";
    case EvGameOver: return "EVENT_GAMEOVER";
    case EvReborn: return "EVENT_REBORN";
    case EvPlayerLost: return "EVENT_PLAYER_LOST";
    case EvBuildGuai: return "EVENT_BUILD_GUAI";
    case EvTransform: return "EVENT_TRANSFORM";
    case EvPetMelee: return "EVENT_PET_MELEE";
    case EvPetShoot: return "EVENT_PET_SHOOT";
    case EvPetPlane: return "EVENT_PET_PLANE";
    case EvNormal: return "EVENT_NORMAL";
    case EvReturnCamera: return "EVENT_RETURN_CAMERA";
    case EvFollowShells: return "EVENT_FOLLOW_SHELLS";
    case EvFollowFlyer: return "EVENT_FOLLOW_FLYER";
    case EvCentreOnActor: return "EVENT_CENTER_TO_HERO";
    case EvZoomOut: return "EVENT_ZOOM_OUT";
    case EvBossCamera: return "EVENT_BOSS_CAMERA";
    case EvMonsterPhase: return "EVENT_MONSTER_PHASE";
    case EvZoomToTarget: return "EVENT_ZOOM_TO_TARGET";
    case EvPowerUpCamera: return "EVENT_POWER_UP_CAMERA";
    case EvShieldOn: return "EVENT_SHIELD_ON";
    case EvShieldOff: return "EVENT_SHIELD_OFF";
    case EvBubble: return "EVENT_BUBBLE";
    case EvZoomOutView: return "EVENT_ZOOM_OUT_VIEW";
    case EvCentrePause: return "EVENT_CENTRE_PAUSE";
    default: return "EVENT_UNKNOWN";
    }
}

std::vector<b2Vec2> BossGameFrontLayer::fallbackTreasurePoints() {
    return {{361, 623}, {435, 528}, {579, 537}, {575, 752},
            {697, 655}, {782, 831}, {818, 524}, {875, 685}};
}

// Life cycle ---------------------------------------------------------------------------------

eng::Ptr<BossGameFrontLayer> BossGameFrontLayer::create(bool hosted) {
    return eng::Ptr<BossGameFrontLayer>::adopt(new BossGameFrontLayer(hosted));
}

// Only the tutorial's own battle hosts a layer: the guide flag alone also stays set while an
// island guide step waits, and a battle reached from there must still play.
BossGameFrontLayer::BossGameFrontLayer(bool hosted) : m_hosted(hosted || pq::inTutorialBattle()) {
    m_rules.kind = BattleRules::Kind::BossMap;
    m_screenState = ScreenIdle;
    m_acceptServerMessage = true;
    // A hosted layer stops here: it gets no frame updates from this constructor, no touch tracker
    // and no story bubbles. Those members therefore stay null, and code that uses them has to test
    // them first.
    if (m_hosted) return;
    // A world-boss result kept from an earlier fight must not decide this one's road.
    WKVT_GLOBAL.worldBossSettlement.reset();
    // The tracker takes the fingers only while the battle is on stage (see onEnter): enabled
    // here, it would swallow every touch of the loading scene that builds the battle.
    m_touches = eng::make<WTouches>();
    scheduleUpdate();
    const float csf = eng::Director::instance().contentScaleFactor();
    // Two bubbles, because two speakers can talk at once. Both start hidden and each has its own
    // countdown, m_bubbleTime and m_bubbleTime2, in update.
    for (eng::Ptr<eng::Node>* slot : {&m_storyBubble, &m_storyBubble2}) {
        eng::Ptr<WDialog> bubble = WDialog::node();
        bubble->pushString(Format("%d", 0));
        bubble->setDialogPosition(eng::Vec2(240 / csf, 160 / csf));
        bubble->autoAdaptDialog(false, false);
        bubble->setVisible(false);
        addChild(bubble.get(), kBubbleZOrder);
        *slot = bubble;
    }
}

BossGameFrontLayer::~BossGameFrontLayer() {
    // The record keeps its characters for the result screens: none may point at a freed layer.
    for (const eng::Ptr<WBossHero>& hero : record().bossHeroes) {
        if (!hero) continue;
        // The pointer is cleared only if it still names this layer. If a newer layer has already
        // taken the character over, its link must survive the end of the old one.
        if (hero->layer == this) hero->layer = nullptr;
        if (hero->pet && hero->pet->layer == this) hero->pet->layer = nullptr;
    }
    for (const eng::Ptr<WChara>& monster : record().guais)
        if (monster && monster->layer == this) monster->layer = nullptr;
    // The shield is held in a member of its own, so the loops over heroes and monsters do not
    // reach it for certain.
    if (m_boss3Shield && m_boss3Shield->layer == this) m_boss3Shield->layer = nullptr;
    removeAllChildren(true);
    unscheduleUpdate();
    if (m_touches) m_touches->DisableTouch();
    m_touches.reset();
    m_serverQueue.clear();
    m_heldFacts.clear();
    m_powerChecksDue.clear();
    m_powerUpStaged = false;
    m_currentEvent.reset();
    ClearEventQueue();
}

// The layer stores its own copy and initialises from that, so the caller's map need not outlive
// the call. BuildHero comes last: it reads m_mapColour and places the fighters on the field.
void BossGameFrontLayer::LoadMap(const WMap& map) {
    m_map = map;
    initMap(m_map);
    BuildHero();
}

// Takes the characters that already stand in the shared record and makes them children of this
// layer; it creates no fighter itself. The layer pointer is set before start(), so that a
// character already knows its field when it starts.
void BossGameFrontLayer::BuildHero() {
    // All three channels must be below 128 for the map to count as dark: (100, 100, 100) is dark,
    // (100, 100, 200) is not. The result goes to makeAimDots with each hero.
    const bool dark = m_mapColour[0] < 128 && m_mapColour[1] < 128 && m_mapColour[2] < 128;
    for (const eng::Ptr<WBossHero>& hero : bossHeroes()) {
        if (!hero) continue;
        hero->layer = this;
        hero->start();
        addChild(hero.get(), kHeroZOrder);
        if (hero->isHavePet() && hero->pet) {
            hero->updatePetPosition();
            hero->pet->setField(this);
            hero->pet->setScale(1.0f);
            addChild(hero->pet.get(), kPetZOrder);
        }
        makeAimDots(*hero, hero->pointSprites, dark);
    }
    for (const eng::Ptr<WChara>& monster : bossMonsters()) {
        if (!monster || !hasId(*monster)) continue;
        monster->layer = this;
        monster->start();
        addChild(monster.get());
    }
    WBossHero* own = ownHero();
    // Until the own hero has fired, its starting position serves as the centre of its last shot.
    if (own) m_ownShotCentre = own->pos;
    attachGlow(own);
}

// Puts the battle on stage: touches are enabled, the first round starts, the camera gets its
// limits and opening view, and the message handlers are registered. A hosted layer runs only the
// base class's part.
void BossGameFrontLayer::onEnter() {
    GameFrontLayerInterFace::onEnter();
    if (m_hosted) return;
    if (m_touches) m_touches->EnableTouch(kTouchPriority);
    m_touchMode = FingersIdle;
    m_pressTime = 0;
    m_currentEvent.reset();
    startNewRound();
    BossHudView* h = hud();
    // startNewRound has to run before this test, since the test asks who the current actor is. The
    // own-turn camera and the heads-up display are switched on here if the own hero opens the
    // battle.
    if (WChara* current = GetCurrentChara(); current && current == ownHero()) {
        m_ownTurnCamera = true;
        if (h) h->setIsYourTurn(true);
    }
    if (h) h->setIsRoundSliding(true);
    if (m_camera) {
        // The default scale lies 60 percent of the way from the widest view to the closest. With
        // limits of 0.5 and 1.5 it is 0.5 + 1.0 * 0.6 = 1.1. The battle still opens at the widest
        // view, which is set just below.
        m_defaultScale =
            m_camera->m_zoomOutLimit + (m_camera->m_zoomInLimit - m_camera->m_zoomOutLimit) * 0.6f;
        m_ownShotScale = m_defaultScale;
        setScale(m_camera->m_zoomOutLimit);
        m_camera->centerOnPoint(eng::Vec2(contentSize().width / 2, 0), 1.0f);
    }
    // One handler, OnNetWork, receives all the listed messages of both groups. A message that
    // OnNetWork learns to handle must be added to these lists too, or it is not delivered here.
    // onExit undoes the registration.
    registerMessages(&BossGameFrontLayer::OnNetWork, 71,
                     {1,  7,  12, 14, 16, 17, 19, 21, 24, 27, 28, 29, 30, 32,
                      33, 44, 46, 48, 50, 52, 54, 59, 60, 61, 64, 66, 68});
    registerMessages(&BossGameFrontLayer::OnNetWork, 97, {11});
    m_firstTalkPending = m_firstTalkPending2 = true;
    m_bubbleTime = m_bubbleTime2 = 0;
    m_pendingTalk.clear();
    auto request = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
    request->roomId = record().roomId;
    sendRequest(std::move(request));
}

// The reverse of onEnter: touches and messages are cut off first, so that nothing new is queued
// while the queue and the current event are dropped.
void BossGameFrontLayer::onExit() {
    if (m_touches) m_touches->DisableTouch();
    unregisterMessages();
    ClearEventQueue();
    m_currentEvent.reset();
    GameFrontLayerInterFace::onExit();
    // After a game over the record stays for the result screens.
    if (!m_gameOver && !m_hosted) record().endBossMap();
}

// The frame ----------------------------------------------------------------------------------

void BossGameFrontLayer::update(float dt) {
    // The pump and the handlers may drop the last reference to the layer.
    eng::Ptr<BossGameFrontLayer> hold(this);
    // Server messages are worked off before anything else in the frame, so the events they queue
    // can be played by processEvent further down in the same frame.
    processBattleListProtocol();
    for (auto [time, second] : {std::pair{&m_bubbleTime, false}, std::pair{&m_bubbleTime2, true}}) {
        if (*time <= 0) continue;
        *time -= dt;
        // A countdown that runs out is parked at -10, so the bubble is hidden once and the test
        // above skips it from then on. With 0.010 left and a frame of 0.016 the value becomes
        // -0.006, then -10.
        if (*time <= 0 && *time > -10) {
            *time = -10;
            second ? storyTalkDisappear2() : storyTalkDisappear();
        }
    }
    for (const eng::Ptr<eng::Node>& bubble : {m_storyBubble, m_storyBubble2})
        keepBubbleInSight(bubble.get());
    // Without a connection the frame ends here. Bubbles still time out and stay in view, but no
    // event is played and the camera does not move until a connection exists again.
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    connection->receiveListener();
    m_frameTime = dt;
    placeGlow(ownHero());
    // Before the events: a turn that began in the frame before ended the turn before it.
    applyHeldFacts();
    processEvent();
    replayWhenFree();
    runPowerUpChecks();
    processScrean();
    speakOpeningLines();
}

// Producers ----------------------------------------------------------------------------------

void BossGameFrontLayer::SendMsgMoverPlayer(int charaKind, int battleId, b2Vec2 position,
                                            int directionFlag, int steps, bool report) {
    // The payload is filled by position: position, kind, id, direction, steps, report. Four of
    // these are plain integers, so a swapped pair would still compile. With `report` set,
    // handleEvent starts the step from where the character then stands and tells the other
    // clients.
    SendEventToQueue(WBEvent::make(
        EvMove, MovePayload{position, charaKind, battleId, directionFlag, steps, report}));
}

void BossGameFrontLayer::SendMsgDeath(int charaKind, int battleId) {
    SendEventToQueue(WBEvent::make(EvDeath, CharaPayload{charaKind, battleId}));
}

void BossGameFrontLayer::SendMsgUseSkill(int charaKind, int battleId, int itemId) {
    SendEventToQueue(WBEvent::make(EvSkillUse, SkillUsePayload{charaKind, battleId, itemId}));
}

void BossGameFrontLayer::SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing) {
    SendEventToQueue(WBEvent::make(EvShoot, ShotPayload{start, velocity, facing}));
}

void BossGameFrontLayer::SendMsgFly(b2Vec2 start, b2Vec2 velocity, int facing) {
    SendEventToQueue(WBEvent::make(EvFly, ShotPayload{start, velocity, facing}));
}

void BossGameFrontLayer::SendMsgUseBigSkill() {
    SendEventToQueue(std::make_unique<WBEvent>(EvBigSkill, WBEvent::Main));
    // The icons change at once, when the skill is requested, while the skill itself waits for its
    // event to be played.
    if (WBBossNotScaleLayer* over = overlay())
        if (WChara* current = GetCurrentChara()) over->updateIconsWithBigSkill(current);
}

void BossGameFrontLayer::SendMsgPassRound() {
    SendEventToQueue(std::make_unique<WBEvent>(EvPass, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgUpdateAngryValue(int charaKind, int battleId, int value) {
    // This event goes to the second queue, whose handler is handleSecondEvent. handleEvent has no
    // case for it, so on the main queue it would stay current. Note the payload's order: the value
    // stands before the battle id.
    SendEventToQueue(
        WBEvent::make(EvAngryValue, AngryPayload{charaKind, value, battleId}, WBEvent::Second));
}

// Despite its name this ends the turn under way: it queues EvEndOfTurn, which reports to the
// server and waits. EvNewRound is the event that starts the next one.
void BossGameFrontLayer::SendMsgNextRound() {
    SendEventToQueue(std::make_unique<WBEvent>(EvEndOfTurn, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgGameOver() {
    // A boss that falls zooms the camera out before the server's verdict comes; that zoom-out
    // stays until something ends it, and the end of the fight must not wait behind it.
    if (m_currentEvent && m_currentEvent->type == EvZoomOut) m_currentEvent->End();
    SendEventToQueue(std::make_unique<WBEvent>(EvGameOver, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgReborn(std::unique_ptr<BOSSMAPBATTLE_PlayerReborn> message) {
    // The event takes ownership of the message, which then lives as long as the payload does. The
    // caller's pointer is empty afterwards.
    SendEventToQueue(WBEvent::make(EvReborn, RebornPayload(std::move(message))));
}

void BossGameFrontLayer::SendMsgPlayerLost(const std::vector<int>& ids) {
    SendEventToQueue(WBEvent::make(EvPlayerLost, PlayerLostPayload(ids)));
}

void BossGameFrontLayer::SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai> message) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, BuildGuaiPayload(std::move(message))));
}

void BossGameFrontLayer::SendMsgTransform(std::unique_ptr<BOSSMAPBATTLE_OtherChange> message) {
    SendEventToQueue(WBEvent::make(EvTransform, TransformPayload(std::move(message))));
}

void BossGameFrontLayer::SendMsgNormal() {
    SendEventToQueue(std::make_unique<WBEvent>(EvNormal, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgCenterToHero() {
    SendEventToQueue(std::make_unique<WBEvent>(EvCentreOnActor, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgZoomOut() {
    SendEventToQueue(std::make_unique<WBEvent>(EvZoomOut, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgZoomToTarget(int battleId) {
    SendEventToQueue(WBEvent::make(EvZoomToTarget, ZoomPayload{battleId}));
}

void BossGameFrontLayer::SendMsgZoomOutView() {
    SendEventToQueue(std::make_unique<WBEvent>(EvZoomOutView, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgCentrePause() {
    SendEventToQueue(std::make_unique<WBEvent>(EvCentrePause, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgPlayerGetShield() {
    SendEventToQueue(std::make_unique<WBEvent>(EvShieldOn, WBEvent::Main));
}

void BossGameFrontLayer::SendMsgPlayerLossShield() {
    SendEventToQueue(std::make_unique<WBEvent>(EvShieldOff, WBEvent::Main));
}

// Called when the current actor's action is finished: it ends the event being played, then shows
// the turn timer again with a fresh allowance from showTimer.
void BossGameFrontLayer::CurActionOver() {
    EndCurrentMsg();
    showTimer(true);
}

// Lookups ------------------------------------------------------------------------------------

std::vector<eng::Ptr<WBossHero>>& BossGameFrontLayer::bossHeroes() {
    return record().bossHeroes;
}

std::vector<eng::Ptr<WChara>>& BossGameFrontLayer::bossMonsters() {
    return record().guais;
}

WBossHero* BossGameFrontLayer::heroWithId(int battleId) const {
    for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
        if (hero && hero->battleId == battleId) return hero.get();
    return nullptr;
}

// Looks a fighter up by kind and battle id together. Any kind other than Player means the monster
// list. Returns null when nobody matches, which callers must expect, since the ids often come from
// a message.
WChara* BossGameFrontLayer::charaOf(int charaKind, int battleId) const {
    if (charaKind == WChara::Player) return heroWithId(battleId);
    for (const eng::Ptr<WChara>& monster : record().guais)
        if (monster && monster->battleId == battleId) return monster.get();
    return nullptr;
}

// Returns null for a character that this client drives itself, even if it exists. handleEvent uses
// it for bites, so that only a remote monster's attack is replayed from an event.
WChara* BossGameFrontLayer::remoteCharaOf(int charaKind, int battleId) const {
    WChara* chara = charaOf(charaKind, battleId);
    return chara && chara->ctrlType == WChara::CtrlRemote ? chara : nullptr;
}

// A curActorFlag of -1 means that nobody holds the turn, and then the actor's kind and id in the
// record are not looked at. Null is thus a normal answer between turns, as well as for an actor
// that is not found.
WChara* BossGameFrontLayer::GetCurrentChara() const {
    const WBattleGlobal& rec = record();
    return rec.curActorFlag == -1 ? nullptr : charaOf(rec.curActorKind, rec.curActorId);
}

WChara* BossGameFrontLayer::GetOldChara() const {
    const WBattleGlobal& rec = record();
    return rec.prevActorFlag == -1 ? nullptr : charaOf(rec.prevActorKind, rec.prevActorId);
}

WBossHero* BossGameFrontLayer::getCurrentHero() const {
    const WBattleGlobal& rec = record();
    if (rec.curActorFlag == -1 || rec.curActorKind != WChara::Player) return nullptr;
    return heroWithId(rec.curActorId);
}

WChara* BossGameFrontLayer::getCurrentGuai() const {
    const WBattleGlobal& rec = record();
    if (rec.curActorFlag == -1 || rec.curActorKind == WChara::Player) return nullptr;
    return charaOf(rec.curActorKind, rec.curActorId);
}

WBossPet* BossGameFrontLayer::GetCurrentPet() const {
    WBossHero* hero = getCurrentHero();
    return hero ? hero->pet.get() : nullptr;
}

// Heroes are searched first, so a hero wins if a monster has the same id. While nobody holds the
// turn it returns null for every id, and a zoom requested then leaves the camera as it is.
WChara* BossGameFrontLayer::GetCharaById(int battleId) const {
    if (record().curActorFlag == -1) return nullptr;
    if (WChara* hero = heroWithId(battleId)) return hero;
    return charaOf(WChara::Monster, battleId);
}

WChara* BossGameFrontLayer::getBossOfKind(int bossKind) const {
    for (const eng::Ptr<WChara>& monster : record().guais)
        if (monster && hasId(*monster) && monster->bossKind == bossKind) return monster.get();
    return nullptr;
}

WChara* BossGameFrontLayer::getWorldBoss1() const {
    for (const eng::Ptr<WChara>& monster : record().guais)
        if (monster && hasId(*monster) && monster->specialKind == 1) return monster.get();
    return nullptr;
}

namespace {

/// Living plain monsters with a battle id; `aiMode` 0 counts every mode.
int countPlainMonsters(int aiMode) {
    int n = 0;
    for (const eng::Ptr<WChara>& chara : record().guais) {
        auto* monster = dynamic_cast<WBossGuai*>(chara.get());
        // A bossKind of -1 marks an ordinary monster. The cast also yields null for an empty slot
        // or for a character that is no WBossGuai, so neither needs a test of its own.
        if (!monster || monster->bossKind != -1 || !hasId(*monster) || monster->isDead) continue;
        if (aiMode == 0 || monster->aiMode == aiMode) ++n;
    }
    return n;
}

} // namespace

int BossGameFrontLayer::getGuaiCount() const {
    return countPlainMonsters(0);
}

int BossGameFrontLayer::getMeleeGuaiCount() const {
    return countPlainMonsters(WBossGuai::AiMelee);
}

int BossGameFrontLayer::getRangedGuaiCount() const {
    return countPlainMonsters(WBossGuai::AiRanged);
}

eng::Node* BossGameFrontLayer::childByTag(int tag) const {
    return eng::Node::childByTag(tag);
}

// Uses the record's direct pointer when it is set, and otherwise takes the first hero under local
// control. It can still be null, so callers test the result.
WBossHero* BossGameFrontLayer::ownHero() const {
    if (WBossHero* own = record().ownBossHero) return own;
    for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
        if (hero && hero->ctrlType == WChara::CtrlLocal) return hero.get();
    return nullptr;
}

// Null when the layer stands in a scene of another type, or in none. hud(), overlay() and
// hudNode() then return null as well, which is why each use of them is guarded.
BossBattleScene* BossGameFrontLayer::battleScene() const {
    return dynamic_cast<BossBattleScene*>(m_scene);
}

BossHudView* BossGameFrontLayer::hud() const {
    BossBattleScene* scene = battleScene();
    return scene ? scene->hudView() : nullptr;
}

WBBossNotScaleLayer* BossGameFrontLayer::overlay() const {
    BossBattleScene* scene = battleScene();
    return scene ? scene->m_overlay : nullptr;
}

eng::Node* BossGameFrontLayer::hudNode() const {
    BossBattleScene* scene = battleScene();
    return scene ? scene->m_hud : nullptr;
}

void BossGameFrontLayer::updateHud() {
    if (BossHudView* h = hud()) h->updateHud();
}

void BossGameFrontLayer::disableHud() {
    if (BossHudView* h = hud()) h->disableHud();
}

// Showing the timer also writes a new turnTime: 20 seconds for a player, 3 for an ordinary monster
// or when nobody holds the turn. Hiding it leaves turnTime untouched, so a repeated call with true
// starts the allowance afresh.
void BossGameFrontLayer::showTimer(bool visible) {
    BossHudView* h = hud();
    if (visible) {
        // A monster's turn (or none) is short; boss 6 behind its tide shield gets longer.
        WChara* current = GetCurrentChara();
        float seconds = 20;
        if (!current || !current->isPlayer()) {
            auto* boss = dynamic_cast<WBossGuai*>(current);
            seconds = boss && boss->bossKind == 9 && boss->isInShieldState() ? 8 : 3;
        }
        record().turnTime = seconds;
    }
    if (h) h->setTimerIsVisible(visible);
}

void BossGameFrontLayer::setHudMonsterIcon(WChara* monster) {
    if (BossHudView* h = hud()) h->setGuaiIcon(monster);
}

void BossGameFrontLayer::pushName(WChara* character) {
    if (WBBossNotScaleLayer* over = overlay(); over && character) over->pushName(character);
}

void BossGameFrontLayer::pushCharaItemIcon(WChara* character, const std::string& icon) {
    if (WBBossNotScaleLayer* over = overlay(); over && character)
        over->pushItemIcon(character, icon);
}

void BossGameFrontLayer::deleteName(WChara* character) {
    if (WBBossNotScaleLayer* over = overlay(); over && character) over->deleteName(character);
}

// Playing the events -------------------------------------------------------------------------

bool BossGameFrontLayer::bodiesSettling() const {
    // Only the heroes this layer plays: one of the record that is not on the field never moves.
    const auto settling = [this](const eng::Ptr<WBossHero>& hero) {
        return hero && hero->parent() == this && hero->isSettling();
    };
    const auto& heroes = record().bossHeroes;
    // Heroes and monsters are judged differently: a hero by its own settling state, a remote
    // monster by the movement events it still has to play.
    return remoteMonstersWalking() || std::any_of(heroes.begin(), heroes.end(), settling);
}

bool BossGameFrontLayer::remoteMonstersWalking() const {
    for (const eng::Ptr<WChara>& chara : record().guais) {
        const auto* monster = dynamic_cast<const WBossGuai*>(chara.get());
        if (!monster || monster->ctrlType != WChara::CtrlRemote || monster->isDead ||
            monster->isLeft)
            continue;
        // Both the event being played and those still queued in the monster count. Testing only
        // the current one would report a monster as standing still in the gap between two steps.
        const auto moves = [monster](int type) { return monster->movesBody(type); };
        if (monster->curEvent && !monster->curEvent->isEnd() && moves(monster->curEvent->type))
            return true;
        for (const auto& queued : monster->eventQueue)
            if (queued && moves(queued->type)) return true;
    }
    return false;
}

bool BossGameFrontLayer::moveQueuedFor(const WChara& chara) const {
    // Searches this layer's queue, not the character's own: a move listed here has not yet been
    // handed to the character. Kind and id must both match, as in charaOf.
    return std::any_of(m_eventQueue.begin(), m_eventQueue.end(), [&chara](const auto& event) {
        const MovePayload* move =
            event && event->type == EvMove ? event->template dataAs<MovePayload>() : nullptr;
        return move && move->charaKind == chara.charaType && move->battleId == chara.battleId;
    });
}

bool BossGameFrontLayer::nextTurnMustWaitForCamera() const {
    // Only the front of the server queue is looked at. A start of turn further back does not hold
    // anything up, because the messages ahead of it have to be handled first.
    if (m_serverQueue.empty() ||
        !dynamic_cast<const BOSSMAPBATTLE_CanStartCurRound*>(m_serverQueue.front().get()))
        return false;
    // The camera moves to the actor of the turn under way, and ends with that turn's next step:
    // an actor that did nothing on its own client ends its turn there before the camera gets
    // to it here.
    return m_screenState == ScreenReturnCamera || m_screenState == ScreenBossCamera;
}

// The handler of the second queue. A new event type sent there needs a branch here, as other types
// are ignored.
void BossGameFrontLayer::handleSecondEvent(WBEvent& event) {
    if (event.type == EvAngryValue) handleAngryValue(event);
}

void BossGameFrontLayer::handleAngryValue(const WBEvent& event) {
    const AngryPayload* payload = event.dataAs<AngryPayload>();
    if (!payload) return;
    if (WChara* chara = charaOf(payload->charaKind, payload->battleId)) {
        // The value is capped at the character's own maximum: 120 for a maximum of 100 is stored
        // as 100.
        chara->angryValue = std::min(payload->value, chara->maxAngryValue);
        updateHud();
    } else {
        pq::logWarn("bossbattle", "angry value for unknown character ", payload->battleId);
    }
    logEvent(eventName(EvAngryValue));
}

// Plays the use of an item or skill: the item first processes its target, then each character
// affected gets its own use message, and finally the overlay shows the icon. The event is ended by
// the caller, so the early return below does not block the queue.
void BossGameFrontLayer::handleSkillUse(const WBEvent& event) {
    const SkillUsePayload* use = event.dataAs<SkillUsePayload>();
    WBItemSkill* item = use ? record().getItemSkillWithId(use->itemId) : nullptr;
    WChara* target = use ? charaOf(use->charaKind, use->battleId) : nullptr;
    if (!item || !target) {
        if (use && !item) pq::logWarn("bossbattle", "unknown item or skill ", use->itemId);
        updateHud();
        return;
    }
    item->ProcessSkillOrItem(target);
    const bool repeatable = item->kind == 0;
    // Only subtypes 1 and 5 of a kind other than 0 reach the whole camp. Kind 0 with subtype 1,
    // for example, goes to the target alone.
    if (!repeatable && (item->subtype == 1 || item->subtype == 5)) {
        // The whole camp of the target, its own side first.
        const auto useOn = [&](WChara* ally) {
            // Members who are dead or have left get nothing. The target has no separate message in
            // this branch: it receives its own through this loop, and sending it one directly as
            // well would apply the item twice.
            if (ally && ally->camp == target->camp && !ally->isDead && !ally->isLeft)
                ally->SendMsgUseItem(item->kind, item->subtype);
        };
        const auto heroes = [&] {
            for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
                useOn(hero.get());
        };
        const auto monsters = [&] {
            for (const eng::Ptr<WChara>& monster : record().guais)
                if (monster && hasId(*monster)) useOn(monster.get());
        };
        // Both lists are gone through whatever the target is, because it is the camp and not the
        // list that decides who benefits. Only the order changes.
        if (target->isPlayer()) {
            heroes();
            monsters();
        } else {
            monsters();
            heroes();
        }
    } else {
        target->SendMsgUseItem(item->kind, item->subtype);
    }
    if (WBBossNotScaleLayer* over = overlay())
        over->pushItemIcon(target, *item, repeatable && target->isPlayer());
    updateHud();
}

// Starts the event at the head of the main queue. Cases that call End finish at once. The others,
// such as shots, flights, pet attacks and several camera moves, leave the event current while the
// action runs, and the queue waits behind it. Each new case must therefore either end its event or
// set up something that will.
void BossGameFrontLayer::handleEvent(WBEvent& event) {
    const int code = event.type;
    BossHudView* h = hud();
    WBBossNotScaleLayer* over = overlay();
    // The actor is looked up once, before the switch. It may be null in every case below.
    WChara* current = GetCurrentChara();
    switch (code) {
    case EvMove: {
        if (const MovePayload* move = event.dataAs<MovePayload>()) {
            WChara* chara = charaOf(move->charaKind, move->battleId);
            // A monster may always walk. A player's hero may only do so with a runStatus from 0 to
            // 2 and while it is not held. A refused step is dropped, not kept for later, since the
            // event ends either way.
            const bool mayWalk =
                chara && (!chara->isPlayer() ||
                          (chara->runStatus >= 0 && chara->runStatus <= 2 && !chara->isHeld));
            if (mayWalk) {
                // This client's own step starts where its hero stands as it takes it (the AI
                // may have queued it before the step ahead of it was taken), and the others are
                // told that point: a client that replays the steps with pauses between them
                // starts each as a walk of its own, from the point it was given.
                const b2Vec2 from = move->report ? chara->pos : move->position;
                chara->SendMsgMove(from, move->directionFlag, move->steps);
                if (move->report) reportStep(*chara, *move);
            }
        }
        event.End();
        break;
    }
    case EvDeath: {
        const CharaPayload* death = event.dataAs<CharaPayload>();
        const bool badges = record().battleType == kBadgeBattle;
        if (death && !badges && h) h->setplayerDie(death->charaKind, death->battleId);
        if (WChara* chara = death ? charaOf(death->charaKind, death->battleId) : nullptr) {
            chara->SendMsgDeath();
            // Only the own hero's death locks the controls. When another player falls, the display
            // stays usable.
            if (chara->isPlayer() && chara->ctrlType == WChara::CtrlLocal && h) h->disableHud();
            if (badges) {
                if (over) over->heroShowbadge(chara);
                // The badge goes to the other side: a death in camp 0 passes 1, a death in any
                // other camp passes 0.
                if (h) h->sendReadyGetBadge(chara->camp == 0 ? 1 : 0);
                WMusic::shareMusic().PlaySound(kBadgeSound);
            }
        }
        event.End();
        break;
    }
    case EvSkillUse:
        handleSkillUse(event);
        event.End();
        break;
    case EvNearAttack: {
        const NearAttackPayload* bite = event.dataAs<NearAttackPayload>();
        WChara* chara = bite ? remoteCharaOf(WChara::Monster, bite->battleId) : nullptr;
        if (auto* monster = dynamic_cast<WBossGuai*>(chara))
            monster->SendMsgMeleeAttack(0, bite->code);
        event.End();
        break;
    }
    case EvShoot: {
        if (current && current == getBoss1())
            storyTalk(lookupClientText("E_STORYTALK_1_2"), 500, 344, false, true, true);
        // During a player's shot server messages are held back; during a monster's they go on
        // being accepted. EvEndOfTurn and EvShieldOn open the gate again.
        m_acceptServerMessage = current && !current->isPlayer();
        if (current && current == getBoss2_1()) {
            // The first player's hero beyond x 1000 draws the morphing boss's warning.
            for (const eng::Ptr<WBossHero>& hero : record().bossHeroes) {
                if (!hero || !hero->isPlayer()) continue;
                if (hero->pos.x > 1000 && !hero->isDead && !hero->isLeft)
                    storyTalk(lookupClientText("E_STORYTALK_2_3"), 1220, 664, false, true, true);
                // This break stands outside the position test, so only the first player counts. If
                // that hero is at x 900 and the second at x 1200, no warning is spoken.
                break;
            }
        }
        const ShotPayload* shot = event.dataAs<ShotPayload>();
        // A dead or missing shooter would fire no shells, so nothing would finish the event later.
        // It is ended here instead.
        if (!current || current->isDead || !shot) {
            event.End();
            break;
        }
        if (over) over->clearAllItemIcon(current);
        current->SendMsgShoot(shot->start, shot->velocity, shot->facing);
        // Two special facing values select the great explosion, mode 1 or 2. Any other facing
        // writes 0, which clears the mode left by an earlier shot.
        m_greatExplodeMode = shot->facing == kGreatExplodeFacing    ? 1
                             : shot->facing == kGreatExplodeFacing2 ? 2
                                                                    : 0;
        // The event is not ended here: it stays current while the shells are in the air. The
        // argument says whether the own hero fired.
        waitForShells(current == ownHero());
        break;
    }
    case EvFly: {
        showTimer(false);
        const ShotPayload* fly = event.dataAs<ShotPayload>();
        if (current && fly) {
            if (over) over->clearAllItemIcon(current);
            current->SendMsgFly(fly->start, fly->velocity, fly->facing);
            m_screenState = ScreenFollowFlyer;
        } else {
            // Nobody to fly: nothing would ever land and end the event.
            event.End();
        }
        break;
    }
    case EvBigSkill:
        if (current) current->SendMsgBIGSKILL();
        event.End();
        break;
    case EvPass: {
        // Only the client that drives the actor reports the pass: its own hero, or a monster it
        // controls. For a remote actor nothing is sent, as that actor's client does it.
        if (current && current->ctrlType != WChara::CtrlRemote) {
            auto pass = std::make_unique<BOSSMAPBATTLE_Pass>();
            pass->roomId = current->roomId;
            pass->charaType = current->charaType;
            pass->charaId = current->battleId;
            // With nobody holding the turn, the client that runs the monsters' AI passes for them
            // all, with -1 in place of a battle id.
            sendRequest(std::move(pass));
        } else if (!current && !record().guais.empty() && record().isAiController) {
            auto pass = std::make_unique<BOSSMAPBATTLE_Pass>();
            pass->roomId = record().roomId;
            pass->charaType = WChara::Monster;
            pass->charaId = -1;
            sendRequest(std::move(pass));
        }
        event.End();
        // Queued on every client, whether or not it sent a pass, so that each of them goes on to
        // report the end of the turn.
        SendMsgNextRound();
        break;
    }
    case EvNewRound:
        startNewRound();
        event.End();
        break;
    case EvEndOfTurn: {
        m_acceptServerMessage = true;
        if (current && over) over->clearAllItemIcon(current);
        auto report = std::make_unique<BOSSMAPBATTLE_EndCurRound>();
        report->roomId = record().roomId;
        report->charaType = WChara::Player;
        WBossHero* own = ownHero();
        // The report names this client's own hero, not the actor whose turn has ended: each client
        // tells the server that it has finished playing the turn. Without an own hero the id is
        // -1.
        report->charaId = own ? own->battleId : -1;
        sendRequest(std::move(report));
        m_screenState = ScreenWaitNextTurn;
        event.End();
        break;
    }
    case EvGameOver:
        event.End();
        handleGameOver();
        break;
    case EvReborn: {
        // The payload owns the message through a pointer, so two tests are needed: that there is a
        // payload, and that it holds a message.
        if (const RebornPayload* reborn = event.dataAs<RebornPayload>(); reborn && *reborn) {
            const BOSSMAPBATTLE_PlayerReborn& m = **reborn;
            const auto revive = [&](int kind, const std::vector<int32_t>& ids,
                                    const std::vector<int32_t>& xs, const std::vector<int32_t>& ys,
                                    int32_t count) {
                // One index runs through the ids and both coordinate lists, so n must not exceed
                // the shortest of them. The count comes from the message and cannot be used alone.
                const size_t n = countedEntries(count, {ids.size(), xs.size(), ys.size()});
                for (size_t i = 0; i < n; ++i) {
                    const b2Vec2 at(pq::intToFloat(xs[i]), pq::intToFloat(ys[i]));
                    // A bad position skips only its own character; the rest of the list is still
                    // revived.
                    if (!isSanePoint(at)) {
                        pq::logWarn("bossbattle", "reborn position of ", ids[i], " dropped");
                        continue;
                    }
                    if (WChara* chara = charaOf(kind, ids[i])) chara->SendMsgReborn(at);
                }
            };
            revive(WChara::Player, m.playerIds, m.curPositionX, m.curPositionY, m.count);
            revive(WChara::Monster, m.guaiBattleIds, m.guaiCurPositionX, m.guaiCurPositionY,
                   m.guaiCount);
        }
        event.End();
        break;
    }
    case EvPlayerLost:
        event.End();
        // The ids are read after End, so this relies on End leaving the payload in place.
        if (const PlayerLostPayload* ids = event.dataAs<PlayerLostPayload>()) showPlayerLost(*ids);
        break;
    case EvBuildGuai: handleBuildGuai(event); break;
    case EvTransform: {
        if (const TransformPayload* change = event.dataAs<TransformPayload>(); change && *change)
            if (auto* boss = dynamic_cast<WBossGuai*>(charaOf(WChara::Monster, (*change)->charaId)))
                boss->SendMsgTransform();
        event.End();
        break;
    }
    case EvPetMelee:
    case EvPetShoot:
    case EvPetPlane:
        // Pets belong to heroes, so without a hero as the current actor there is nothing to play
        // and the event ends at once.
        if (!getCurrentHero()) {
            event.End();
            break;
        }
        enterPetAttack(code);
        break;
    case EvNormal:
    case EvReturnCamera:
    case EvFollowShells:
    case EvFollowFlyer:
    case EvCentreOnActor: enterCameraState(event); break;
    case EvZoomOut:
        enterCameraState(event);
        // The zoom-out stays, unless the end of the fight already waits behind it.
        for (const std::unique_ptr<WBEvent>& waiting : m_eventQueue)
            if (waiting && waiting->type == EvGameOver) event.End();
        break;
    case EvBossCamera:
        m_screenState = ScreenBossCamera;
        m_stateTime = 0;
        break;
    case EvMonsterPhase: {
        if (record().guais.empty()) {
            event.End();
            break;
        }
        // The camera aims at the middle of the melee monsters, or at the map's origin when there
        // is no such position. The scale is 80 percent of the default, for instance 0.88 for a
        // default of 1.1.
        m_cameraTarget = meanMeleePosition(false).value_or(b2Vec2(0, 0));
        m_cameraTargetScale = m_defaultScale * 0.8f;
        m_stateTime = 0;
        m_screenState = ScreenMonsterPhaseCamera;
        break;
    }
    case EvZoomToTarget: {
        const ZoomPayload* zoom = event.dataAs<ZoomPayload>();
        if (WChara* chara = zoom ? GetCharaById(zoom->battleId) : nullptr) {
            // Aims at half the character's height above its position: at y 200 with a height of 80
            // the target is y 240.
            m_zoomTarget = b2Vec2(chara->pos.x, chara->pos.y + chara->contentSize().height / 2);
            m_cameraTargetScale = m_defaultScale * 0.8f;
            m_screenState = ScreenZoomToChara;
        }
        event.End();
        break;
    }
    case EvPowerUpCamera:
        // Unlike the boss camera, this event ends at once. The camera state goes on by itself
        // while later events are already being played.
        m_screenState = ScreenPowerUpCamera;
        m_stateTime = 0;
        event.End();
        break;
    case EvShieldOn:
        m_acceptServerMessage = true;
        for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
            if (hero && !hero->isDead) hero->SendMsgGetShield();
        // Remembers the round in which the shield was raised, so that its age can be told from
        // m_roundNumber.
        m_shieldRound = m_roundNumber;
        event.End();
        break;
    case EvShieldOff:
        for (const eng::Ptr<WBossHero>& hero : record().bossHeroes)
            if (hero && !hero->isDead) hero->SendMsgLossShield();
        event.End();
        break;
    case EvBubble:
        storyTalkDisappear();
        storyTalk("", 0, 0, true, true, false);
        event.End();
        break;
    case EvZoomOutView:
        m_screenState = ScreenZoomOutView;
        m_stateTime = 0;
        break;
    case EvCentrePause:
        m_screenState = ScreenCentrePause;
        m_stateTime = 0;
        break;
    default:
        // No handler on this queue: the event stays current.
        break;
    }
    logEvent(eventName(code));
}

// Plays a summoning: the current boss may speak its line, the summoner receives one build message
// for each new monster, and the layer then waits as it does after a shot. The event is not ended
// here.
void BossGameFrontLayer::handleBuildGuai(const WBEvent& event) {
    WChara* current = GetCurrentChara();
    if (current && current == getBoss31())
        storyTalk(lookupClientText("E_STORYTALK_3_8"), 1223, 580, false, true, true);
    else if (current && current == getBoss32())
        storyTalk(lookupClientText("E_STORYTALK_3_9"), 293, 580, true, true, true);
    else if (current && current == getBoss4())
        storyTalk(lookupClientText("E_STORYTALK_4_2"), 1109, 540, false, true, true);
    const BuildGuaiPayload* payload = event.dataAs<BuildGuaiPayload>();
    if (payload && *payload && (*payload)->charaType == WChara::Monster) {
        const BOSSMAPBATTLE_BuildGuai& m = **payload;
        if (auto* summoner = dynamic_cast<WBossGuai*>(charaOf(WChara::Monster, m.charaId))) {
            // Ids, kinds and both coordinates are read with the same index, so the number of
            // monsters is limited by the shortest list as well as by the message's count.
            const size_t n =
                countedEntries(m.count, {m.guaiBattleIds.size(), m.guaiKinds.size(),
                                         m.guaiCurPositionX.size(), m.guaiCurPositionY.size()});
            for (size_t j = 0; j < n; ++j) {
                const b2Vec2 at(pq::intToFloat(m.guaiCurPositionX[j]),
                                pq::intToFloat(m.guaiCurPositionY[j]));
                if (!isSanePoint(at)) {
                    pq::logWarn("bossbattle", "summon position of ", m.guaiBattleIds[j],
                                " dropped");
                    continue;
                }
                summoner->SendMsgBuildGuai(at, m.guaiBattleIds[j], m.guaiKinds[j]);
            }
        }
    }
    // Reached even when the payload is empty or the summoner is unknown. Clearing the mode keeps
    // an earlier great explosion from carrying over into this wait.
    m_greatExplodeMode = 0;
    waitForShells(false);
}

// Decides the result and shows it. The caller has already ended the game-over event, so the
// zoom-out queued here is free to play next.
void BossGameFrontLayer::handleGameOver() {
    SendMsgZoomOut();
    zrQoxAudio::stopAllEffects();
    const BOSSMAPBATTLE_GameOver* result = record().getBossSettlement();
    const WBossHero* own = ownHero();
    // The boss-map result's third value names the winning camp.
    const bool won = m_worldBossWon || (result && own && result->lost == own->camp);
    if (BossHudView* h = hud()) {
        h->setBattleLayer(this);
        h->showWinLose(won);
    }
    WMusic::shareMusic().PlaySound(won ? kWinSound : kLoseSound);
    // The fight's talk is over: only the boss's closing line stays beside the banner.
    storyTalkDisappear();
    // Both bubbles are cleared before speakClosingLines. The other way round, the closing line
    // would be hidden as soon as it appeared.
    storyTalkDisappear2();
    if (!won) speakClosingLines();
    // From here on onExit leaves the record alone, because the result screens still read it.
    m_gameOver = true;
}

void BossGameFrontLayer::showPlayerLost(const std::vector<int>& ids) {
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    const WBossHero* own = ownHero();
    if (own && std::find(ids.begin(), ids.end(), own->battleId) != ids.end()) {
        // The callback captures nothing and calls a static function, so the message box may
        // outlive this layer. When the own player is in the list, the other names in it are not
        // announced.
        notices.SendNotifyToShow(
            WNotify::GetNotifyString(kSelfLostNotice), WNotifyManager::kMessageBox,
            [](void*, int, int, int) { BossGameFrontLayer::onSelfLost(); }, nullptr);
        return;
    }
    std::string notice = lookupClientText("E_NOTIFYSHOW_PLAYER") + " ";
    BossHudView* h = hud();
    bool first = true;
    for (int id : ids) {
        WBossHero* hero = heroWithId(id);
        // An id without a hero is skipped, so it adds neither a name nor a comma to the notice.
        if (!hero) {
            pq::logWarn("bossbattle", "lost player ", id, " is no fighter");
            continue;
        }
        hero->setPlayerLose();
        if (h) h->setplayerLose(id);
        if (!first) notice += ",";
        notice += hero->name;
        first = false;
    }
    notice += " " + lookupClientText("E_NOTIFYSHOW_LOGINOUT");
    // `first` is still true if no id matched a hero. The notice is then not shown, as it would
    // name nobody.
    if (!first) notices.SendNotifyToShow(notice, WNotifyManager::kFadingText);
}
