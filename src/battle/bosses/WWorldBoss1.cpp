// The world boss's script: the choice of attack, the roar and the spread with their wind-up
// and firing, the trample over the whole map and the big trample near the boss.
#include "battle/bosses/WWorldBoss1.h"

#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBullet.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kSet = "worldboss";
constexpr const char* kWeapon = "weapon38a";
constexpr float kBossScale = 1.5f;
/// Every line of the boss stands at one place.
constexpr int kLineX = 730, kLineY = 430;
constexpr const char* kOpeningLine = "E_STORYTALK_W_1_1";
constexpr const char* kTrampleLine = "E_STORYTALK_W_1_2";
constexpr const char* kBigTrampleLine = "E_STORYTALK_W_1_3";
constexpr const char* kRoarLine = "E_STORYTALK_W_1_4";
constexpr const char* kDeathLine = "E_STORYTALK_W_1_5";
/// The turn is short while a trample plays.
constexpr float kTrampleTurn = 3;
// The offsets are in the boss's own points, measured from its anchor. `shootPlayer` sends them
// through the node's transform, so a boss scale of 1.5 puts the muzzle 300 across and 270 in y on
// the field.
constexpr float kMuzzleX = 200, kMuzzleY = 180;
// Multiplied by the speed factors below: the roar launches at 10 * 5 = 50 and the spread is aimed
// with 10 * 2 = 20, negative when the target is to the left.
constexpr float kShotSign = 10;
constexpr float kRoarSpeed = 5, kSpreadSpeed = 2;
constexpr float kAimDx = -30;
constexpr float kRoarShellDx = -250, kRoarShellDy = -100;
constexpr float kRoarShellScale = 1.5f, kSpreadShellScale = 2.0f;
constexpr float kEffectDx = 150, kEffectDy = -50, kEffectScale = 1.5f;
/// A relayed phase code arrives above this in a melee event's second number.
constexpr int kLeastRelayed = 2;

} // namespace

WWorldBoss1::WWorldBoss1() {
    anchored = true;
    setScale(kBossScale);
    iceScale = kBossScale;
    clearsShotListOnDeath = false;
}

// The stand animation must be set before `contentSize` is read, because the hit rectangle is cut
// from that size. It starts 80 in from the left and ends 50 short of the right edge: a 400 x 300
// picture gives x 80 to 350 and a height of 220.
eng::Ptr<WBossGuai> WWorldBoss1::BuildGuai() {
    eng::Ptr<WWorldBoss1> boss = eng::Ptr<WWorldBoss1>::adopt(new WWorldBoss1());
    boss->setName = kSet;
    boss->partMap = kWeapon;
    // The stand pictures are registered twice, under `AnimStand` with 0.2 and under
    // `AnimAfterShot` with 0.1, so the code can tell the two apart by number.
    boss->addAnimations(kSet, {{"weapon", kWeapon}},
                        {{AnimStand, "stand", 0.2f},
                         {AnimAttack1, "attack1", 0.1f},
                         {AnimAttack2, "attack2", 0.1f},
                         {AnimAttack3, "attack3", 0.1f},
                         {AnimAttack4, "attack4", 0.1f},
                         {AnimAfterShot, "stand", 0.1f},
                         {AnimDie1, "die", 0.1f},
                         {AnimInjured, "injured", 0.2f}});
    boss->iconSprite = eng::Sprite::create("gameResources/battle/guaiicon/boss_world.png");
    boss->displayFigure = WShopCharacter::shopCharaForGuai(kSet, zrQoxEquipMap());
    boss->flyAnim = setLook(kSet, "wbossEfficient1");
    // Both flying looks share one animation object, so a change to one shows in the other.
    boss->bigFlyAnim = boss->flyAnim;
    boss->m_efficient3Animation = setLook(kSet, "wbossEfficient3");
    boss->blastAnim = setLook("battleEfficients", "blasting");
    loadCrater(*boss, "weapon1b");
    boss->setAnimation(AnimStand);
    boss->playRepeat();
    const eng::Size size = boss->contentSize();
    boss->setRects({eng::Rect(80, 0, size.width - 130, size.height - 80)});
    boss->measureBody(b2Vec2(0, 150), 20);
    boss->SetLeftRight(FaceRight);
    boss->isBuilt = true;
    return boss;
}

void WWorldBoss1::update(float dt) {
    // Stored before the base update, so that whatever it runs reads this frame's time. The
    // wind-up, camera and firing clocks all add `m_frameTime` and would otherwise lag one frame
    // behind.
    m_frameTime = dt;
    WBossGuai::update(dt);
    // This boss's facing values name a figure that looks to the left (it stands at the right
    // and faces the heroes with facing 1); ours looks to the right, so it is drawn mirrored.
    setFlipX(leftRight == FaceRight);
    // The trample effect plays once and is then only hidden. `calcTrampleHurt` moves the same
    // sprite and shows it again at the next trample.
    if (m_effectSprite && m_effectSprite->isVisible() && m_effectSprite->isCurrentAnimationDone())
        m_effectSprite->setVisible(false);
}

void WWorldBoss1::SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) {
    // The modifiers go back to a plain single shot before the event is queued. `attackTimes` and
    // `m_shotAnimLeft` must stay as they are here, since the attack's hook owns them.
    isCritical = false;
    attackMultiple = 1.0f;
    bulletNum = 1;
    specialShell = false;
    m_shotSpeed = vector;
    SendEventToQueue(WBEvent::make(EvShoot, ShotPayload{start, vector, facing}));
}

// ---- The decision ---------------------------------------------------------------------------

std::vector<WBossHero*> WWorldBoss1::getHeroNearBoss(int range) const {
    // Only the distance in x counts, cut to a whole number: at range 550 a hero 550.9 away becomes
    // 550 and is still near. The `kNear` test matters only for ranges below 199, where it keeps
    // heroes closer than 200 in the result.
    std::vector<WBossHero*> near;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        const int d = int(std::fabs(pos.x - hero->pos.x));
        if (d <= range || d < kNear) near.push_back(hero);
    }
    return near;
}

// Rounds divisible by three, and every round from `lastListRound` on, give the roar; otherwise the
// number's parity decides. With `lastListRound` 20, round 6 roars, round 4 with number 7 fires the
// spread, and round 4 with number 8 tramples.
int WWorldBoss1::chooseAttack(int round, int lastListRound, int number) {
    if (round % 3 == 0 || round >= lastListRound) return DEF_ST_EFFICIENT1_ROAR;
    return (number & 1) != 0 ? DEF_ST_EFFICIENT3_SHOT : DEF_ST_TRAMPLE;
}

void WWorldBoss1::AiCtrl() {
    // `decisionMade` limits the boss to one attack per turn, as this can be called again while the
    // status is still normal. `onOtherTurnStart` clears it.
    if (isDead || isLeft || runStatus != EvNormal || decisionMade) return;
    BossField* field = bossField();
    if (!field) return;
    // A hero within the trample range overrides the list: the big trample is chosen in any round,
    // even one that would roar.
    if (!getHeroNearBoss(m_trampleRange).empty()) {
        SendMsgToEvent(DEF_ST_BIG_TRAMPLE);
        synchroClients(DEF_ST_BIG_TRAMPLE);
        decisionMade = true;
        return;
    }
    const WBattleGlobal& record = WBattleGlobal::shared();
    const int code = chooseAttack(field->roundNumber(), skillValue(SkillLastListRound),
                                  record.number2At(record.roundCursor));
    SendMsgToEvent(code);
    synchroClients(code);
    // The shooting attacks need a shot besides their code. The state is set here already because
    // `shotVector`, called inside `shootPlayer`, picks the roar's flat launch by it, while the
    // queued hook that sets the same value plays later.
    if (code != DEF_ST_TRAMPLE) {
        m_bossState = code;
        shootPlayer();
    }
    decisionMade = true;
}

// The roar ignores the target's height and flies level, (-50, 0) to the left or (50, 0) to the
// right. The spread is aimed from the muzzle at the target with a signed 20.
b2Vec2 WWorldBoss1::shotVector(b2Vec2 muzzle, b2Vec2 target, bool left, bool roar) {
    const float sign = left ? -kShotSign : kShotSign;
    const float factor = roar ? kRoarSpeed : kSpreadSpeed;
    if (roar) return b2Vec2(sign * factor, 0);
    return bosskit::straightAim(muzzle, target, sign * factor);
}

void WWorldBoss1::shootPlayer() {
    BossField* field = bossField();
    WBossHero* hero = getRandHero();
    if (!field || !hero) {
        decisionMade = true;
        return;
    }
    // Aims 30 to the left of the hero. The side is judged by this shifted point, so a hero up to
    // 30 to the right of the boss still counts as left.
    const b2Vec2 target(hero->pos.x + kAimDx, hero->pos.y);
    const bool left = target.x <= pos.x;
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Vec2 m = nodeToParentTransform().apply(
        eng::Vec2(anchor.x + (left ? -kMuzzleX : kMuzzleX), anchor.y + kMuzzleY));
    const b2Vec2 muzzle(m.x, m.y);
    const int direction = left ? FaceLeft : FaceRight;
    m_shotSpeed = shotVector(muzzle, target, left, m_bossState == DEF_ST_EFFICIENT1_ROAR);
    // The same muzzle, vector and direction go to the own field and to the other clients, so each
    // copy fires from equal values.
    field->SendMsgShoot(muzzle, m_shotSpeed, direction);
    sendShoot(muzzle, m_shotSpeed, direction);
}

// ---- Events ---------------------------------------------------------------------------------

void WWorldBoss1::say(const char* key) {
    storyTalk(key, kLineX, kLineY, false, true, true);
}

// The opening line is spoken once, by whichever attack gets here first, and replaces that attack's
// own line. With a null `otherLine` nothing is said after the opening.
void WWorldBoss1::openingOr(const char* otherLine) {
    if (!saidOpening) {
        saidOpening = true;
        say(kOpeningLine);
    } else if (otherLine) {
        say(otherLine);
    }
}

// `m_bossState` must equal the code, because the camera step in `ProcessStatusPre` waits for
// exactly that state. The animation plays once, since its end is what triggers the damage.
void WWorldBoss1::startTrample(int code) {
    m_bossState = code;
    SetLeftRight(FaceRight);
    WBattleGlobal::shared().turnTime = kTrampleTurn;
    setAnimation(code == DEF_ST_TRAMPLE ? AnimAttack2 : AnimAttack4);
    playOnce();
}

// The attack codes only set up a phase here. For the tramples `ProcessStatusPre` then waits for
// the animation; for the roar and the spread a separate `EvShoot` event carries the shot, and
// `st_shoot` fires the shells.
bool WWorldBoss1::ProcessMessage(int code) {
    BossField* field = bossField();
    switch (code) {
    case EvShoot: {
        const ShotPayload* shot = curEvent->dataAs<ShotPayload>();
        // The attack's hook sets this to 1, so the first shot event starts the animation and
        // leaves 0. A further shot event without a new hook does not restart it.
        if (m_shotAnimLeft > 0) {
            const bool roar =
                m_bossState == DEF_ST_EFFICIENT1_ROAR || m_bossState == DEF_ST_EFFICIENT1_FIRE;
            setAnimation(roar ? AnimAttack1 : AnimAttack3);
            playOnce();
            openingOr(nullptr);
        }
        --m_shotAnimLeft;
        if (shot) {
            shotPoint = shot->start;
            launchVector = shot->vector;
            m_shotSpeed = shot->vector;
            // `1 - facing` swaps the two facing values, because this boss is drawn looking the
            // opposite way to its value (see `update`). A shot to the left thus gives `FaceRight`,
            // which is drawn mirrored, looking left.
            SetLeftRight(1 - shot->facing);
        }
        numberCursor = 0;
        return true;
    }
    case EvDeath:
        startStandingDeath(kDeathLine, kLineX, kLineY, kDeathSeconds, true, true);
        return true;
    // Returning false after preparing the ice lets the common freeze go on and show it.
    case EvFreeze: prepareIce(kSet, "freeze", 0.5f, kBossScale); return false;
    // On the other clients the attack codes arrive through this event and lead to the same cases
    // as below. A second number under 2 is left as an ordinary melee event.
    case EvMelee: return playRelayedCode(*curEvent, kLeastRelayed);
    case DEF_ST_EFFICIENT1_ROAR:
        m_windupTime = m_windupMark = 0;
        m_shotAnimLeft = 1;
        m_bossState = DEF_ST_EFFICIENT1_ROAR;
        attackTimes = kShots;
        say(kRoarLine);
        // The code's event ends at once, without waiting for an animation, so the queue can move
        // on to the shot event.
        endAndQueueNormal();
        return true;
    case DEF_ST_TRAMPLE:
        // Only a trample in the first round may speak the opening line. From round 2 on it counts
        // as said, and the trample uses its own line.
        if (field && field->roundNumber() > 1) saidOpening = true;
        if (field) field->SendMsgZoomOutView();
        openingOr(kTrampleLine);
        startTrample(code);
        return true;
    case DEF_ST_BIG_TRAMPLE:
        openingOr(kBigTrampleLine);
        startTrample(code);
        return true;
    case DEF_ST_EFFICIENT3_SHOT:
        m_windupTime = m_windupMark = 0;
        attackTimes = kShots;
        // The index gives each shell of the spread its sideways change in `st_shoot_calc`, so it
        // has to restart with every attack.
        m_spreadIndex = 0;
        m_shotAnimLeft = 1;
        m_bossState = DEF_ST_EFFICIENT3_SHOT;
        endAndQueueNormal();
        return true;
    default: return false;
    }
}

bool WWorldBoss1::ProcessStatusPre() {
    const bool running = curEvent && !curEvent->isEnd();
    switch (runStatus) {
    case DEF_ST_EFFICIENT1_ROAR:
    case DEF_ST_EFFICIENT1_FIRE: return !isCurrentAnimationDone();
    case DEF_ST_TRAMPLE:
        // The event is ended before the damage is dealt, and `running` is false from then on, so
        // later frames in this status cannot hurt the heroes a second time.
        if (running && isCurrentAnimationDone()) {
            m_bossState = DEF_ST_TRAMPLE_DONE;
            curEvent->End();
            calcTrampleHurt();
            SendMsgNormal();
        }
        return true;
    case DEF_ST_BIG_TRAMPLE:
        if (!running) return true;
        m_cameraTime += m_frameTime;
        // The camera moves to the boss once, after 1.8 of animation time; the change to the done
        // state blocks a repeat. If the animation ends sooner, the block below sets that state and
        // the camera does not move.
        if (m_cameraTime - m_cameraMark > kCameraWait && m_bossState == DEF_ST_BIG_TRAMPLE) {
            m_cameraTime = m_cameraMark = 0;
            m_bossState = DEF_ST_BIG_TRAMPLE_DONE;
            // The camera's last target is let go first: a move to the point it last went to
            // (the boss, after an earlier big trample) would not start.
            if (BossField* field = bossField()) {
                field->setLastBounceTarget(b2Vec2(0, 0));
                field->setSpring(pos);
            }
        }
        if (isCurrentAnimationDone()) {
            m_bossState = DEF_ST_BIG_TRAMPLE_DONE;
            // `startTrample` does not touch the camera clock, so it must be zero here for the next
            // big trample to wait its full time.
            m_cameraTime = m_cameraMark = 0;
            curEvent->End();
            calcTrampleBigHurt();
            SendMsgNormal();
        }
        return true;
    case EvDeath: return true;
    default: return false;
    }
}

void WWorldBoss1::st_shoot() {
    if (!curEvent || curEvent->isEnd()) return;
    const int shown = getAnimationStatus();
    const bool done = isCurrentAnimationDone();
    // Holds fire until the wind-up has passed 1.7, or until the animation has ended if that comes
    // first. After that it calls `st_shoot_calc` every frame, which spaces the shells itself.
    auto windUp = [&](int from, int to) {
        m_windupTime += m_frameTime;
        if (m_windupTime - m_windupMark > kWindup && m_bossState == from) {
            m_windupTime = m_windupMark = 0;
            m_bossState = to;
        }
        if (m_bossState == to || done) st_shoot_calc();
    };
    switch (shown) {
    case AnimAttack1:
        // The roar's animation can also be showing during a spread, so the state, not the picture,
        // decides which pair of states is stepped.
        if (m_bossState == DEF_ST_EFFICIENT3_SHOT || m_bossState == DEF_ST_EFFICIENT3_FIRE)
            windUp(DEF_ST_EFFICIENT3_SHOT, DEF_ST_EFFICIENT3_FIRE);
        else
            windUp(DEF_ST_EFFICIENT1_ROAR, DEF_ST_EFFICIENT1_FIRE);
        return;
    case AnimAttack3: windUp(DEF_ST_EFFICIENT3_SHOT, DEF_ST_EFFICIENT3_FIRE); return;
    case AnimAttack2:
        if (done) st_shoot_calc();
        return;
    case AnimAfterShot:
        if (done) {
            isActing = false;
            endAndQueueNormal();
        }
        return;
    default:
        // A shot without its attack animation (a relayed shot after the wind-up) still fires.
        st_shoot_calc();
        return;
    }
}

// Fires at most one shell per call, more than 0.2 after the last; the first one waits as well, as
// both clocks start at zero. With frames of 0.15 the shells leave at 0.30, 0.60 and 0.90, and the
// next call finds no shots left, clears the clocks and ends the event.
void WWorldBoss1::st_shoot_calc() {
    if (attackTimes <= 0) {
        m_fireTime = m_lastFireTime = 0;
        isActing = false;
        endAndQueueNormal();
        return;
    }
    m_fireTime += m_frameTime;
    if (m_fireTime - m_lastFireTime <= kFireEvery) return;
    m_lastFireTime = m_fireTime;
    const bool roar =
        m_bossState == DEF_ST_EFFICIENT1_ROAR || m_bossState == DEF_ST_EFFICIENT1_FIRE;
    b2Vec2 start = shotPoint;
    b2Vec2 vector = m_shotSpeed;
    int damage = 0;
    zrQoxAnimation* look = nullptr;
    if (roar) {
        start += b2Vec2(kRoarShellDx, kRoarShellDy);
        damage = skillValue(SkillRoar);
        look = flyAnim.get();
    } else {
        // `vector` is a copy, so the changes do not add up from shell to shell. A launch x of -20
        // gives -21, then -19, then -20 for the third.
        if (m_spreadIndex == 0) vector.x -= 1;
        if (m_spreadIndex == 1) vector.x += 1;
        ++m_spreadIndex;
        // Each spread shell carries a third of the trample's value, rounded down: 100 gives 33 a
        // shell, 99 if all three hit. A roar shell carries its full skill value.
        damage = skillValue(SkillTrample) / 3;
        look = m_efficient3Animation.get();
    }
    eng::Ptr<WBossBullet> shell =
        WBossBullet::buildBullet(start, vector, layer, this, damage, int(kShellRadius), false, true,
                                 false, nullptr, 0, look);
    if (shell) {
        shell->setScale(roar ? kRoarShellScale : kSpreadShellScale);
        shell->setFlipX(true);
        shell->sparesMonsters = true;
        shell->ignoresTerrain = true;
        shell->fixedDamage = true;
        shell->explodesOnHit = !roar;
        shell->wideDirectHit = roar;
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get(), 1);
    }
    if (!roar && m_shotAnimLeft > 0) {
        setAnimation(AnimAttack1);
        playOnce();
    }
    --m_shotAnimLeft;
    // Counted even when no shell could be built; otherwise the attack would never reach its end.
    --attackTimes;
}

// ---- The tramples -----------------------------------------------------------------------------

void WWorldBoss1::hurtTargets(const std::vector<WBossHero*>& targets, int damage) {
    // The hits of all targets are collected in one report and sent after the loop, with hero ids
    // and damages at matching positions. Heroes of the boss's own camp are left out.
    BossField* field = bossField();
    const int round = field ? field->roundNumber() : 0;
    bosskit::HurtReport report;
    for (WBossHero* hero : targets) {
        if (hero->camp == camp) continue;
        // A hero the treasure protects this round still shows the hit, with no damage.
        bosskit::hurtHero(*this, *hero, hero->treasureTurn == round ? 0 : damage, report);
    }
    reportHurt(report.heroIds, report.damages);
}

void WWorldBoss1::calcTrampleHurt() {
    const std::vector<WBossHero*> targets = bosskit::livingHeroes(*this);
    if (targets.empty()) return;
    // Built at the first trample that finds a hero and kept in the member, so later tramples reuse
    // the sprite.
    if (!m_effectSprite) {
        m_effectSprite = zrQoxSprite::node();
        WAnimationManagerQox::addAnimationToCharater(kSet, "wbossEfficient2", m_effectSprite.get(),
                                                     AnimTrampleEffect, zrQoxEquipMap(), 0.1f);
        m_effectSprite->setScale(kEffectScale);
        m_effectSprite->setVisible(false);
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(m_effectSprite.get(), 1);
    }
    // The effect appears at the first living hero only, 150 to the right and 50 less in y,
    // although every target is hurt.
    const b2Vec2 at = targets.front()->pos + b2Vec2(kEffectDx, kEffectDy);
    m_effectSprite->setPosition(at.x, at.y);
    m_effectSprite->setAnimation(AnimTrampleEffect);
    m_effectSprite->playOnce();
    m_effectSprite->setVisible(true);
    hurtTargets(targets, skillValue(SkillTrample));
}

void WWorldBoss1::calcTrampleBigHurt() {
    // The heroes are measured again when the blow lands, so one who has left the range since the
    // decision is spared and one who has entered it is hit.
    hurtTargets(getHeroNearBoss(m_trampleRange), skillValue(SkillBigTrample));
}
