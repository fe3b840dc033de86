/*
 * Plays a scripted battle one numbered step at a time. LoadMap sets up the map, then the fighters
 * from the shared battle record, and picks the step to resume at; after that update hands each
 * frame to runStep, which calls the current step's handler. The target of m_step is the step, the
 * target of m_sub the place inside it. Banners and speech borrow steps 1 and 2: they keep the
 * calling step in m_savedStep and go on at the one after it. The helpers move the camera, read the
 * touch in slot 0 and give the fighters orders.
 */
#include "tutorial/battle/GameFrontNewTeachLayer.h"

#include "base/Log.h"
#include "battle/bosses/WBoss5.h"
#include "battle/scenes/hud/teach_arraw.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/BattleRules.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "spritekit/zrQoxSprite.h"
#include "tutorial/battle/PrintDialog.h"
#include "tutorial/battle/WTeachHud.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/NewerTaskGuide.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTouchSlot = 0;
constexpr int kStartSound = 10;
constexpr eng::Vec2 kDialogAt{480, 250};
constexpr int kEnglishGuideLabel = 14, kUsualGuideLabel = 16;
constexpr float kShakeSeconds = 1.0f, kShakeAmplitude = 10, kShakeHalf = 0.04f, kShakeFull = 0.08f;
constexpr float kTapReach = 5;
constexpr float kBannerSeconds = 2;
constexpr int kHeroHp = 10000, kMonsterHp = 100000, kMonsterAttack = 4000;
const b2Vec2 kHeroStart{890, 150}, kMonsterStart{1300, 170};
constexpr const char* kDot = "gameResources/battle/hud/hud_point_1.png";

/// The fixed shots of the script: the drag only decides whether the shot is taken.
struct Shot {
    // aimRelease looks its step up here; a step without a row still ends its aim as fired, but
    // launches nothing.
    int step;
    b2Vec2 velocity;
    int damage;
    bool fly;
};
const Shot kShots[] = {{5, {7.889092f, 11.705146f}, 5150, false},
                       {12, {10.189092f, 5.508304f}, 7320, false},
                       {15, {1.5f, 10.0f}, 0, true},
                       {20, {4.439092f, 6.605146f}, 9999, false}};

/// What a resumed battle finds already done: the hero where the walk or the fly took it, the
/// monster's hit points after the shots before.
struct Resume {
    // The row holds for a resumed step greater than this one; at the step itself the action is
    // still to be played.
    int after;
    bool heroMoves;
    b2Vec2 heroAt;
    bool monsterHp;
    int hp;
};
// Rows are applied from top to bottom and a later one overwrites an earlier one, so the steps must
// rise within the hero rows and within the hit point rows. Resuming at 17 puts the hero at 450,150
// and then at 640,444, and the monster at 84550 and then at 69910. The values tie in with kShots:
// 84550 is 100000 less three times 5150, and 69910 is 84550 less twice 7320.
const Resume kResume[] = {{9, true, {450, 150}, false, 0},
                          {16, true, {640, 444}, false, 0},
                          {5, false, {}, true, 84550},
                          {12, false, {}, true, 69910},
                          {20, false, {}, true, 0}};

eng::Vec2 v(b2Vec2 p) {
    return eng::Vec2(p.x, p.y);
}

void place(WMover& body, eng::Node& node, b2Vec2 at) {
    body.pos = body.prevPos = at;
    node.setPosition(v(at));
}

} // namespace

std::string GameFrontNewTeachLayer::s_heroLine, GameFrontNewTeachLayer::s_monsterLine;

// From a count of 0, a target of 2 gives false, false, true and then starts over. step() and
// subStep() read the target alone, which this leaves untouched.
bool myStep::checkStep() {
    if (count == target) {
        count = 0;
        return true;
    }
    ++count;
    return false;
}

eng::Ptr<GameFrontNewTeachLayer> GameFrontNewTeachLayer::create(eng::Node* scene, WTeachHud* hud) {
    auto layer = eng::Ptr<GameFrontNewTeachLayer>::adopt(new GameFrontNewTeachLayer());
    layer->m_sceneNode = scene;
    layer->m_hud = hud;
    layer->m_shellGravity = b2Vec2(0, -0.16f);
    layer->m_bodyGravity = b2Vec2(0, -1.0f);
    layer->m_wind = b2Vec2(0, 0);
    layer->m_touches = eng::make<WTouches>();
    layer->scheduleUpdate();
    return layer;
}

// The fighters come from the shared record and can outlive this layer, so their pointers back to
// it are cleared. Comparing with this spares a fighter that another layer has since taken over.
GameFrontNewTeachLayer::~GameFrontNewTeachLayer() {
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

const GameFrontLayerInterFace::MachineCodes& GameFrontNewTeachLayer::machineCodes() const {
    // The script moves the camera itself: no screen state of the shared machine is entered.
    static const MachineCodes codes{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    return codes;
}

// Ends the event on the spot, since the script waits on the fighters' own queues and not on layer
// events.
void GameFrontNewTeachLayer::handleEvent(WBEvent& event) {
    event.End();
}

void GameFrontNewTeachLayer::LoadMap(const WMap& map) {
    initMap(map);
    BuildHero();
}

int GameFrontNewTeachLayer::getStep() {
    const TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get();
    return tasks ? tasks->getTeachStep(kTutorialRow) : 0;
}

void GameFrontNewTeachLayer::sendStep(int step) {
    const TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get();
    if (!tasks) return;
    const auto& ids = tasks->interfaceIds;
    const auto row = std::find(ids.begin(), ids.end(), kTutorialRow);
    // The row's index in interfaceIds is used for taskIds too, so it is checked against that
    // list's own size. If it does not fit, the report is dropped and the script goes on.
    if (row == ids.end() || size_t(row - ids.begin()) >= tasks->taskIds.size()) return;
    auto message = std::make_unique<TaskTiroStep>();
    message->taskId = tasks->taskIds[size_t(row - ids.begin())];
    message->step = step;
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(message), false);
}

int GameFrontNewTeachLayer::resumeStep(int stored) {
    // Below the first resume point the banner and speech detours would come back to a step
    // that does not exist (a stored 1 would count its banner down for ever).
    return stored < kFirstResumeStep ? kFirstResumeStep : stored;
}

// Resets the fighters to fixed starting values, then applies what a resumed step finds already
// done. The two holds keep the objects alive behind the raw pointers. Either fighter may be
// missing: its block is skipped.
void GameFrontNewTeachLayer::BuildHero() {
    WBattleGlobal& record = WBattleGlobal::shared();
    m_hero = record.ownHero;
    m_monster = dynamic_cast<WBoss5*>(record.newTeachMonster.get());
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
        h.energy = 100;
        h.maxEnergy = 100;
        h.angryValue = 0;
        h.maxAngryValue = 100;
        for (eng::Ptr<eng::Sprite>& dot : h.pointSprites) {
            dot = zrQoxPlistSprite::spriteWithSpriteFrameName(kDot);
            if (!dot) continue;
            dot->setPositionInPixels(eng::Vec2(-3000, -3000));
            dot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            dot->setVisible(false);
            h.addChild(dot.get());
        }
        m_arrow = teach_arraw::arrawsWithLength();
        if (m_arrow) {
            m_arrow->setAnchorPoint(eng::Vec2(0, 1));
            m_arrow->setPosition(eng::Vec2(140, -70));
            m_arrow->setVisible(false);
            h.addChild(m_arrow.get(), 1);
        }
        const auto& finger = pq::navigation().tutorialFinger;
        if (finger.filled()) {
            m_rightFinger = finger(1, eng::Vec2(-1, -1));
            m_upFinger = finger(1, eng::Vec2(-0.1f, -1));
        }
        for (auto [node, at] : {std::pair{m_rightFinger.get(), eng::Vec2(10, 10)},
                                std::pair{m_upFinger.get(), eng::Vec2(50, 10)}}) {
            if (!node) continue;
            node->setAnchorPoint(eng::Vec2(0, 0));
            node->setScaleX(-0.7f);
            node->setScaleY(0.7f);
            node->setPosition(at);
            node->setVisible(false);
            h.addChild(node, 1);
        }
        h.start();
        addChild(&h, 0);
    }
    m_goal = WAnimationManagerQox::GetSampleAnimation("teach2", "teach15", 0.1f);
    if (m_goal) {
        m_goal->playRepeat();
        m_goal->setVisible(false);
        addChild(m_goal.get(), 1);
    }
    if (m_monster) {
        WBoss5& m = *m_monster;
        place(m, m, kMonsterStart);
        m.layer = this;
        m.hp = m.maxHp = kMonsterHp;
        m.attack = kMonsterAttack;
        m.SetLeftRight(0);
        m.camp = 1;
        m.battleId = 1;
        m.charaType = WChara::Monster;
        m.start();
        addChild(&m, 0);
    }

    gotoStep(resumeStep(getStep()));
    toSubStep0();
    const int s = step();
    for (const Resume& r : kResume) {
        if (s <= r.after) continue;
        if (r.heroMoves && m_hero) place(*m_hero, *m_hero, r.heroAt);
        if (r.monsterHp && m_monster) m_monster->hp = r.hp;
    }
    // The monster took off in the steps before the landing: a fresh one stands on the ground,
    // so it is put in the air where the landing expects it.
    if (m_monster && s > 16 && s <= 18) {
        WBoss5& m = *m_monster;
        // Stored before place lifts the monster, since place overwrites m.pos and this has to be
        // the spot on the ground.
        WBoss5::sm_boss_init_pos = m.pos;
        place(m, m, b2Vec2(m.pos.x, m.pos.y + WBoss5::kRise));
        m.m_flying = true;
        m.m_flyStep = WBoss5::FlySummoned;
        m.SetAnimation(WBoss5::AnimHover, true);
    }
}

void GameFrontNewTeachLayer::onEnter() {
    GameFrontLayerInterFace::onEnter();
    m_touches->EnableTouch(kTouchPriority);
    if (m_camera) {
        setScale(m_camera->m_zoomOutLimit);
        m_camera->centerOnPoint(eng::Vec2(contentSize().width / 2, 0), 1.0f);
    }
    WMusic::shareMusic().PlaySound(kStartSound, false);
    // A second onEnter keeps the box it has. The box hangs on the HUD, so zooming or shaking this
    // layer does not move it.
    if (!m_dialog) {
        m_dialog = PrintDialog::node();
        m_dialog->setPosition(kDialogAt);
        if (WTeachHud* hud = m_hud.get()) hud->addChild(m_dialog.get(), 5, 0);
    }
    if (WKVT_GLOBAL.language == "en") NewerTaskGuide::setLabelSize(kEnglishGuideLabel);
}

void GameFrontNewTeachLayer::onExit() {
    m_touches->DisableTouch();
    NewerTaskGuide::Clear();
    // The label size is set on the class and not on one bubble, so the change made in onEnter is
    // put back.
    if (WKVT_GLOBAL.language == "en") NewerTaskGuide::setLabelSize(kUsualGuideLabel);
    GameFrontLayerInterFace::onExit();
}

void GameFrontNewTeachLayer::updateHud() {
    if (WTeachHud* hud = m_hud.get()) hud->updateHud();
}

std::string GameFrontNewTeachLayer::describe() const {
    return "tutorial step " + std::to_string(step()) + "." + std::to_string(subStep());
}

// Helpers ---------------------------------------------------------------------------------------

int GameFrontNewTeachLayer::pressStatus() const {
    return m_touches ? m_touches->getPointStatus(kTouchSlot) : 0;
}

eng::Touch* GameFrontNewTeachLayer::pressTouch() const {
    return m_touches ? m_touches->getTouch(kTouchSlot) : nullptr;
}

// Called again each frame until it is true. Without a camera it is true at once, so a waiting step
// does not hang.
bool GameFrontNewTeachLayer::cameraTo(eng::Vec2 point, float scale) {
    return !m_camera || m_camera->zoomToScaleAndPointQuickly(scale, point);
}

eng::Vec2 GameFrontNewTeachLayer::heroAt() const {
    return m_hero ? m_hero->position() : eng::Vec2();
}

eng::Vec2 GameFrontNewTeachLayer::monsterAt() const {
    return m_monster ? m_monster->position() : eng::Vec2();
}

void GameFrontNewTeachLayer::monsterOrder(int code, eng::Vec2 point) {
    if (m_monster) m_monster->SendMsgShoot(b2Vec2(point.x, point.y), b2Vec2(0, 0), code);
}

bool GameFrontNewTeachLayer::monsterBusy() const {
    return m_monster && ((m_monster->curEvent && !m_monster->curEvent->isEnd()) ||
                         !m_monster->eventQueue.empty());
}

bool GameFrontNewTeachLayer::heroBusy() const {
    return m_hero &&
           ((m_hero->curEvent && !m_hero->curEvent->isEnd()) || !m_hero->eventQueue.empty());
}

// The flags are independent: event sends the hurt message, hitPoints takes the damage off
// directly. With an attack of 4000 the latter brings 10000 down to 6000.
void GameFrontNewTeachLayer::hurtHero(bool event, bool hitPoints) {
    if (!m_hero) return;
    const int damage = m_monster ? int(m_monster->attack) : kMonsterAttack;
    if (event) m_hero->SendMsgHurt(m_hero->playerId, damage, m_hero->getCurCriticalType());
    if (hitPoints) m_hero->hp -= damage;
}

// The bubble goes under the HUD so that it stays put while the layer zooms. It may already have a
// parent, and a node can have just one, so it is detached first.
void GameFrontNewTeachLayer::guide(const char* key, eng::Vec2 at, unsigned direction) {
    NewerTaskGuide* bubble =
        NewerTaskGuide::Get(lookupClientText(key), eng::Vec2(1, 1), at, direction, eng::Vec2(1, 1),
                            eng::Vec2(0, 0), false);
    if (!bubble) return;
    if (WTeachHud* hud = m_hud.get()) {
        if (bubble->parent()) bubble->removeFromParent(false);
        hud->addChild(bubble, 3, 0);
    }
}

// The queue is emptied before the normal message is sent, so that nothing left waiting runs ahead
// of it.
void GameFrontNewTeachLayer::heroIdle(bool faceRight) {
    if (!m_hero) return;
    m_hero->ClearEventQueue();
    m_hero->SendMsgNormal();
    if (faceRight) m_hero->SetLeftRight(1);
}

void GameFrontNewTeachLayer::showArrow(eng::Vec2 at, float degrees, bool upwardFinger) {
    if (m_arrow) {
        m_arrow->setAnchorPoint(eng::Vec2(0, 0));
        m_arrow->setPosition(at);
        m_arrow->setRotation(degrees);
        m_arrow->setVisible(true);
    }
    if (eng::Node* finger = upwardFinger ? m_upFinger.get() : m_rightFinger.get())
        finger->setVisible(true);
}

void GameFrontNewTeachLayer::armHero() {
    if (!m_hero) return;
    m_hero->energy = float(m_hero->maxEnergy);
    m_hero->angryValue = 0;
}

// Takes the aim in the frame a press begins, if the hero accepts the touch. The press point is
// kept because aimRelease measures the drag from it.
bool GameFrontNewTeachLayer::aimPress() {
    eng::Touch* touch = pressTouch();
    if (!m_hero || pressStatus() != WTouches::Pressed || !touch ||
        !m_hero->TouchCheckBeginControl(touch))
        return false;
    m_hero->TouchControlStart();
    const eng::Vec2 at = touch->location();
    m_press = b2Vec2(at.x, at.y);
    m_heroAtPress = m_hero->pos;
    NewerTaskGuide::Clear();
    return true;
}

int GameFrontNewTeachLayer::aimRelease(int stepNumber, const char* hintKey, eng::Vec2 hintAt) {
    if (!m_hero || heroBusy()) return 0;
    const int status = pressStatus();
    eng::Touch* touch = pressTouch();
    if (status == WTouches::Held && touch) {
        m_hero->TouchControl(touch);
        return 0;
    }
    if (status != WTouches::Released) return 0;
    m_hero->TouchControlEnd(false);
    // A release without a touch object falls back to the press point, so its distance is zero and
    // it counts as a tap.
    const eng::Vec2 at = touch ? touch->location() : eng::Vec2(m_press.x, m_press.y);
    const float dx = at.x - m_press.x, dy = at.y - m_press.y;
    // Squares are compared, so no root is needed: a drag of 3,4 gives 25 and is a tap, 4,4 gives
    // 32 and fires.
    if (dx * dx + dy * dy <= kTapReach * kTapReach) {
        guide(hintKey, hintAt);
        return -1;
    }
    if (m_arrow) m_arrow->setVisible(false);
    for (eng::Node* finger : {m_rightFinger.get(), m_upFinger.get()})
        if (finger) finger->setVisible(false);
    for (const Shot& shot : kShots) {
        if (shot.step != stepNumber) continue;
        const b2Vec2 start = m_hero->pos + b2Vec2(50, 50);
        // The velocities in kShots all point right, so the hero is turned right whichever way the
        // drag left it facing.
        m_hero->SetLeftRight(1);
        if (shot.fly) {
            m_hero->SendMsgFly(start, shot.velocity, 0);
        } else {
            m_hero->attack = shot.damage;
            m_hero->SendMsgShoot(start, shot.velocity, 0);
        }
    }
    return 1;
}

// Covers the sub-steps first to first + 4, so 2 to 6 when first is 2. Outside them it does nothing
// and returns false, which leaves other sub-steps to the caller.
bool GameFrontNewTeachLayer::shotAndAnswer(int first, int stepNumber, const char* hintKey,
                                           eng::Vec2 hintAt) {
    switch (subStep() - first) {
    case 0:
        if (aimPress()) advance();
        return false;
    case 1:
        switch (aimRelease(stepNumber, hintKey, hintAt)) {
        case 1: advance(); return false;
        case -1: m_sub = {0, first}; return false;
        default: return false;
        }
    case 2:
        heroIdle(true);
        advance();
        return false;
    case 3:
        // Waits for the monster to start before the next sub-step waits for it to finish. It may
        // still be idle right after the shot, and testing for that at once would end the answer
        // too early.
        if (monsterBusy()) advance();
        return false;
    case 4: return !monsterBusy();
    default: return false;
    }
}

// Banners, speech and the shake -----------------------------------------------------------------

void GameFrontNewTeachLayer::showRoundMessage(int kind) {
    // With -1 this is the countdown, to be called each frame while step 1 stands; other values
    // open a banner. Opened from step 4, it saves 4, stays in step 1 for 2 seconds and goes on at
    // step 5. The sub-step is left as it is.
    if (kind == -1) {
        m_timer -= m_frameTime;
        if (m_timer < 0) gotoStep(m_savedStep + 1);
        return;
    }
    m_savedStep = step();
    gotoStep(1);
    m_timer = kBannerSeconds;
    static constexpr const char* kKeys[] = {"E_TEACH_ACTION_START", "E_TEACH_HERO_ROUND",
                                            "E_TEACH_GUAI_ROUND"};
    if (kind >= 0 && kind <= 2) WuiHelper::showMessage(lookupClientText(kKeys[kind]));
}

// With a key it opens a speech: the keys are parked in the static lines and step 2 takes over.
// With two nulls it plays the parked speech frame by frame, hero first, monster second. Opened
// from step 3, it ends at step 4. Opening does not reset the sub-step, so it has to be 0 by then,
// or the hero's line would be skipped.
void GameFrontNewTeachLayer::showDialog(const char* heroKey, const char* monsterKey) {
    if (heroKey || monsterKey) {
        m_savedStep = step();
        gotoStep(2);
        s_heroLine = heroKey ? heroKey : "";
        s_monsterLine = monsterKey ? monsterKey : "";
        return;
    }
    switch (subStep()) {
    case 0:
        if (s_heroLine.empty()) {
            advance();
            [[fallthrough]];
        } else {
            if (!cameraTo(heroAt(), 1.0f)) return;
            if (handleDialog(lookupClientText(s_heroLine), true)) {
                s_heroLine.clear();
                advance();
            }
            return;
        }
    case 1:
        if (s_monsterLine.empty()) {
            advance();
        } else {
            if (!cameraTo(monsterAt(), 1.0f)) return;
            if (handleDialog(lookupClientText(s_monsterLine), false)) {
                s_monsterLine.clear();
                advance();
            }
        }
        return;
    case 2:
        gotoStep(m_savedStep + 1);
        toSubStep0();
        s_heroLine.clear();
        s_monsterLine.clear();
        return;
    default: return;
    }
}

// Called each frame with the same line until it returns true, which happens in the frame a press
// closes the fully shown text. Without a box it stays false.
bool GameFrontNewTeachLayer::handleDialog(const std::string& text, bool heroSpeaks) {
    if (!m_dialog) return false;
    const bool pressed = pressStatus() == WTouches::Pressed;
    switch (m_dialog->state()) {
    case PrintDialog::Idle: {
        eng::Node* figure = nullptr;
        std::string name;
        if (heroSpeaks && m_hero) {
            figure = m_hero->portrait.get();
            const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
            name = (role ? role->playerName : std::string()) + ":";
        } else if (m_monster) {
            figure = m_monster->displayFigure.get();
            name = lookupClientText("E_TITLE_NAME_BOSS5");
        }
        if (figure) {
            if (figure->parent()) figure->removeFromParent(false);
            figure->setVisible(true);
            figure->setScale(heroSpeaks ? 1.0f : 0.6f);
            if (auto* sprite = dynamic_cast<eng::Sprite*>(figure)) sprite->setOpacity(255);
        }
        m_dialog->start(text, figure, name, heroSpeaks);
        return false;
    }
    case PrintDialog::Typing:
        // This press just completes the text; closing it takes another one, so an early press does
        // not skip the line.
        if (pressed) m_dialog->showWhole();
        return false;
    case PrintDialog::Shown:
        if (!pressed) return false;
        m_dialog->clear();
        return true;
    default: return false;
    }
}

// Begins a shake around the layer's present position, whatever point is passed. shakeScreen
// returns the layer to that home, so call this while the layer is at rest.
void GameFrontNewTeachLayer::setSpring(eng::Vec2) {
    m_shake.left = kShakeSeconds;
    m_shake.amplitude = kShakeAmplitude;
    m_shake.phase = 0;
    m_shake.home = position();
}

// Plays one frame of the shake; true when it is over or none is running. The layer sits 10 below
// home for the first 0.04 seconds of a swing and 10 above for the rest. At 60 frames a second that
// is three frames down (0, 0.017, 0.033) and two up (0.05, 0.067); the next sum, 0.083, passes
// 0.08 and starts a new swing.
bool GameFrontNewTeachLayer::shakeScreen() {
    if (m_shake.left <= 0) return true;
    const eng::Vec2 home = m_shake.home;
    setPosition(eng::Vec2(home.x, m_shake.phase < kShakeHalf ? home.y - m_shake.amplitude
                                                             : home.y + m_shake.amplitude));
    m_shake.phase += m_frameTime;
    if (m_shake.phase > kShakeFull) m_shake.phase = 0;
    m_shake.left -= m_frameTime;
    if (m_shake.left > 0) return false;
    setPosition(home);
    return true;
}

// The frame -------------------------------------------------------------------------------------

void GameFrontNewTeachLayer::update(float dt) {
    // A message received below may lead to the layer being released, so this reference keeps it
    // alive until the frame is done.
    eng::Ptr<GameFrontNewTeachLayer> hold(this);
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    m_frameTime = dt;
    if (!m_walkHint.empty() && step() != 8)
        for (const auto& node : m_walkHint)
            if (node) node->setVisible(false);
    runStep();
}

void GameFrontNewTeachLayer::runStep() {
    // Logs when the place changes. Step and sub-step are packed into one number, 5.2 as 502, which
    // is unique while sub-steps stay below 100.
    if (const int now = step() * 100 + subStep(); now != m_logged) {
        m_logged = now;
        pq::logInfo("tutorial", "step ", step(), ".", subStep());
    }
    switch (step()) {
    case 1: return step1();
    case 2: return step2();
    // Runs for a single frame: showDialog saves 3 and jumps to step 2, and the end of the speech
    // leads to step 4.
    case 3: return showDialog("E_TEACH_DIALOG_40", "E_TEACH_DIALOG_41");
    case 4: return step4();
    case 5: return step5();
    case 6: return showDialog(nullptr, "E_TEACH_DIALOG_42");
    case 7: return step7();
    case 8: return step8();
    case 9: return step9();
    case 10: return step10();
    case 11: return step11();
    case 12: return step12();
    case 13: return showDialog(nullptr, "E_TEACH_DIALOG_45");
    case 14: return step14();
    case 15: return step15();
    case 16: return step16();
    case 17: return step17();
    case 18: return step18();
    case 19: return step19();
    case 20: return step20();
    case 21: return step21();
    case 22: return step22();
    case 23: return step23();
    case 24: return step24();
    case 25: return step25();
    default: return;
    }
}
