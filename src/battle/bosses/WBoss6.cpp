// The sea king's script: the choice of his turn, his three shells with the guide and the anger
// strike, the tide shield and its bubbles, the fish school and the melee strike.
#include "battle/bosses/WBoss6.h"

#include "base/Random.h"
#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBullet.h"
#include "core/WMusic.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kSet = "boss6";
constexpr const char* kWeapon = "weapon38a";
constexpr const char* kIcon = "gameResources/battle/guaiicon/boss6.png";
/// Every line of the boss stands at one place.
constexpr int kLineX = 1050, kLineY = 600;
constexpr const char* kGuideLine = "E_STORYTALK_6_2";
constexpr const char* kAngerLine = "E_STORYTALK_6_3";
constexpr const char* kShieldLine = "E_STORYTALK_6_4";
constexpr const char* kFishLine = "E_STORYTALK_6_5";
constexpr const char* kMeleeLine = "E_STORYTALK_6_6";
constexpr const char* kDeathLine = "E_STORYTALK_6_7";
constexpr float kDeathSeconds = 3;
constexpr float kFishTurn = 7, kMeleeTurn = 3;
constexpr int kShellRadius = 50;
/// Straight shots fly 20 px a frame; targets this high are lobbed instead.
constexpr float kStraightSpeed = 20, kLobAbove = 900;
constexpr float kMuzzleDx = 100, kMuzzleDy = 180, kLobMuzzleDx = 1, kLobMuzzleDy = 200;
// Launch angles in degrees, measured from the positive x axis: 30 points right and up, 120 points
// left and up more steeply.
constexpr float kLobRight = 30, kLobLeft = 120;
// The caps bound the lob's speed, while the steep limit bounds only its vertical part, `power *
// direction.y`.
constexpr float kFirstCap = 30, kRetryCap = 40, kSteepLimit = 10;
constexpr int kRetries = 12;
constexpr float kAngerDrop = 10, kAngerHeight = 2.5f;
/// A hero at most this far below the mark is struck by the anger.
constexpr int kStrikeBelow = 99;
constexpr float kLowLife = 0.1f, kHighLife = 0.9f;
constexpr float kFigureScale = 0.5f;
/// A relayed phase code arrives from this up in a melee event's second number.
constexpr int kLeastRelayed = 2;
constexpr float kBubbleScale = 1.5f, kBubbleRise = 60;

} // namespace

WBoss6::WBoss6() {
    bossKind = kBossKind;
    anchored = true;
    setScale(1);
    iceScale = 2;
    clearsShotListOnDeath = false;
}

// Builds the boss in a fixed order: animations and scale first, then the standing pose, then
// everything measured from it. `isBuilt` comes last because `update` hands the frame straight to
// the base class until it is set.
eng::Ptr<WBossGuai> WBoss6::BuildGuai() {
    eng::Ptr<WBoss6> boss = eng::Ptr<WBoss6>::adopt(new WBoss6());
    boss->setName = kSet;
    boss->partMap = kWeapon;
    boss->addAnimations(kSet, {{"weapon", kWeapon}},
                        {{AnimStand6, "stand", 0.2f},
                         {AnimShoot, "attack1", 0.1f},
                         {AnimCast, "attack2", 0.1f},
                         {AnimAfterShot, "stand", 0.1f},
                         {AnimDie6, "die", 0.1f},
                         {AnimInjured6, "injured", 0.2f},
                         {FxShell, "boss6Efficient1", 0.1f},
                         {FxGuideShell, "boss6Efficient2", 0.1f},
                         {FxAnger, "boss6Efficient3", 0.1f}});
    boss->setScale(kBossScale);
    boss->iconSprite = eng::Sprite::create(kIcon);
    boss->displayFigure = WShopCharacter::shopCharaForGuai(kSet, zrQoxEquipMap());
    // The figure can be null, so it is scaled only when it was made.
    if (boss->displayFigure) boss->displayFigure->setScale(kFigureScale);
    boss->setAnimation(AnimStand6);
    // Read after the standing animation is set, since the hit rectangle below is cut from this
    // size.
    const eng::Size size = boss->contentSize();
    boss->setRects({eng::Rect(80, 0, size.width - 130, size.height - 20)});
    boss->flyAnim = setLook(kSet, "boss6Efficient1");
    boss->bigFlyAnim = setLook(kSet, "boss6Efficient3");
    // Kept apart from the other looks because `st_shoot_calc` passes it to the shell explicitly,
    // and only for the guide shot.
    boss->m_guideShellAnim = setLook(kSet, "boss6Efficient2");
    boss->blastAnim = setLook("battleEfficients", "blasting");
    loadCrater(*boss, "weapon1b");
    boss->measureBody(b2Vec2(0, 20), 10);
    boss->initEffects();
    boss->SetLeftRight(FaceLeft);
    boss->playRepeat();
    boss->isBuilt = true;
    return boss;
}

// ---- Producers and turn marks -----------------------------------------------------------------

void WBoss6::SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) {
    m_shotSpeed = vector;
    WBossGuai::SendMsgShoot(start, vector, facing);
    // Every shot of the sea king is three shells.
    attackTimes = kShots;
}

// A guide placed in his last turn lasts until this one starts. If the state still is the guide,
// its end is sent now, which frees the held heroes and hides the marks.
void WBoss6::onOwnTurnStart(bool) {
    m_ownTurn = 1;
    if (m_bossState == HAISHEN_ZHIYIN) SendMsgHAISHEN_ZHIYIN_END();
}

void WBoss6::onOtherTurnStart() {
    // `update` reads this: a raised shield becomes breakable only once his own turn has passed.
    m_ownTurn = 0;
}

// `m_nextSkill` already points one step ahead while a skill is being played, so "anger is next"
// means the guide is the current phase, and "after anger" means the anger is.
int WBoss6::bossPhase() const {
    if (m_nextSkill == NextAnger) return PhaseGuide;
    if (m_nextSkill == NextAfterAnger) return PhaseAnger;
    return PhasePlain;
}

// ---- The decision -----------------------------------------------------------------------------

void WBoss6::AiCtrl() {
    // Decides once per turn and only when idle; `decisionMade` closes the method until it is
    // cleared elsewhere.
    if (isDead || isLeft || runStatus != EvNormal || decisionMade) return;
    // A hero in reach overrides every other choice, whatever the life or the shield.
    if (!getHeroNearBoss(kNearReach).empty()) {
        SetLeftRight(FaceLeft);
        SendMsgMeleeAttack(0, leftRight);
        synchroClients(leftRight);
        decisionMade = true;
        return;
    }
    const float life = float(hp), most = float(maxHp);
    auto phase = [&](int code) {
        SetLeftRight(FaceLeft);
        SendMsgToEvent(code);
        synchroClients(code);
    };
    // While the shield is up he always calls the fish, so the shield cannot be raised a second
    // time on top of itself. At a tenth of his life or less he calls them too, which also rules
    // the shield out from there on.
    if (m_shieldUp || life <= kLowLife * most) {
        phase(KUANGBAO_YUQUN);
    } else if (life <= most * m_shieldRatio) {
        phase(CHAOXI_ZHIDUN);
    } else if (life >= kLowLife * most && life <= kHighLife * most) {
        if (m_nextSkill == NextGuide) {
            // The code is sent before the shot because its event moves `m_nextSkill` on, and
            // `st_shoot_calc` chooses the shell by the moved value.
            SendMsgToEvent(HAISHEN_ZHIYIN_BULLET);
            synchroClients(HAISHEN_ZHIYIN_BULLET);
            shootPlayer();
        } else if (m_nextSkill == NextAnger) {
            SendMsgToEvent(HAISHEN_ZHINU);
            synchroClients(HAISHEN_ZHINU);
            shootPoseidonAnger();
        } else {
            SendMsgToEvent(PUTONG_GONGJI_BULLET);
            synchroClients(PUTONG_GONGJI_BULLET);
            shootPlayer();
        }
    } else {
        // Above nine tenths of his life no skill code is sent, so this shot leaves the cycle where
        // it was.
        shootPlayer();
    }
    decisionMade = true;
}

// ---- Shots ------------------------------------------------------------------------------------

void WBoss6::shootPlayer() {
    BossField* field = bossField();
    // With no field or nobody to aim at, the turn still counts as decided and no shot is sent.
    WBossHero* target = getRandHero();
    if (!field || !target) {
        decisionMade = true;
        return;
    }
    // A hero at exactly his x counts as being on the left.
    const bool right = target->pos.x > pos.x;
    const int facing = right ? FaceRight : FaceLeft;
    const float side = right ? 1.0f : -1.0f;
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Transform toMap = nodeToParentTransform();
    const b2Vec2 goal = target->pos;
    b2Vec2 muzzle, vector;
    // The muzzle is turned into map space before the aim, so the aim starts where the shell does.
    if (goal.y < kLobAbove) {
        const eng::Vec2 m =
            toMap.apply(eng::Vec2(anchor.x + side * kMuzzleDx, anchor.y + kMuzzleDy));
        muzzle = b2Vec2(m.x, m.y);
        vector = bosskit::straightAim(muzzle, goal, side * kStraightSpeed);
    } else {
        const eng::Vec2 m =
            toMap.apply(eng::Vec2(anchor.x + side * kLobMuzzleDx, anchor.y + kLobMuzzleDy));
        muzzle = b2Vec2(m.x, m.y);
        const float degrees = right ? kLobRight : kLobLeft;
        const float radians = degrees * float(M_PI) / 180.0f;
        const eng::Vec2 turned = toMap.applyVector(eng::Vec2(std::cos(radians), std::sin(radians)));
        b2Vec2 direction(turned.x, turned.y);
        // `Normalize` returns the length it found. Zero means there is no usable direction, and a
        // level one towards the target takes its place.
        if (direction.Normalize() == 0) direction = b2Vec2(side, 0);
        // Only a starting value of 1, 2 or 3 times the scale; the solver writes its own result
        // into `power`.
        float power = float(pq::random().lrand48() % 3 + 1) * scaleX();
        // First looks for a speed along the fixed angle. If there is none, it takes a new
        // direction from the field and solves again; the second answer is not checked, which is
        // why the result is tested for finite numbers further down.
        auto solve = [&] {
            if (field->getStartSpeedPowerWithSpeedNormal(direction, muzzle, goal, power)) return;
            field->getStartSpeedNormal(muzzle, goal, direction);
            field->getStartSpeedPowerWithSpeedNormal(direction, muzzle, goal, power);
        };
        solve();
        power = std::min(power, kFirstCap);
        // A lob whose vertical speed is above 10 is solved again with a fresh direction, at most
        // 12 times. Power 30 with direction.y 0.5 gives 15 and is retried; with 0.3 it gives 9 and
        // is kept. The limit on tries ends the loop even if the speed never drops.
        for (int tries = 0; power * direction.y > kSteepLimit && tries < kRetries; ++tries) {
            field->getStartSpeedNormal(muzzle, goal, direction);
            field->getStartSpeedPowerWithSpeedNormal(direction, muzzle, goal, power);
            power = std::min(power, kRetryCap);
        }
        vector = power * direction;
        // A power that is not a number passes through `std::min` unchanged and also ends the retry
        // loop, so it is caught here and replaced by the straight aim.
        if (!std::isfinite(vector.x) || !std::isfinite(vector.y))
            vector = bosskit::straightAim(muzzle, goal, side * kStraightSpeed);
    }
    m_shotSpeed = vector;
    // The field and the sent message get the same start, vector and facing, so both describe one
    // shot.
    field->SendMsgShoot(muzzle, vector, facing);
    sendShoot(muzzle, vector, facing);
}

// Aims at the point stored by the guide, not at a hero's present place. The shell starts 2.5 body
// heights above it and falls straight down at 10: with a height of 200 it begins 500 px over the
// mark.
void WBoss6::shootPoseidonAnger() {
    BossField* field = bossField();
    if (!field) return;
    const b2Vec2 start(m_guidePoint.x, m_guidePoint.y + kAngerHeight * contentSize().height);
    const b2Vec2 vector(0, -kAngerDrop);
    m_shotSpeed = vector;
    field->SendMsgShoot(start, vector, FaceLeft);
    sendShoot(start, vector, FaceLeft);
}

// Fires one shell of the volley. The kind is read from `m_nextSkill`, which the skill's event has
// already advanced: "after anger" makes the anger shell, "anger" the guide shell with its own
// look, and anything else a plain one.
void WBoss6::st_shoot_calc() {
    const bool anger = m_nextSkill == NextAfterAnger;
    const bool guide = m_nextSkill == NextAnger;
    eng::Ptr<WBossBullet> shell = WBossBullet::buildBullet(
        shotPoint, launchVector, layer, this, int(attack), kShellRadius, anger, false,
        anger || guide, nullptr, 0, guide ? m_guideShellAnim.get() : nullptr);
    if (shell) {
        shell->sparesMonsters = true;
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get());
    }
    setAnimation(AnimShoot);
    playOnce();
    // Ending the event and queuing the normal one happens even when no shell was built, so a
    // failed build cannot leave him stuck in the shot.
    if (curEvent) curEvent->End();
    isActing = false;
    SendMsgNormal();
    --attackTimes;
}

// ---- Events -----------------------------------------------------------------------------------

void WBoss6::say(const char* key) {
    storyTalk(key, kLineX, kLineY, false, true, true);
}

// Each skill sets `m_bossState`, which later selects the damage, and most also set `m_nextSkill`,
// which steers the next turn. Short skills end themselves with `endAndQueueNormal`; those with
// something to watch stay open until `ProcessStatusPre` closes them. False means the code is not
// handled here.
bool WBoss6::ProcessMessage(int code) {
    BossField* field = bossField();
    WBattleGlobal& record = WBattleGlobal::shared();
    switch (code) {
    case EvShoot: {
        numberCursor = 0;
        setAnimation(AnimShoot);
        playOnce();
        // Without shot data the former point, vector and facing stay in place.
        if (const ShotPayload* shot = curEvent->dataAs<ShotPayload>()) {
            shotPoint = shot->start;
            launchVector = shot->vector;
            SetLeftRight(shot->facing);
        }
        return true;
    }
    case EvDeath:
        startStandingDeath(kDeathLine, kLineX, kLineY, kDeathSeconds, false, false);
        return true;
    case EvHurt:
        startHurt(*curEvent);
        // The shield's flash is added to the normal hurt reaction and does not replace it.
        if (m_shieldUp) showShieldHit();
        return true;
    case EvMelee:
        // A melee event can carry a phase code instead of a strike. Then that code is played and
        // none of the melee steps below may run.
        if (playRelayedCode(*curEvent, kLeastRelayed)) return true;
        say(kMeleeLine);
        m_bossState = StateMelee;
        // Melee, shield and fish each set the cycle back to its plain step.
        m_nextSkill = NextPlain;
        record.turnTime = kMeleeTurn;
        setAnimation(AnimCast);
        playOnce();
        showMeleeEffect();
        return true;
    case PUTONG_GONGJI_BULLET:
        m_bossState = code;
        m_nextSkill = NextGuide;
        endAndQueueNormal();
        return true;
    case HAISHEN_ZHIYIN_BULLET:
        say(kGuideLine);
        m_bossState = code;
        m_nextSkill = NextAnger;
        endAndQueueNormal();
        return true;
    case HAISHEN_ZHINU:
        say(kAngerLine);
        m_bossState = code;
        m_angerState = AngerRising;
        m_nextSkill = NextAfterAnger;
        setAnimation(AnimCast);
        // Repeats because the length is set by `m_angerState`, not by this animation;
        // `ProcessStatusPre` ends the event once the state is risen.
        playRepeat();
        showAnger();
        return true;
    case HAISHEN_ZHINU_BULLET:
        m_bossState = code;
        m_nextSkill = NextAfterAnger;
        endAndQueueNormal();
        return true;
    case CHAOXI_ZHIDUN: {
        say(kShieldLine);
        m_bossState = code;
        m_shieldMark = code;
        m_nextSkill = NextPlain;
        m_shieldState = ShieldRaised;
        // Moves to the next threshold while raising, so the turn after this shield ends does not
        // raise it again for the same loss of life.
        m_shieldRatio = nextShieldRatio(m_shieldRatio);
        m_shieldUp = true;
        setAnimation(AnimCast);
        playOnce();
        m_shieldTimer = kShieldFollowUp;
        // The old value must be saved before it is overwritten. The shield's defence also serves
        // as the sign that the shield is up: `update` and the end of the shield both compare
        // against it.
        m_savedDefence = defence;
        defence = kShieldDefence;
        // The number comes from the shared list, not from local chance, so clients with the same
        // list and cursor place the bubbles alike. The unsigned cast keeps the index from going
        // negative. With h = 2 the places are 2, 5 and 8, each wrapped at the number of places.
        const int h = int(uint32_t(record.number2At(record.bossCursor)) % kBubblePlaces);
        m_bubblePlace = {h, (h + 3) % kBubblePlaces, (h + 6) % kBubblePlaces};
        showShield();
        endAndQueueNormal();
        return true;
    }
    case KUANGBAO_YUQUN:
        say(kFishLine);
        m_bossState = code;
        // Starts the chain that `update` drives: spawning, swimming, gone. The damage falls only
        // at the end, when `ProcessStatusPre` sees the last state.
        m_fishState = FishSpawning;
        m_fishTime = m_fishMark = 0;
        m_nextSkill = NextPlain;
        record.turnTime = kFishTurn;
        if (field) field->SendMsgZoomOutView();
        setAnimation(AnimCast);
        playOnce();
        return true;
    case HAISHEN_ZHIYIN: {
        WBossHero* marked = getRandHero();
        // With nobody to mark the guide ends as it came.
        if (!marked) {
            endAndQueueNormal();
            return true;
        }
        m_bossState = code;
        // Copies the position, so the later anger strikes where the hero stood when marked, even
        // if that hero has moved since.
        m_guidePoint = marked->pos;
        // All heroes in range of the mark are held, not just the marked one. The three flags stay
        // set until the guide's end clears them.
        for (WBossHero* hero : getHeroNearPoseidonGuide(m_guideRange)) {
            hero->isGravity = 1;
            hero->flyCooldown = 1;
            hero->isHeld = 1;
        }
        showGuideMarks();
        endAndQueueNormal();
        return true;
    }
    case HAISHEN_ZHIYIN_END:
        m_bossState = code;
        if (field)
            for (const eng::Ptr<WBossHero>& hero : field->bossHeroes()) {
                if (!hero) continue;
                hero->isGravity = 0;
                hero->flyCooldown = 0;
                hero->isHeld = 0;
            }
        hideGuideMarks();
        endAndQueueNormal();
        return true;
    case HAISHEN_ZHINU_FUJIA:
        m_bossState = code;
        // Only shows the strike here; the damage waits for `ProcessStatusPre`, which finds the
        // targets anew when the animation is over.
        m_angerState = AngerStrike;
        showAngerStrike(getHeroNearPoseidonGuideX(m_guideRange));
        return true;
    case CHAOXI_ZHIDUN_END:
        m_bossState = code;
        m_shieldMark = code;
        m_shieldState = ShieldNone;
        hideShield();
        // Restores the saved value only if the shield's own is still in force, so a defence
        // changed by something else in the meantime is not overwritten.
        if (defence == kShieldDefence) defence = m_savedDefence;
        m_shieldUp = false;
        endAndQueueNormal();
        return true;
    default: return false;
    }
}

// Watches the skills that stay open and closes each when its animation or state is finished. True
// keeps the monster's own step from running for that status; false lets it run.
bool WBoss6::ProcessStatusPre() {
    // Keeps a finished event from being ended, and its damage dealt, a second time.
    const bool running = curEvent && !curEvent->isEnd();
    auto finish = [&] {
        curEvent->End();
        isActing = false;
        SendMsgNormal();
    };
    switch (runStatus) {
    case EvMelee:
        if (running && isCurrentAnimationDone()) {
            // Must be set before `calcMeleeAttackHurt`, which chooses targets and damage by this
            // state; with `StateMelee` still in place it would hurt nobody.
            m_bossState = StateMeleeDone;
            if (m_effectSprite) m_effectSprite->setVisible(false);
            curEvent->End();
            calcMeleeAttackHurt();
            isActing = false;
            SendMsgNormal();
        }
        return true;
    case HAISHEN_ZHINU:
        if (running && m_angerState == AngerRisen) {
            m_angerState = AngerIdle;
            finish();
        }
        return true;
    case HAISHEN_ZHINU_FUJIA:
        // Only the first strike sprite is timed and it stands for all of them. If it is missing
        // the strike ends at once instead of waiting forever.
        if (running && m_angerState == AngerStrike &&
            (!m_strikeSprites[0] || m_strikeSprites[0]->isCurrentAnimationDone())) {
            for (const eng::Ptr<zrQoxSprite>& strike : m_strikeSprites)
                if (strike) strike->setVisible(false);
            if (m_strikeCentre) m_strikeCentre->setVisible(false);
            curEvent->End();
            calcMeleeAttackHurt();
            isActing = false;
            SendMsgNormal();
        }
        return true;
    case KUANGBAO_YUQUN:
        // `update` sets this state when no fish is left on the screen; only then does the school
        // hurt, and it hurts every living hero of another camp.
        if (running && m_fishState == FishGone) {
            m_fishState = FishIdle;
            curEvent->End();
            calcMeleeAttackHurt();
            isActing = false;
            SendMsgNormal();
        }
        return true;
    case EvDeath:
        // The fall plays once and he lies where he fell: the monster's own death step would
        // start a lying animation the sea king has not, and play the fall again and again.
        return true;
    case EvHurt:
        if (m_shieldHitSprite && m_shieldHitSprite->isVisible() &&
            m_shieldHitSprite->isCurrentAnimationDone())
            m_shieldHitSprite->setVisible(false);
        // Only the flash is tidied up here; the ordinary hurt step still has to run.
        return false;
    default: return false;
    }
}

// ---- Targets and damage -----------------------------------------------------------------------

std::vector<WBossHero*> WBoss6::getHeroNearBoss(int range) const {
    std::vector<WBossHero*> near;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        // Only the horizontal distance counts, so a hero high above him is in reach too. The
        // second test below takes in very close heroes even when the range is smaller.
        const int d = std::abs(int(pos.x - hero->pos.x));
        if (d <= range || d < kAlwaysNear) near.push_back(hero);
    }
    return near;
}

std::vector<WBossHero*> WBoss6::getHeroNearPoseidonGuide(int range) const {
    std::vector<WBossHero*> near;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        const int dx = int(m_guidePoint.x - hero->pos.x), dy = int(m_guidePoint.y - hero->pos.y);
        // A true circle around the mark: offsets of 30 and 40 give a distance of 50. Squaring in
        // double keeps large offsets from overflowing an int.
        if (std::sqrt(double(dx) * dx + double(dy) * dy) <= double(range)) near.push_back(hero);
    }
    return near;
}

std::vector<WBossHero*> WBoss6::getHeroNearPoseidonGuideX(int range) const {
    std::vector<WBossHero*> near;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        const int dx = int(m_guidePoint.x - hero->pos.x), dy = int(m_guidePoint.y - hero->pos.y);
        // A column, not a circle: heroes above the mark have a negative dy and are struck at any
        // height. With the mark at y 500, a hero at 401 is struck and one at 400 is not.
        if (std::abs(dx) <= range && dy <= kStrikeBelow) near.push_back(hero);
    }
    return near;
}

b2Vec2 WBoss6::bubbleMapPoint(int bubble) const {
    // The layout is scaled by 1.5 and raised by 60. A place of (100, 40) lies 150 right of the
    // origin x and 120 above his feet line, pos.y.
    const b2Vec2 place = bubblePlace(m_bubblePlace[size_t(bubble)]);
    return b2Vec2(float(m_originX) + kBubbleScale * place.x,
                  pos.y + kBubbleRise + kBubbleScale * place.y);
}

void WBoss6::getHeroNearBubble(int range) {
    for (int b = 0; b < kBubbles; ++b) {
        const b2Vec2 at = bubbleMapPoint(b);
        for (WBossHero* hero : bosskit::livingHeroes(*this)) {
            const int dx = int(at.x - hero->pos.x), dy = int(at.y - hero->pos.y);
            // Touches are only added here; `update` reads and clears them in the same frame.
            if (std::sqrt(double(dx) * dx + double(dy) * dy) <= double(range))
                m_bubbleTouched[size_t(b)] = 1;
        }
    }
}

// Splits the strike's damage among those hit and takes off another 5 percent for each hero after
// the first. A total of 300 is 300 for one hero and 90 each for three (300 * 0.9 / 3). Fractions
// are dropped, and no heroes gives 0 instead of a division by zero.
int WBoss6::angerShare(int total, int n) {
    if (n <= 0) return 0;
    return int(double(total) * (1.0 - 0.05 * double(n - 1)) / double(n));
}

float WBoss6::nextShieldRatio(float ratio) {
    // The steps are the same constants, so the comparison is exact.
    for (size_t i = 0; i + 1 < kShieldRatios.size(); ++i)
        if (ratio == kShieldRatios[i]) return kShieldRatios[i + 1];
    // The last step, or a value not in the list, stays as it is.
    return ratio;
}

// As many bubbles must be touched in one frame as there are living heroes, up to three; with none
// or more than three the shield never breaks this way. It is bubbles that count, so one hero in
// reach of two of them counts as two.
bool WBoss6::shieldBreaks(int heroes, int touched) {
    switch (heroes) {
    case 1: return touched >= 1;
    case 2: return touched >= 2;
    case 3: return touched >= 3;
    default: return false;
    }
}

// All hits go into one report that is sent once after the loop, and heroes of his own camp are
// left out.
void WBoss6::hurtAll(const std::vector<WBossHero*>& targets, int damage) {
    bosskit::HurtReport report;
    for (WBossHero* hero : targets)
        if (hero->camp != camp) bosskit::hurtHero(*this, *hero, damage, report);
    bosskit::sendHurt(*this, battleId, report);
}

// Shared by the melee, the fish and the anger strike. `m_bossState` alone decides which one hurts,
// so it has to be right before the call; any other state does nothing.
void WBoss6::calcMeleeAttackHurt() {
    switch (m_bossState) {
    case StateMeleeDone: hurtAll(getHeroNearBoss(kNearReach), skillValue(ValueMelee)); return;
    case KUANGBAO_YUQUN: hurtAll(bosskit::livingHeroes(*this), skillValue(ValueFish)); return;
    case HAISHEN_ZHINU_FUJIA: {
        // Looked up again at the end of the strike: a hero who has left the column escapes, and
        // those who remain split the damage.
        const std::vector<WBossHero*> struck = getHeroNearPoseidonGuideX(m_guideRange);
        hurtAll(struck, angerShare(skillValue(ValueAnger), int(struck.size())));
        return;
    }
    default: return;
    }
}

// ---- The frame --------------------------------------------------------------------------------

void WBoss6::update(float dt) {
    if (!isBuilt) {
        WBossGuai::update(dt);
        return;
    }
    // Holds a reference for the whole frame, so he is not destroyed in the middle of it if
    // something called below lets go of him.
    eng::Ptr<WBoss6> keep(this);
    m_frameTime = dt;

    if (m_fishState == FishSpawning) {
        m_fishTime += dt;
        if (m_fishTime < kFishSeconds) {
            // `m_fishMark` is the time of the last fish, so a new one comes each time `kFishEvery`
            // has passed and none after `kFishSeconds`.
            if (m_fishTime - m_fishMark >= kFishEvery) {
                m_fishMark = m_fishTime;
                violentAni(
                    int(uint32_t(pq::random().lrand48()) % uint32_t(std::max(m_fishCount, 1))));
            }
        } else {
            m_fishTime = m_fishMark = 0;
            m_fishState = FishSwimming;
        }
    } else if (m_fishState == FishSwimming) {
        // Entries of zero or more are fish still under way. The school is gone when none is left,
        // which lets the waiting event finish.
        if (std::none_of(m_activeFish.begin(), m_activeFish.end(), [](int s) { return s >= 0; }))
            m_fishState = FishGone;
    }

    if (defence == kShieldDefence) {
        // Touches are looked for only while the first bubble is visible, so nothing counts before
        // the bubbles are shown or after they are hidden.
        if (m_bubbleSprites[0] && m_bubbleSprites[0]->isVisible()) getHeroNearBubble(kBubbleReach);
        m_bubbleTime += dt;
        if (m_bubbleTime >= kParticleEvery) {
            m_bubbleTime = 0;
            for (int b = 0; b < kBubbles; ++b)
                if (!m_bubbleTouched[size_t(b)]) bgAni(b);
        }
        if (m_shieldTimer > 0) {
            m_shieldTimer -= dt;
            if (m_shieldTimer <= 0) {
                m_shieldTimer = -1;
                // The event may have ended long before the timer runs out, so it is closed only if
                // one is still running. The -1 keeps this from happening again.
                if (curEvent && !curEvent->isEnd()) endAndQueueNormal();
            }
        }
        // He cannot lose the shield in the turn that raised it; another turn has to start first.
        if (m_shieldState == ShieldRaised && m_ownTurn == 0) m_shieldState = ShieldBreakable;
        if (m_shieldState == ShieldBreakable) {
            // Each entry is 0 or 1, so the sum is the number of bubbles touched in this frame.
            const int touched = m_bubbleTouched[0] + m_bubbleTouched[1] + m_bubbleTouched[2];
            const int heroes = int(bosskit::livingHeroes(*this).size());
            if (shieldBreaks(heroes, touched)) SendMsgCHAOXI_ZHIDUN_END();
        }
        // Touches count in the frame they happen: standing on a bubble while the shield cannot
        // break yet leaves nothing behind.
        m_bubbleTouched = {0, 0, 0};
    }

    // The sparks of the melee stop by themselves when `ProcessStatusPre` moves the state on to
    // `StateMeleeDone`.
    if (m_bossState == StateMelee) {
        m_meleeTime += dt;
        if (m_meleeTime >= kParticleEvery) {
            m_meleeTime = 0;
            domineeringAni(0);
        }
    }
    WBossGuai::update(dt);
}
