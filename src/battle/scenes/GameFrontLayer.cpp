// The battle layer's life cycle, its frame, its internal events and the hero lookups.
#include "battle/scenes/GameFrontLayer.h"

#include "base/Log.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/scenes/TutorialBattle.h"
#include "battle/scenes/hud/WBadge.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WErrorlog.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/system/SystemMessages.h"
#include "spritekit/WCharacter.h"
#include "spritekit/zrQoxAudio.h"
#include "ui/UiState.h"

#include <algorithm>

namespace {

constexpr int kRoundSound = 10;
constexpr int kBadgeSound = 19;
constexpr int kWinSound = 21;
constexpr int kLoseSound = 22;
/// The notice shown when the own player was reported lost.
constexpr int kSelfLostNotice = 45;
/// Tag of the shells among the layer's children.
constexpr int kShellTag = 2;
/// The defensive weapon skill whose halo blinks.
constexpr int kBlinkingDefence = 19;
// The glow's blink action, found again by this tag while it runs.
constexpr int kGlowBlinkTag = 0x61;
constexpr int kHitOtherEffect = 3;
/// The battle type of badge battles.
constexpr int kBadgeBattle = 2;
/// The island-state reply's guide variant without drag hints.
constexpr int kHintlessGuide = 2;
// Key of a client text whose comma-separated parts frame the names of the lost players;
// showPlayerLost splits it.
constexpr const char* kLostText = "E_BATTLE_PLAYERLOST";

// The shared record of the running battle: its heroes, whose turn it is, the room and the
// settlement. The layer reads it at each use, except for the hero list, which BuildHero copies
// into m_heroes.
WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

void playSound(int id) {
    WMusic::shareMusic().PlaySound(id);
}

/// Every internal event is logged by name, to the battle's error log and the program log.
void logEvent(const std::string& name) {
    pq::logInfo("battle", name);
    if (WErrorlog* log = WKVT_GLOBAL.getErrorLog()) log->Log(name);
}

// The layer's children are the only source for this: as long as one child carries the shell tag a
// shell is in the air, and there is no separate flag to keep in step.
bool isShellFlying(const eng::Node& layer) {
    return layer.childByTag(kShellTag) != nullptr;
}

} // namespace

// The names serve the log. An unlisted code yields a name too, never null, because logEvent builds
// a std::string from the result; a new event code needs its own case here to be told apart in the
// log.
const char* GameFrontLayer::eventName(int code) {
    switch (code) {
    case MovePlayer: return "EVENT_MOVE_PLAYER";
    case Death: return "EVENT_DEATH";
    case UseSkillItem: return "EVENT_USE_SKILL_ITEM";
    case Shoot: return "EVENT_SHOOT";
    case Fly: return "EVENT_FLY";
    case BigSkill: return "EVENT_BIGSKILL";
    case RoundPass: return "EVENT_ROUND_PASS";
    case NextRound: return "EVENT_NEXT_ROUND";
    case WaitNewSque: return "EVENT_WAIT_NEW_SQUE";
    case UpdateAngryValue: return "EVENT_UPDATE_ANGRYVALUE";
    case WaitNextRound: return "EVENT_WAITNEXTROUND";
    case GameOver: return "EVENT_GAMEOVER";
    case Reborn: return "EVENT_REBORN";
    case PlayerLost: return "EVENT_PLAYER_LOST";
    case PetMelee: return "EVENT_PET_MELEE";
    case PetShoot: return "EVENT_PET_SHOOT";
    case PetPlane: return "EVENT_PET_PLANE";
    case ToInput: return "EVENT_TO_INPUT";
    case TurnStartCamera: return "EVENT_TURN_START_CAMERA";
    case FollowShells: return "EVENT_FOLLOW_SHELLS";
    case FollowHero: return "EVENT_FOLLOW_HERO";
    case CenterToHero: return "EVENT_CENTER_TO_HERO";
    case ResultZoom: return "EVENT_RESULT_ZOOM";
    case FirstKillCamera: return "EVENT_FIRST_KILL_CAMERA";
    default: return "EVENT_UNKNOWN";
    }
}

// A cross around (1000, 650): 200 units to either side on each axis, with the centre as the last
// point.
std::vector<b2Vec2> GameFrontLayer::fallbackTreasurePoints() {
    return {{1200, 650}, {800, 650}, {1000, 450}, {1000, 850}, {1000, 650}};
}

// Life cycle ---------------------------------------------------------------------------------

eng::Ptr<GameFrontLayer> GameFrontLayer::create() {
    return eng::Ptr<GameFrontLayer>::adopt(new GameFrontLayer());
}

GameFrontLayer::GameFrontLayer() {
    // The tracker takes the fingers only while the battle is on stage (see onEnter): enabled
    // here, it would swallow every touch of the loading scene that builds the battle.
    m_touches = eng::make<WTouches>();
    scheduleUpdate();
    m_roundNumber = 1;
    m_acceptServerMessage = true;
}

GameFrontLayer::~GameFrontLayer() {
    // The record may keep its heroes for the result screens: none may point at a freed layer.
    for (const eng::Ptr<WHero>& hero : m_heroes) {
        if (!hero) continue;
        // A hero or pet that already belongs to another layer keeps its pointer; only links to
        // this one are cut.
        if (hero->layer == this) hero->layer = nullptr;
        if (hero->pet && hero->pet->layer == this) hero->pet->layer = nullptr;
    }
    // m_heroes still holds its references at this point, so taking the heroes off the layer does
    // not yet destroy them.
    removeAllChildren(true);
    unscheduleUpdate();
    if (m_touches) m_touches->DisableTouch();
    m_touches.reset();
    m_camera.reset();
    m_heroes.clear();
    m_treasures.clear();
    m_terrainPieces.clear();
    m_byteMap.reset();
    m_serverQueue.clear();
    m_currentEvent.reset();
    ClearEventQueue();
}

// The map is initialised first because BuildHero reads layer state such as m_mapColour when it
// makes the aim dots.
void GameFrontLayer::LoadMap(const WMap& map) {
    m_map = map;
    initMap(m_map);
    BuildHero();
}

void GameFrontLayer::BuildHero() {
    // The list is copied but the heroes are shared, so a change made to a hero through the layer
    // is also seen through the record.
    m_heroes = record().heroes;
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // The level limits below which shells do not cut craters and do home in.
    const int homingLevel = role ? role->bulletGuideNumber : 0;
    // Without the login reply both limits are 0, so no hero with a grade of 0 or more falls under
    // them.
    const int craterLevel = role ? role->tipsLevel : 0;
    const int roomId = record().roomId;
    // The map counts as dark only when all three channels are below 128: (100, 100, 100) is dark,
    // (100, 100, 200) is not.
    const bool dark = m_mapColour[0] < 128 && m_mapColour[1] < 128 && m_mapColour[2] < 128;
    bool noCraters = false;
    for (const eng::Ptr<WHero>& hero : m_heroes) {
        if (!hero) continue;
        hero->layer = this;
        hero->start();
        addChild(hero.get(), 0);
        // The pet is a child of the layer, beside its hero and not under it, so it does not move
        // along by itself. That is why upkeepHeroes calls updatePetPosition again on each frame.
        if (hero->isHavePet() && hero->pet) {
            hero->updatePetPosition();
            hero->pet->layer = this;
            hero->pet->setScale(1.0f);
            addChild(hero->pet.get(), 1);
        }
        // The two limits reach differently far. One hero below the crater limit switches craters
        // off for everyone, which takes the second loop below, while homing is set per hero. With
        // both limits at 10 and grades 8 and 15, neither hero cuts craters and only the first
        // one's shells home in. A room id of 0 or less leaves both rules out.
        if (roomId > 0 && hero->gradeValue < craterLevel) noCraters = true;
        if (roomId > 0 && hero->gradeValue < homingLevel) hero->isShellHoming = true;
        makeAimDots(*hero, hero->pointSprites, dark);
    }
    if (noCraters)
        for (const eng::Ptr<WHero>& hero : m_heroes)
            if (hero) hero->isCutCrater = false;

    WHero* own = ownHero();
    // Gives the shot centre a value on the map before the own player has fired for the first time.
    if (own) m_ownShotCentre = own->pos;

    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    // The drag hints belong to the tutorial's own battle, not to a fight reached while a guide
    // step elsewhere still waits.
    const auto& finger = pq::navigation().tutorialFinger;
    // A missing island reply does not suppress the hints; only a reply that names the hintless
    // variant does. The finger factory must also be filled, since it is called right below.
    if (own && pq::inTutorialBattle() && (!island || island->teachMode != kHintlessGuide) &&
        finger.filled()) {
        m_tutorialFinger = finger(1, eng::Vec2(-1, -1));
        m_tutorialFinger2 = finger(1, eng::Vec2(1, -1));
        if (m_tutorialFinger) {
            // The negative x scale mirrors the first finger, so the pair points to both sides of
            // the hero. Both are children of the hero, hence move with it, and start hidden.
            m_tutorialFinger->setScaleX(-0.7f);
            m_tutorialFinger->setScaleY(0.7f);
            m_tutorialFinger->setAnchorPoint(eng::Vec2(0, 0));
            m_tutorialFinger->setPositionInPixels(eng::Vec2(-10, 10));
            m_tutorialFinger->setVisible(false);
            own->addChild(m_tutorialFinger.get(), 2);
        }
        if (m_tutorialFinger2) {
            m_tutorialFinger2->setScale(0.7f);
            m_tutorialFinger2->setAnchorPoint(eng::Vec2(0, 0));
            m_tutorialFinger2->setPositionInPixels(eng::Vec2(60, 10));
            m_tutorialFinger2->setVisible(false);
            own->addChild(m_tutorialFinger2.get(), 2);
        }
    }
    // The glow goes under the own hero once its drag hints are on it.
    attachGlow(own);
}

void GameFrontLayer::onEnter() {
    GameFrontLayerInterFace::onEnter();
    m_touches->EnableTouch(kTouchPriority);
    m_touchMode = TouchIdle;
    m_pressTime = 0;
    playSound(kRoundSound);
    m_currentEvent.reset();
    // The opening camera move is an ordinary event, so it waits in the queue until update() runs
    // and comes before anything queued later on the same channel.
    SendEventToQueue(WBEvent::make(TurnStartCamera, 0));
    if (WHero* hero = GetCurrentHero(); hero && hero->ctrlType == WHero::OwnPlayer)
        m_turnStartPending = true;
    if (m_camera) {
        // Sixty percent of the way from the widest to the closest zoom: limits of 0.5 and 1.0 give
        // 0.8.
        m_defaultScale =
            m_camera->m_zoomOutLimit + (m_camera->m_zoomInLimit - m_camera->m_zoomOutLimit) * 0.6f;
        m_ownShotScale = m_defaultScale;
    }
    setWindLevel();
    if (m_camera) {
        // The battle opens fully zoomed out, centred on the middle of the map's width;
        // m_defaultScale is only stored above and not applied yet.
        setScale(m_camera->m_zoomOutLimit);
        m_camera->centerOnPoint(eng::Vec2(contentSize().width / 2, 0), 1.0f);
    }
    registerMessages(&GameFrontLayer::OnNetWork, 70,
                     {30, 29, 12, 14, 16, 17, 19, 21, 24, 28, 27, 7, 33, 32, 1, 44, 46, 54});
    // Off and unarmed together are the resting state from which runWatchdog starts a new
    // countdown.
    m_watchdogTime = kWatchdogOff;
    m_watchdogArmed = false;
    registerMessages(&GameFrontLayer::OnNetWork, 71, {64, 66, 68});
    auto request = std::make_unique<BOSSMAPBATTLE_GetTreasureInfo>();
    request->roomId = record().roomId;
    sendRequest(std::move(request));
    // Registered after the request has left, yet in the same call: messages are handed out when
    // update() pumps the connection, which cannot happen in between.
    registerMessages(&GameFrontLayer::OnNetWork, 71, {16});
    m_firstKillerId = 0;
}

// Undoes onEnter: touches, message handlers and queued events all go, so nothing reaches a layer
// that is off the stage.
void GameFrontLayer::onExit() {
    m_touches->DisableTouch();
    unregisterMessages();
    ClearEventQueue();
    m_currentEvent.reset();
    GameFrontLayerInterFace::onExit();
    // After a game over the record stays for the result screens.
    if (!m_gameOver) record().end();
}

// The frame ----------------------------------------------------------------------------------

void GameFrontLayer::update(float dt) {
    NetSocketConnection* connection = pq::ui::connection();
    // Without a connection the whole frame is skipped, including hero upkeep and the playing of
    // queued events.
    if (!connection) return;
    // The pump may run handlers that drop the last reference to the layer.
    eng::Ptr<GameFrontLayer> hold(this);
    runWatchdog(dt);
    upkeepHeroes();
    // The pump runs before processEvent, so an event that a message handler queues can be played
    // in the same frame.
    connection->receiveListener();
    m_frameTime = dt;
    placeGlow(ownHero());
    processEvent();
    replayWhenFree();
    // The screen state comes last, so a state chosen by an event played above takes effect in this
    // frame.
    processScrean();
}

void GameFrontLayer::runWatchdog(float dt) {
    // The watchdog only runs while it is nobody's turn. As soon as there is a current hero the
    // countdown is left as it stands.
    if (GetCurrentHero()) return;
    // Three steps spread over frames: the first frame without a current hero arms the countdown,
    // later frames subtract dt, and the frame after it has run out sends the report. Reporting
    // returns to the resting state, so if there is still no current hero the next frame arms it
    // again and the report repeats after another kWatchdogSeconds.
    if (m_watchdogTime == kWatchdogOff && !m_watchdogArmed) {
        m_watchdogArmed = true;
        m_watchdogTime = kWatchdogSeconds;
    } else if (m_watchdogTime <= 0 && m_watchdogTime != kWatchdogOff && m_watchdogArmed) {
        m_watchdogArmed = false;
        m_watchdogTime = kWatchdogOff;
        auto report = std::make_unique<BATTLE_EndCurRound>();
        report->roomId = record().roomId;
        WHero* own = ownHero();
        report->playerId = own ? own->playerId : -1;
        // -1 stands for nobody, as it does for curActorId in the record.
        report->currentPlayerId = -1;
        logEvent("no current hero: turn reported ended");
        sendRequest(std::move(report));
    } else if (m_watchdogTime > 0 && m_watchdogArmed) {
        m_watchdogTime -= dt;
    }
}

void GameFrontLayer::upkeepHeroes() {
    for (const eng::Ptr<WHero>& hero : m_heroes) {
        if (!hero || hero->isPlayerLose || hero->isDead) continue;
        hero->updatePetPosition();
        if (hero->defenceType == kBlinkingDefence && m_glow) {
            // One blink at a time: a blink starts only when none is running.
            if (!m_glow->actionByTag(kGlowBlinkTag)) {
                // One second out and one second in, three times over, makes a run of six seconds.
                // While the defence lasts, a new run starts once the tagged action is gone.
                eng::Ptr<eng::Sequence> blink =
                    eng::Sequence::create({eng::FadeOut::create(1.0f), eng::FadeIn::create(1.0f)});
                eng::Ptr<eng::Repeat> blinks = eng::Repeat::create(blink.get(), 3);
                blinks->setTag(kGlowBlinkTag);
                m_glow->runAction(blinks.get());
            }
        }
        // The reaction waits until the last shell has left the layer. Clearing the flag first
        // makes it play once per hit and not on every following frame.
        if (hero->isHitOther && !isShellFlying(*this)) {
            hero->isHitOther = 0;
            hero->ShowSpecialEffect(kHitOtherEffect);
            hero->setAnimation(WHero::AnimStandby);
        }
    }
}

// Producers ----------------------------------------------------------------------------------

void GameFrontLayer::reportStep(const WHero& hero, const MovePayload& move) {
    // The position is read from the hero and not from the payload, whose point dates from the time
    // the event was queued.
    auto step = std::make_unique<BATTLE_PlayerMove>();
    step->roomId = hero.roomId;
    step->playerId = hero.playerId;
    step->stepCount = move.steps;
    // The step count and one direction byte, whatever the count.
    step->directions = {static_cast<uint8_t>(move.directionFlag)};
    step->x = WBUtil::floatToInt(hero.pos.x);
    step->y = WBUtil::floatToInt(hero.pos.y);
    sendRequest(std::move(step));
}

// Like the other SendMsg producers this only queues an event; the hero moves when handleEvent
// plays it. With report set, the step is this client's own and is also told to the server at that
// moment.
void GameFrontLayer::SendMsgMoverPlayer(int playerId, b2Vec2 position, int directionFlag, int steps,
                                        bool report) {
    SendEventToQueue(
        WBEvent::make(MovePlayer, MovePayload{position, playerId, directionFlag, steps, report}));
}

void GameFrontLayer::SendMsgDeath(int playerId) {
    SendEventToQueue(WBEvent::make(Death, DeathPayload{playerId}));
}

void GameFrontLayer::SendMsgUseSkill(int playerId, int itemId) {
    SendEventToQueue(WBEvent::make(UseSkillItem, SkillUsePayload{playerId, itemId}));
}

// Neither a shot nor a flight carries its owner: the event applies to whoever is the current hero
// when it is played, not when it is queued.
void GameFrontLayer::SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing) {
    SendEventToQueue(WBEvent::make(Shoot, ShotPayload{start, velocity, facing}));
}

void GameFrontLayer::SendMsgFly(b2Vec2 start, b2Vec2 velocity, int facing) {
    SendEventToQueue(WBEvent::make(Fly, ShotPayload{start, velocity, facing}));
}

void GameFrontLayer::SendMsgUseBigSkill() {
    SendEventToQueue(std::make_unique<WBEvent>(BigSkill, WBEvent::Main));
    // The icons change at once, ahead of the queued event. With no overlay or no current hero they
    // are left alone and the event is still queued.
    if (WBNotScaleLayer* layer = overlay())
        if (WHero* hero = GetCurrentHero()) layer->updateIconsWithBigSkill(hero);
}

void GameFrontLayer::SendMsgPassRound() {
    SendEventToQueue(std::make_unique<WBEvent>(RoundPass, WBEvent::Main));
}

// Queues WaitNextRound and not NextRound: the turn's end is reported and the layer waits, whereas
// NextRound is the event that calls startNewRound.
void GameFrontLayer::SendMsgNextRound() {
    SendEventToQueue(std::make_unique<WBEvent>(WaitNextRound, WBEvent::Main));
}

// Goes to the Second channel, which handleSecondEvent serves; handleEvent has no case for this
// type, so on the Main channel it would stay current.
void GameFrontLayer::SendMsgUpdateAngryValue(int playerId, int value) {
    SendEventToQueue(
        WBEvent::make(UpdateAngryValue, AngryPayload{value, playerId}, WBEvent::Second));
}

void GameFrontLayer::SendMsgGameOver() {
    SendEventToQueue(std::make_unique<WBEvent>(GameOver, WBEvent::Main));
}

// Ownership of the message passes to the event's payload, which keeps it alive until the event has
// been played.
void GameFrontLayer::SendMsgReborn(std::unique_ptr<BATTLE_PlayerReborn> message) {
    SendEventToQueue(WBEvent::make(Reborn, RebornPayload(std::move(message))));
}

void GameFrontLayer::SendMsgPlayerLost(const std::vector<int>& ids) {
    SendEventToQueue(WBEvent::make(PlayerLost, PlayerLostPayload(ids)));
}

void GameFrontLayer::SendMsgCenterToHero() {
    SendEventToQueue(std::make_unique<WBEvent>(CenterToHero, WBEvent::Main));
}

// Lookups ------------------------------------------------------------------------------------

WHero* GameFrontLayer::heroWithId(int playerId) const {
    // Null slots are passed over, but dead and lost heroes are still found, so callers that need
    // an active fighter must check for that. The pointer is borrowed; m_heroes keeps the
    // reference.
    for (const eng::Ptr<WHero>& hero : m_heroes)
        if (hero && hero->playerId == playerId) return hero.get();
    return nullptr;
}

// Finds only fighters of the Remote control type, so the own player's id gives null here.
WHero* GameFrontLayer::remoteHeroWithId(int playerId) const {
    for (const eng::Ptr<WHero>& hero : m_heroes)
        if (hero && hero->playerId == playerId && hero->ctrlType == WHero::Remote)
            return hero.get();
    return nullptr;
}

WHero* GameFrontLayer::GetCurrentHero() const {
    // Null means that it is nobody's turn or that the id matches no hero of this layer. Callers
    // have to expect it, and the watchdog is driven by it.
    const int id = record().curActorId;
    return id == -1 ? nullptr : heroWithId(id);
}

WHero* GameFrontLayer::GetOldHero() const {
    return heroWithId(record().prevActorId);
}

WPet* GameFrontLayer::GetCurrentPet() const {
    WHero* hero = GetCurrentHero();
    return hero ? hero->pet.get() : nullptr;
}

WHero* GameFrontLayer::ownHero() const {
    // The record's pointer has precedence; the search by control type is the fallback while the
    // record names no own hero.
    WHero* own = record().ownHero;
    if (own) return own;
    for (const eng::Ptr<WHero>& hero : m_heroes)
        if (hero && hero->ctrlType == WHero::OwnPlayer) return hero.get();
    return nullptr;
}

// The cast is unchecked and passes a null scene through, so hud() and overlay() test m_scene
// before they use the result.
BattleScene* GameFrontLayer::battleScene() const {
    return static_cast<BattleScene*>(m_scene);
}

WHud* GameFrontLayer::hud() const {
    return m_scene ? battleScene()->m_hud : nullptr;
}

WBNotScaleLayer* GameFrontLayer::overlay() const {
    return m_scene ? battleScene()->m_overlay : nullptr;
}

void GameFrontLayer::pushItemIcon(WHero* hero, const std::string& icon) {
    if (WBNotScaleLayer* over = overlay(); over && hero) over->pushItemIcon(hero, icon);
}

eng::Node* GameFrontLayer::hudNode() const {
    return hud();
}

void GameFrontLayer::disableHud() {
    if (WHud* h = hud()) h->disableHud();
}

void GameFrontLayer::updateHud() {
    if (WHud* h = hud()) h->updateHud();
}

// Playing the events -------------------------------------------------------------------------

bool GameFrontLayer::bodiesSettling() const {
    // One settling hero is enough; with no heroes the answer is false.
    return std::any_of(m_heroes.begin(), m_heroes.end(),
                       [](const eng::Ptr<WHero>& hero) { return hero && hero->isSettling(); });
}

void GameFrontLayer::handleSecondEvent(WBEvent& event) {
    if (event.type == UpdateAngryValue) handleAngryValue(event);
}

void GameFrontLayer::handleAngryValue(const WBEvent& event) {
    const AngryPayload* payload = event.dataAs<AngryPayload>();
    if (!payload) return;
    if (WHero* hero = heroWithId(payload->playerId)) {
        // Only the upper end is clamped: 120 with a maximum of 100 is stored as 100.
        hero->angryValue = std::min(payload->value, hero->maxAngryValue);
        updateHud();
    } else {
        pq::logWarn("battle", "angry value for unknown fighter ", payload->playerId);
    }
    logEvent(eventName(UpdateAngryValue));
}

// A case either calls event.End(), which lets the queue move on, or leaves the event current so
// that later events wait for it. Shoot, Fly and the pet attacks do the latter when they really
// start, and each of their early exits must therefore end the event itself. The hud and the
// overlay may both be null and are tested before each use.
void GameFrontLayer::handleEvent(WBEvent& event) {
    // Copied up front so that the log line at the bottom does not have to read the event after it
    // was ended.
    const int code = event.type;
    WHud* h = hud();
    WBNotScaleLayer* over = overlay();
    switch (code) {
    case MovePlayer: {
        if (over) over->showFingerLeft(false);
        if (const MovePayload* move = event.dataAs<MovePayload>()) {
            // A step is taken only in run states 0 to 2 and with treeFlag unset; otherwise it is
            // dropped, is not reported either, and the event still ends.
            for (const eng::Ptr<WHero>& hero : m_heroes)
                if (hero && hero->playerId == move->playerId && hero->runStatus >= 0 &&
                    hero->runStatus <= 2 && !hero->treeFlag) {
                    // This client's own step starts where its hero stands as it takes it, and
                    // the others are told that point (as on boss maps).
                    const b2Vec2 from = move->report ? hero->pos : move->position;
                    hero->SendMsgMove(from, move->directionFlag, move->steps);
                    if (move->report) reportStep(*hero, *move);
                }
        }
        event.End();
        break;
    }
    case Death: {
        const DeathPayload* death = event.dataAs<DeathPayload>();
        // A badge battle shows the death through the overlay's badge and does not mark the player
        // dead on the hud.
        const bool badges = record().battleType == kBadgeBattle;
        if (death && !badges && h) h->setplayerDie(death->playerId);
        if (WHero* hero = death ? heroWithId(death->playerId) : nullptr) {
            hero->SendMsgDeath();
            if (hero->ctrlType == WHero::OwnPlayer && h) h->disableHud();
            if (badges) {
                if (over) over->heroShowbadge(hero);
                // Passes the number of the opposite camp: a fallen hero of camp 0 gives 1, any
                // other camp gives 0.
                if (h) h->sendReadyGetBadge(hero->camp == 0 ? 1 : 0);
                playSound(kBadgeSound);
            }
        }
        event.End();
        break;
    }
    case UseSkillItem: {
        const SkillUsePayload* use = event.dataAs<SkillUsePayload>();
        WBItemSkill* item = use ? record().getItemSkillWithId(use->itemId) : nullptr;
        WHero* hero = use ? heroWithId(use->playerId) : nullptr;
        if (item && hero) {
            item->ProcessSkillOrItem(hero);
            const bool isSkill = item->kind == 0;
            // Items of subtype 1 and 5 work on the whole camp: each ally who is neither dead nor
            // lost gets the use message, the user included. A skill with the same subtype stays
            // with its user, as do all other items. ProcessSkillOrItem above runs once, for the
            // user alone.
            if (!isSkill && (item->subtype == 1 || item->subtype == 5)) {
                for (const eng::Ptr<WHero>& ally : m_heroes)
                    if (ally && ally->camp == hero->camp && !ally->isDead && !ally->isPlayerLose)
                        ally->SendMsgUseItem(item->kind, item->subtype);
            } else {
                hero->SendMsgUseItem(item->kind, item->subtype);
            }
            if (over) over->pushItemIcon(hero, *item, isSkill);
            updateHud();
        } else if (use && !item) {
            pq::logWarn("battle", "unknown item or skill ", use->itemId);
        }
        event.End();
        break;
    }
    case Shoot: {
        // Closed from here on; WaitNextRound opens it again when the turn ends.
        m_acceptServerMessage = false;
        WHero* hero = GetCurrentHero();
        const ShotPayload* shot = event.dataAs<ShotPayload>();
        // With nobody to shoot no shell would ever come down, so the event has to be ended here or
        // the queue would stand still.
        if (!hero || hero->isDead || !shot) {
            event.End();
            break;
        }
        if (over) over->clearAllItemIcon(hero);
        hero->SendMsgShoot(shot->start, shot->velocity, shot->facing);
        // The event is deliberately not ended: it stays current while the shells are awaited. The
        // argument tells whether the shot is the own player's.
        waitForShells(hero->ctrlType == WHero::OwnPlayer);
        break;
    }
    case Fly: {
        if (h) h->setTimerIsVisible(false);
        WHero* hero = GetCurrentHero();
        const ShotPayload* fly = event.dataAs<ShotPayload>();
        if (hero && fly) {
            if (over) over->clearAllItemIcon(hero);
            hero->SendMsgFly(fly->start, fly->velocity, fly->facing);
            // The camera follows the flight, and the event stays current until the hero has
            // landed.
            m_screenState = ScreenFollowHero;
        } else {
            // Nobody to fly: nothing would ever land and end the event.
            event.End();
        }
        if (h) h->resetForceOpenBar();
        break;
    }
    case BigSkill:
        if (WHero* hero = GetCurrentHero()) hero->SendMsgBIGSKILL();
        event.End();
        break;
    case RoundPass: {
        WHero* hero = GetCurrentHero();
        // A remote hero's pass is not sent from here, which keeps a client from passing on behalf
        // of a fighter it does not control. The end of the turn is queued in both cases.
        if (hero && hero->ctrlType != WHero::Remote) {
            auto pass = std::make_unique<BATTLE_Pass>();
            pass->roomId = hero->roomId;
            pass->playerId = hero->playerId;
            sendRequest(std::move(pass));
        }
        event.End();
        SendMsgNextRound();
        break;
    }
    case NextRound:
        startNewRound();
        event.End();
        break;
    case WaitNewSque: event.End(); break;
    case WaitNextRound: {
        WHero* hero = GetCurrentHero();
        // Lifts the block set by Shoot before the report goes out, so that the layer accepts
        // server messages again while it waits for the next turn.
        m_acceptServerMessage = true;
        if (hero && over) over->clearAllItemIcon(hero);
        auto report = std::make_unique<BATTLE_EndCurRound>();
        report->roomId = record().roomId;
        WHero* own = ownHero();
        // The report names two fighters: the client's own hero as the sender and the one whose
        // turn has ended. Either is -1 if there is none.
        report->playerId = own ? own->playerId : -1;
        report->currentPlayerId = hero ? hero->playerId : -1;
        sendRequest(std::move(report));
        m_screenState = ScreenWaitNextTurn;
        m_waitTime = kWaitNextTurnSeconds;
        event.End();
        break;
    }
    case GameOver: {
        event.End();
        // The zoom is queued as an event of its own, so it follows in the queue once GameOver has
        // ended.
        SendEventToQueue(std::make_unique<WBEvent>(ResultZoom, WBEvent::Main));
        zrQoxAudio::stopAllEffects();
        const BATTLE_GameOver* result = record().getSettlement();
        const WHero* own = ownHero();
        // Without a settlement or an own hero the outcome is shown as a loss.
        const bool won = result && own && result->winnerCamp == own->camp;
        if (h) h->showWinLose(won);
        playSound(won ? kWinSound : kLoseSound);
        // From now on onExit leaves the record alone.
        m_gameOver = true;
        break;
    }
    case Reborn: {
        if (const RebornPayload* reborn = event.dataAs<RebornPayload>(); reborn && *reborn) {
            // Example: a count of 3 with three ids but only two x values gives n = 2. A negative
            // count is raised to 0 before the cast, since as a size_t it would turn into a huge
            // number.
            const BATTLE_PlayerReborn& message = **reborn;
            // The count is the server's; the columns say how many entries really came.
            const size_t n =
                std::min({static_cast<size_t>(std::max(message.count, 0)), message.playerIds.size(),
                          message.curPositionX.size(), message.curPositionY.size()});
            for (size_t i = 0; i < n; ++i) {
                const b2Vec2 at(message.curPositionXFloat(static_cast<int64_t>(i)),
                                message.curPositionYFloat(static_cast<int64_t>(i)));
                if (!plausibleVector(at)) {
                    pq::logWarn("battle", "reborn position of ", message.playerIds[i],
                                " is out of reach");
                    // Only this entry is dropped; the remaining heroes of the message are still
                    // revived.
                    continue;
                }
                if (WHero* hero = heroWithId(message.playerIds[i])) hero->SendMsgReborn(at);
            }
        }
        event.End();
        break;
    }
    case PlayerLost:
        if (const PlayerLostPayload* ids = event.dataAs<PlayerLostPayload>()) showPlayerLost(*ids);
        event.End();
        break;
    case PetMelee:
    case PetShoot:
    case PetPlane: {
        WHero* hero = GetCurrentHero();
        if (!hero || hero->isDead) {
            // No attack follows; the turn goes on as after one.
            event.End();
            SendEventToQueue(std::make_unique<WBEvent>(TurnStartCamera, WBEvent::Main));
        } else {
            // The code tells which of the three attacks to start. The event is not ended here and
            // stays current during the attack.
            enterPetAttack(code);
        }
        break;
    }
    case ToInput:
    case TurnStartCamera:
    case FollowShells:
    case FollowHero:
    case CenterToHero:
    case ResultZoom: enterCameraState(event); break;
    // Only the screen state is set; the event remains current while processScrean works through
    // it.
    case FirstKillCamera: m_screenState = ScreenFirstKill; break;
    default:
        // No handler on this channel: the event stays current, as the codes above 23 do.
        break;
    }
    logEvent(eventName(code));
}

// The player-lost notice ---------------------------------------------------------------------

void GameFrontLayer::showPlayerLost(const std::vector<int>& ids) {
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    const WHero* own = ownHero();
    // If the own player is among the lost, only the message box appears: the other ids are not
    // marked, and closing the box leads to onSelfLost.
    if (own && std::find(ids.begin(), ids.end(), own->playerId) != ids.end()) {
        notices.SendNotifyToShow(
            WNotify::GetNotifyString(kSelfLostNotice), WNotifyManager::kMessageBox,
            [](void*, int, int, int) { GameFrontLayer::onSelfLost(); }, nullptr);
        return;
    }
    // The text is cut at its commas, the first part going before the names and the second after
    // them. With parts "Player" and "left" and lost heroes A and B the notice reads "Player A,B
    // left". Missing parts are simply left out.
    std::vector<std::string> parts;
    {
        const std::string& text = lookupClientText(kLostText);
        size_t start = 0;
        // An empty text gives no parts at all. A trailing comma gives an empty last part, because
        // start may equal the size of the text, which substr still accepts.
        while (start <= text.size() && !text.empty()) {
            const size_t comma = text.find(',', start);
            // When no comma is left the length computed from npos is far too long, and substr cuts
            // it at the end of the text.
            parts.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::string notice = parts.empty() ? std::string() : parts[0] + " ";
    bool found = false;
    WHud* h = hud();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) notice += ",";
        WHero* hero = heroWithId(ids[i]);
        if (!hero) {
            pq::logWarn("battle", "lost player ", ids[i], " is no fighter");
            // An unknown id adds no name and marks nobody, but the remaining ids are still
            // handled.
            continue;
        }
        found = true;
        hero->setPlayerLose();
        if (h) h->setplayerLose(ids[i]);
        notice += hero->accountName;
    }
    if (parts.size() >= 2) notice += " " + parts[1];
    // If none of the ids belonged to a hero, no notice is shown, as it would contain no name.
    if (found) notices.SendNotifyToShow(notice, WNotifyManager::kFadingText);
}

// Static, and called from a callback that captures nothing, so it needs no living layer when the
// player closes the box. The running tutorial takes precedence over the battle mode: it leads to
// the island, a ranked battle to the qualifying screen, anything else to the hall.
void GameFrontLayer::onSelfLost() {
    pq::Navigation& nav = pq::navigation();
    if (WKVT_GLOBAL.teachRunning)
        nav.island.open(0);
    else if (record().battleMode == WBattleGlobal::kModeRanked)
        nav.qualifying.open(0);
    else
        nav.hall.open(0);
}
