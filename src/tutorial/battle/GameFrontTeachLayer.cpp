/*
 * Plays a fixed battle lesson as a chain of phases, from the walk to a box through a flight and
 * two shots to the win. LoadMap prepares the map, then the hero and a hidden monster from the
 * shared battle record; onEnter adds the box. From then on update calls runPhase once a frame. A
 * phase returns until its condition holds, then does the work that leads over to the next and sets
 * m_phase. Touches are read from slot 0, with slot 1 added for the pinch, and the HUD shows the
 * speech bubbles in sequence.
 */
#include "tutorial/battle/GameFrontTeachLayer.h"

#include "base/Log.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/BattleRules.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WGuai.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/WBullet.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "tutorial/battle/WTeachHud.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>

namespace {

constexpr int kTouchSlot = 0;
constexpr int kStartSound = 10;
const b2Vec2 kHeroStart{1000, 800}, kMonsterStart{1429, 1010};
constexpr int kHeroHp = 100, kHeroEnergy = 100, kHeroRage = 100;
constexpr eng::Vec2 kBoxAt{1200, 786}, kFingerAt{1300, 786}, kBoxView{1075, 786};
constexpr float kMiddleShare = 0.6f;
constexpr float kShakeSeconds = 1.0f, kShakeAmplitude = 10, kShakePeriod = 0.1f;
constexpr float kMarkerFade = 0.3f, kSpinScale = 0.3f;
constexpr float kIdleSeconds = 3;
/// The view on the monster stands a little above it, so that the bubble over the middle of the
/// screen points down at it instead of hiding it.
constexpr eng::Vec2 kMonsterView{0, 120};
constexpr float kHeroViewScale = 1.5f;
constexpr eng::Vec2 kFlyHintAt{750, 100}, kFlyMarkAt{385, 1037}, kRageHintAt{900, 100};
constexpr float kTapReach = 5;
constexpr float kMarkBounce = 12, kMarkBounceTime = 0.4f;
/// The two fixed flights of the script: the player's drag only decides whether it is taken.
const b2Vec2 kFlyFrom{1065.24f, 780.5f}, kFlyVelocity{-4.91569f, 12.31958f};
// The start lies close to kFlyMarkAt, the mark the hero flies to before shooting, so the two
// belong together when one is moved.
const b2Vec2 kShotFrom{433.896f, 1020.54f}, kShotVelocity{9.614092f, 8.378187f};
/// The monster's answer leaves from above and to the left of it.
const b2Vec2 kCounterOffset{-100, 100}, kCounterVelocity{-8, 8};
constexpr int kCounterDamage = 30;
/// The monster's animations of being hit and of its last fall.
constexpr int kInjuredAnimation = 11, kDeadAnimation = 15;
constexpr int kWinSound = 21;
constexpr const char* kComing = "gameResources/ui/teach/teach5.png";
constexpr const char* kSpin = "gameResources/ui/teach/teach3.png";
constexpr const char* kMark = "gameResources/ui/teach/teach1.png";

eng::Vec2 v(b2Vec2 p) {
    return eng::Vec2(p.x, p.y);
}

void place(WMover& body, eng::Node& node, b2Vec2 at) {
    body.pos = body.prevPos = at;
    node.setPosition(v(at));
}

/// Whether a body has an event running or waiting.
template <typename Body>
bool busy(const Body* body) {
    // A missing body counts as not busy, so a wait on it ends at once.
    return body && ((body->curEvent && !body->curEvent->isEnd()) || !body->eventQueue.empty());
}

// Turns 10 degrees every 0.1 seconds, which makes a full turn in 3.6 seconds. Null when there is
// no picture, so callers test the result.
eng::Ptr<eng::Node> spinning(const char* path, eng::Vec2 at, float scale) {
    eng::Ptr<eng::Node> spin = pq::plistSprite(path);
    if (!spin) return nullptr;
    spin->setPosition(at);
    spin->setScale(scale);
    spin->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.1f, -10)));
    return spin;
}

} // namespace

eng::Ptr<GameFrontTeachLayer> GameFrontTeachLayer::create(eng::Node* scene, WTeachHud* hud) {
    auto layer = eng::Ptr<GameFrontTeachLayer>::adopt(new GameFrontTeachLayer());
    layer->m_sceneNode = scene;
    layer->m_hud = hud;
    layer->m_shellGravity = b2Vec2(0, -0.16f);
    layer->m_bodyGravity = b2Vec2(0, -1.0f);
    layer->m_wind = b2Vec2(0, 0);
    layer->m_touches = eng::make<WTouches>();
    layer->scheduleUpdate();
    return layer;
}

// The shared record may keep the fighters after this layer is gone, so they must not go on
// pointing to it; one that already belongs to another layer is left as it is.
GameFrontTeachLayer::~GameFrontTeachLayer() {
    if (m_hero && m_hero->layer == this) m_hero->layer = nullptr;
    if (m_hero && m_hero->teachLayer == this) m_hero->teachLayer = nullptr;
    if (m_monster && m_monster->layer == this) m_monster->layer = nullptr;
    removeAllChildren(true);
    unscheduleUpdate();
    if (m_touches) m_touches->DisableTouch();
    m_touches.reset();
    m_heroes.clear();
    m_terrainPieces.clear();
    m_byteMap.reset();
}

const GameFrontLayerInterFace::MachineCodes& GameFrontTeachLayer::machineCodes() const {
    // The phases move the camera themselves: no screen state of the shared machine is entered.
    static const MachineCodes codes{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    return codes;
}

void GameFrontTeachLayer::handleEvent(WBEvent& event) {
    event.End();
}

void GameFrontTeachLayer::LoadMap(const WMap& map) {
    initMap(map);
    BuildHero();
}

// The raw pointers are backed by the two holds. The hero is started at once, while the monster is
// placed but stays hidden and unstarted until ShowGuai. Either may be absent, and its block is
// then skipped.
void GameFrontTeachLayer::BuildHero() {
    WBattleGlobal& record = WBattleGlobal::shared();
    m_hero = record.ownHero;
    m_monster = dynamic_cast<WGuai*>(record.teachMonster.get());
    m_heroHold = m_hero;
    m_monsterHold = m_monster;
    m_heroes = record.heroes;
    m_rules = BattleRules::tutorial(WKVT_GLOBAL.teachRunning, WKVT_GLOBAL.teachStep, m_monster);
    if (m_hero) {
        WHero& h = *m_hero;
        place(h, h, kHeroStart);
        h.velocity = h.accel = b2Vec2(0, 0);
        h.layer = this;
        h.teachLayer = this;
        h.createHeroCould();
        h.SetLeftRight(1);
        h.hp = h.maxHp = kHeroHp;
        h.energy = kHeroEnergy;
        h.maxEnergy = kHeroEnergy;
        h.angryValue = 0;
        h.maxAngryValue = kHeroRage;
        h.start();
        addChild(&h, 0);
    }
    if (m_monster) {
        WGuai& m = *m_monster;
        place(m, m, kMonsterStart);
        m.layer = this;
        m.SetLeftRight(0);
        m.camp = 1;
        m.setVisible(false);
        addChild(&m, 0);
    }
}

void GameFrontTeachLayer::onEnter() {
    GameFrontLayerInterFace::onEnter();
    m_touches->EnableTouch(kTouchPriority);
    WMusic::shareMusic().PlaySound(kStartSound, false);
    if (m_camera) {
        setScale(m_camera->m_zoomOutLimit);
        m_camera->centerOnPoint(eng::Vec2(contentSize().width / 2, 0), 1.0f);
    }
    // Keeps a second onEnter from starting another box and finger. stopX is the same limit
    // WalkToBox tests the hero against.
    if (!m_opening.box()) {
        BoxOpening::Path path;
        path.start = kBoxAt;
        path.stopX = kBoxStopX;
        // The spark comes when the hero reaches the box.
        path.spark = false;
        m_opening.start(*this, 2, path);
        const auto& finger = pq::navigation().tutorialFinger;
        if (finger.filled() && (m_finger = finger(2, eng::Vec2(0, 0)))) {
            m_finger->setPosition(kFingerAt);
            addChild(m_finger, 3);
        }
    }
    updateHud();
}

void GameFrontTeachLayer::onExit() {
    m_touches->DisableTouch();
    GameFrontLayerInterFace::onExit();
}

void GameFrontTeachLayer::updateHud() {
    if (WTeachHud* hud = m_hud.get()) hud->updateHud();
}

std::string GameFrontTeachLayer::describe() const {
    return "first tutorial phase " + std::to_string(m_phase);
}

// Helpers ---------------------------------------------------------------------------------------

int GameFrontTeachLayer::pressStatus() const {
    return m_touches ? m_touches->getPointStatus(kTouchSlot) : 0;
}

eng::Touch* GameFrontTeachLayer::pressTouch() const {
    return m_touches ? m_touches->getTouch(kTouchSlot) : nullptr;
}

// With zoom limits of 0.5 and 1.5 this gives 0.5 + 0.6 * 1 = 1.1; without a camera it is 1.
float GameFrontTeachLayer::middleZoom() const {
    if (!m_camera) return 1;
    const float low = m_camera->m_zoomOutLimit, high = m_camera->m_zoomInLimit;
    return low + kMiddleShare * (high - low);
}

bool GameFrontTeachLayer::cameraTo(eng::Vec2 point, float scale) {
    if (!m_camera) return true;
    // The camera keeps to its zoom limits: a closer view than it allows would never arrive.
    scale = std::clamp(scale, m_camera->m_zoomOutLimit, m_camera->m_zoomInLimit);
    return m_camera->zoomToScaleAndPointQuickly(scale, point);
}

// Looks for the shell's tag among the direct children of this layer; the phases after a shot use
// it to wait until the shell is gone.
bool GameFrontTeachLayer::shellsFlying() const {
    for (const auto& child : children())
        if (child->tag() == WBullet::kTag) return true;
    return false;
}

// FlyPress compares the number of bubbles shown, so adding or dropping a call in an earlier phase
// shifts that test as well as the texts that follow.
void GameFrontTeachLayer::nextBubble() {
    if (WTeachHud* hud = m_hud.get()) hud->setNextDialog();
}

void GameFrontTeachLayer::closeBubble() {
    if (WTeachHud* hud = m_hud.get()) hud->killCurrentDialog();
}

// The animation hangs on the HUD, out of reach of the layer's zoom. The caller keeps the pointer
// to remove it later and has to allow for null.
eng::Ptr<eng::Node> GameFrontTeachLayer::hint(const char* name, eng::Vec2 at) {
    eng::Ptr<zrQoxSprite> animation = WAnimationManagerQox::GetSampleAnimation("teach", name, 0.1f);
    WTeachHud* hud = m_hud.get();
    if (!animation || !hud) return nullptr;
    animation->playRepeat();
    animation->setPosition(at);
    hud->addChild(animation, 3);
    return animation;
}

bool GameFrontTeachLayer::startShake() {
    m_shake.left = kShakeSeconds;
    m_shake.phase = 0;
    m_shake.home = position();
    return true;
}

// Plays one frame of the shake: 10 below home for the first 0.05 seconds of a 0.1 second swing, 10
// above for the rest, and exactly home at the end. True once it is over, and at once when none was
// started.
bool GameFrontTeachLayer::shakeScreen() {
    if (m_shake.left <= 0) return true;
    const eng::Vec2 home = m_shake.home;
    setPosition(eng::Vec2(home.x, m_shake.phase < kShakePeriod / 2 ? home.y - kShakeAmplitude
                                                                   : home.y + kShakeAmplitude));
    m_shake.phase += m_frameTime;
    if (m_shake.phase > kShakePeriod) m_shake.phase = 0;
    m_shake.left -= m_frameTime;
    if (m_shake.left > 0) return false;
    setPosition(home);
    return true;
}

void GameFrontTeachLayer::walkToward() {
    if (!m_hero) return;
    WHero& h = *m_hero;
    // Refilled each frame, touch or not, so the walk to the box cannot run out of energy.
    h.energy = float(h.maxEnergy);
    const int status = pressStatus();
    eng::Touch* touch = pressTouch();
    if ((status != WTouches::Pressed && status != WTouches::Held) || !touch) {
        m_walking = false;
        return;
    }
    // A hold beside the hero walks it that way, one step a frame over the ground.
    const int beside = h.TouchCheckBeginMove(touch);
    // A new move is sent when the last one has ended, so a long hold does not pile up messages in
    // the hero's queue.
    if (beside == 0 || h.runStatus < 0 || h.runStatus > 2 || busy(m_hero)) return;
    m_walking = true;
    h.SendMsgMove(h.pos, beside == -1 ? 1 : 0, 1);
}

// Needs two held fingers. The first such frame records the start, later ones zoom, and the first
// frame without both ends the pinch; m_pinching tells these cases apart.
void GameFrontTeachLayer::pinchZoom() {
    if (!m_touches || !m_camera) return;
    const bool both = m_touches->getPointStatus(0) == WTouches::Held &&
                      m_touches->getPointStatus(1) == WTouches::Held;
    if (both && !m_pinching) {
        beginPinch(*m_touches);
        m_pinching = true;
    } else if (both) {
        m_camera->moveZoom(m_touches->getPoint(0), m_touches->getPoint(1));
    } else if (m_pinching) {
        m_camera->endZoom(m_touches->getPoint(0), m_touches->getPoint(1));
        m_pinching = false;
    }
}

// Drags the view with one finger. m_scrolling is set by a press seen here, so a finger that was
// already down when the phase began moves nothing.
void GameFrontTeachLayer::scrollView() {
    switch (pressStatus()) {
    case WTouches::Pressed:
        beginScrollAt(*m_touches, kTouchSlot);
        m_scrolling = true;
        return;
    case WTouches::Held:
        if (m_scrolling) moveScrollAt(*m_touches, kTouchSlot);
        return;
    case WTouches::Released:
        if (m_scrolling) endScrollAt(*m_touches, kTouchSlot);
        m_scrolling = false;
        return;
    default: return;
    }
}

bool GameFrontTeachLayer::aimPress() {
    eng::Touch* touch = pressTouch();
    // A press while the hero is still busy is ignored, and the player has to press again once it
    // is at rest.
    if (!m_hero || busy(m_hero) || pressStatus() != WTouches::Pressed || !touch ||
        !m_hero->TouchCheckBeginControl(touch))
        return false;
    m_hero->TouchControlStart();
    const eng::Vec2 at = touch->location();
    m_press = b2Vec2(at.x, at.y);
    return true;
}

// Tells the kind of release, 1 for a drag and -1 for a tap, and leaves the launch to the phase.
// Without a hero it gives 0, so a phase that gets 1 can use m_hero without a test.
int GameFrontTeachLayer::aimRelease() {
    if (!m_hero) return 0;
    const int status = pressStatus();
    eng::Touch* touch = pressTouch();
    if (status == WTouches::Held && touch) {
        m_hero->TouchControl(touch);
        return 0;
    }
    if (status != WTouches::Released) return 0;
    m_hero->TouchControlEnd(false);
    // With no touch left the press point is used, which gives distance zero and thus a tap.
    // Otherwise a drag of 3,4 (25) is still a tap, while 5,1 (26) is a shot.
    const eng::Vec2 at = touch ? touch->location() : eng::Vec2(m_press.x, m_press.y);
    const float dx = at.x - m_press.x, dy = at.y - m_press.y;
    return dx * dx + dy * dy <= kTapReach * kTapReach ? -1 : 1;
}

// Reached from the end of the mark's fade or, without the mark's picture, directly. It is the way
// out of WaitMonster, which has no case of its own in runPhase.
void GameFrontTeachLayer::ShowGuai() {
    if (m_monster) {
        m_monster->setVisible(true);
        m_monster->start();
    }
    for (eng::Ptr<eng::Node>& marker : m_markers) {
        if (marker) marker->removeFromParent(true);
        marker = nullptr;
    }
    m_phase = MonsterIdle;
    m_timer = kIdleSeconds;
    nextBubble();
}

// The frame -------------------------------------------------------------------------------------

void GameFrontTeachLayer::update(float dt) {
    // Keeps the layer alive to the end of the frame, even if a received message makes the scene
    // let go of it.
    eng::Ptr<GameFrontTeachLayer> hold(this);
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    m_frameTime = dt;
    if (m_phase != m_logged) {
        m_logged = m_phase;
        pq::logInfo("tutorial", "first tutorial phase ", m_phase);
    }
    runPhase();
}

void GameFrontTeachLayer::runPhase() {
    WTeachHud* hud = m_hud.get();
    const eng::Vec2 heroAt = m_hero ? m_hero->position() : eng::Vec2();
    const eng::Vec2 monsterAt = m_monster ? m_monster->position() : eng::Vec2();
    switch (m_phase) {
    case CameraToBox:
        if (!cameraTo(kBoxView, middleZoom())) return;
        nextBubble();
        m_phase = WalkToBox;
        return;

    case WalkToBox:
        walkToward();
        if (!m_hero || m_hero->pos.x <= kBoxStopX) return;
        m_opening.addSpark();
        if (m_finger) m_finger->removeFromParent(true);
        m_finger = nullptr;
        closeBubble();
        m_phase = BoxGrows;
        return;

    case BoxGrows:
        // The call drives the box each frame. When the box begins to shrink, the hero's position
        // at that moment becomes the target of its flight.
        if (m_opening.step(m_frameTime) != BoxOpening::Shrinking) return;
        m_opening.flyTo(heroAt);
        m_phase = BoxFlies;
        return;

    case BoxFlies:
        if (m_opening.step(m_frameTime) != BoxOpening::Done) return;
        nextBubble();
        startShake();
        m_phase = Shake;
        return;

    case Shake:
        if (!shakeScreen()) return;
        closeBubble();
        m_phase = ShowMonster;
        return;

    case ShowMonster: {
        if (!cameraTo(monsterAt + kMonsterView, 1.0f)) return;
        // The monster's coming is marked; it steps in once the mark has faded in.
        m_phase = WaitMonster;
        m_markers[0] = pq::plistSprite(kComing);
        m_markers[1] = spinning(kSpin, monsterAt, kSpinScale);
        if (m_markers[1]) addChild(m_markers[1], 1);
        // WaitMonster is set before this, because ShowGuai sets the phase itself and a later
        // assignment would undo that and leave the script waiting.
        if (!m_markers[0]) return ShowGuai();
        m_markers[0]->setPosition(monsterAt);
        m_markers[0]->setOpacity(0);
        // The callback runs after the fade, so it holds the layer weakly and does nothing if the
        // layer is gone by then.
        eng::WeakPtr<GameFrontTeachLayer> self(this);
        m_markers[0]->runAction(
            eng::Sequence::create({eng::FadeIn::create(kMarkerFade), eng::CallFunc::create([self] {
                                       if (GameFrontTeachLayer* layer = self.get())
                                           layer->ShowGuai();
                                   })}));
        addChild(m_markers[0], 2);
        return;
    }

    case MonsterIdle:
        // The player may drag the view meanwhile; a press or the timer goes on.
        scrollView();
        m_timer -= m_frameTime;
        if (m_timer > 0 && pressStatus() != WTouches::Pressed) return;
        closeBubble();
        m_phase = CameraToHero;
        return;

    case CameraToHero:
        // The press that ends MonsterIdle has also begun a drag there, so the drag is still
        // followed here. Testing m_scrolling keeps a new press from starting another one against
        // the camera's own move.
        if (m_scrolling) scrollView();
        if (!cameraTo(heroAt, kHeroViewScale)) return;
        nextBubble();
        if (hud) hud->openBar();
        m_flyHint = hint("teach4", kFlyHintAt);
        if ((m_flyMark = pq::plistSprite(kMark))) {
            m_flyMark->setPosition(kFlyMarkAt);
            m_flyMark->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::MoveBy::create(kMarkBounceTime, eng::Vec2(0, kMarkBounce)),
                 eng::MoveBy::create(kMarkBounceTime, eng::Vec2(0, -kMarkBounce))})));
            addChild(m_flyMark, 3);
        }
        m_phase = ZoomOut;
        return;

    case ZoomOut:
        pinchZoom();
        if (scale() >= kZoomOutBelow) return;
        closeBubble();
        nextBubble();
        m_phase = WaitFly;
        return;

    case WaitFly:
        // The view keeps both the hero and the mark it is to fly to.
        if (m_camera) m_camera->centerOnPoint((heroAt + kFlyMarkAt) * 0.5f, 0.1f);
        if (!m_hero || !m_hero->isFly) return;
        if (m_flyHint) m_flyHint->removeFromParent(true);
        m_flyHint = nullptr;
        closeBubble();
        nextBubble();
        m_phase = FlyPress;
        return;

    // Six nextBubble calls lead up to the first press, and the seventh is made here. When a tap
    // brings the phase back the count is past 6, so the bubble is not repeated and the later ones
    // keep their place.
    case FlyPress:
        if (!aimPress()) return;
        closeBubble();
        // The drag's bubble stands while the player drags (the first press only).
        if (hud && hud->dialogsShown() == 6) nextBubble();
        m_phase = FlyRelease;
        return;

    case FlyRelease:
        switch (aimRelease()) {
        case 1:
            closeBubble();
            // The fixed velocity points left, so the hero is turned left whichever way the drag
            // faced it.
            m_hero->SetLeftRight(0);
            m_hero->SendMsgFly(kFlyFrom, kFlyVelocity, 0);
            m_phase = Landing;
            return;
        case -1: m_phase = FlyPress; return;
        default: return;
        }

    case Landing:
        if (busy(m_hero)) return;
        // The flight is over: its flags go with the turn's.
        if (m_hero) m_hero->PropertyRoundClear();
        if (m_flyMark) m_flyMark->removeFromParent(true);
        m_flyMark = nullptr;
        nextBubble();
        m_phase = ShotPress;
        return;

    case ShotPress:
        if (!aimPress()) return;
        closeBubble();
        m_phase = ShotRelease;
        return;

    case ShotRelease:
        switch (aimRelease()) {
        case 1:
            m_hero->SetLeftRight(1);
            // Half of the monster's hit points, but at least 1: 60 gives 30, while 1 would give 0
            // and is raised to 1. BigRelease later uses all that is left.
            m_hero->attack = m_monster ? std::max(1, m_monster->hp / 2) : 1;
            m_hero->SendMsgShoot(kShotFrom, kShotVelocity, 0);
            m_phase = WaitHit;
            return;
        case -1: m_phase = ShotPress; return;
        default: return;
        }

    case WaitHit: {
        // The monster answers once it is hit (or, should the shell miss, once it has landed).
        const bool hit = m_monster && m_monster->getAnimationStatus() == kInjuredAnimation;
        if (!hit && (shellsFlying() || busy(m_hero))) return;
        if (m_monster) {
            m_monster->attack = kCounterDamage;
            m_monster->SendMsgShoot(m_monster->pos + kCounterOffset, kCounterVelocity, 0);
        }
        nextBubble();
        m_phase = CounterAttack;
        return;
    }

    case CounterAttack:
        // All three must be quiet: the shell may still fly when the monster is done, and the hero
        // may still be reacting after it has landed.
        if (shellsFlying() || busy(m_monster) || busy(m_hero)) return;
        closeBubble();
        if (m_hero) m_hero->angryValue = float(m_hero->maxAngryValue);
        updateHud();
        if (hud) {
            hud->setHudEnable();
            // Comes after setHudEnable, so that switching the fly control off has the last word.
            hud->enableFly(false);
        }
        m_rageHint = hint("teach5", kRageHintAt);
        nextBubble();
        m_phase = WaitBigSkill;
        return;

    case WaitBigSkill:
        // The tests run from left to right, so ProcessTouch gets the touch just in the frame of
        // the press; a result of 0 keeps the phase waiting.
        if (pressStatus() != WTouches::Pressed || !hud || hud->ProcessTouch(pressTouch()) == 0)
            return;
        if (m_rageHint) m_rageHint->removeFromParent(true);
        m_rageHint = nullptr;
        nextBubble();
        m_phase = BigPress;
        return;

    case BigPress:
        if (!aimPress()) return;
        closeBubble();
        m_phase = BigRelease;
        return;

    case BigRelease:
        switch (aimRelease()) {
        case 1:
            m_hero->SetLeftRight(1);
            m_hero->attack = m_monster ? std::max(1, m_monster->hp) : 1;
            m_hero->SendMsgShoot(kShotFrom, kShotVelocity, 0);
            m_phase = WaitKill;
            return;
        case -1: m_phase = BigPress; return;
        default: return;
        }

    case WaitKill:
        if (shellsFlying() || busy(m_hero)) return;
        if (m_monster) {
            // The death is ordered outright once the waiting events are cleared, so the lesson
            // ends in a win whatever hit points the shell has left.
            m_monster->ClearEventQueue();
            m_monster->SendMsgDeath();
        }
        m_phase = WaitDeath;
        return;

    case WaitDeath:
        if (!cameraTo(monsterAt, 1.0f)) return;
        if (m_monster && m_monster->getAnimationStatus() != kDeadAnimation) return;
        if (hud) hud->showWinLose(true);
        WMusic::shareMusic().PlaySound(kWinSound, false);
        // Won has no case of its own, so the win panel and the sound come once.
        m_phase = Won;
        return;

    default: return;
    }
}
