// The second boss's script: the first form's aimed shot, its sweep of the far side, its summons
// into the middle, the form change with the take-over of the waiting form, and the second
// form's drops onto a hero.
#include "battle/bosses/WBoss2.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBullet.h"
#include "battle/sim/shells/WBossBulletKinds.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSet = "boss2-1";
constexpr const char* kWeapon = "weapon21a";
constexpr const char* kSecondSet = "boss2-2";
constexpr const char* kSecondWeapon = "weapon17c";
constexpr const char* kDeathLine = "E_STORYTALK_2_5";
constexpr int kDeathLineX = 1220, kDeathLineY = 864;
constexpr const char* kChangeLine = "E_STORYTALK_2_2";
constexpr const char* kMorphIn = "morph1";
constexpr const char* kMorphOut = "morph2";
// The id of the second morph animation on the morph sprite. It must differ from 0, the id under
// which the first one is played.
constexpr int kMorphOutId = 1;
constexpr int kBossMapMode = 2;
constexpr int kSummonEvery = 2;
/// The first form summons while fewer melee monsters than this live.
constexpr int kMaxMelee = 12, kMiddleAtOnce = 3;
/// The second form's own summons.
constexpr int kSecondMaxMelee = 8, kSecondMaxRanged = 4, kSecondAtOnce = 2;
/// A polled frame sweeps a hero beyond the line with this chance in 100.
constexpr int kSweepChance = 90;
constexpr float kMuzzleX = 50, kMuzzleY = 200;
// Upper limit for both the aimed shot and the thrown summon; a target that needs more power is
// given up.
constexpr float kMaxPower = 40;
// Serves twice: as the power the throw's calculation starts from and as the power used when it
// finds no answer.
constexpr float kSummonPower = 3;
/// Summons into the middle land between these x and at this height.
constexpr int kMiddleX = 700, kMiddleSpread = 200;
constexpr float kMiddleY = 500;
constexpr float kDropRise = 20;
// The sweep's blast stands at this fixed point of the map, wherever the boss is.
constexpr float kSweepX = 1500, kSweepY = 0;
/// The second form's straight summon shell.
constexpr float kSecondRise = 200, kSecondSpeed = 2, kSecondDropRise = 100;
constexpr int kSecondMeleeSpread = 50, kSecondRangedSpread = 400;

/// The animations the change takes over from the waiting form.
constexpr int kTakenAnims[] = {
    WBossGuai::AnimStand,  WBossGuai::AnimMove,    WBossGuai::AnimMelee1,  WBossGuai::AnimMelee2,
    WBossGuai::AnimMelee3, WBossGuai::AnimRanged1, WBossGuai::AnimRanged2, WBossGuai::AnimRanged3,
    WBossGuai::AnimDie1,   WBossGuai::AnimDie2,    WBossGuai::AnimAngry,   WBossGuai::AnimInjured};

// Used by the deciding code only. The event handlers don't draw; they work from the points,
// vectors and codes that the events carry.
int32_t roll() {
    return pq::random().lrand48();
}

bool meleeOfType(const WBossGuai& g, int a, int b) {
    return g.aiMode == WBossGuai::AiMelee && (g.typeCode == a || g.typeCode == b);
}

/// Death line, ice and the kept list of monsters hit: what both forms share with the first boss.
void bossBody(WBossGuai& boss) {
    boss.setScale(1);
    boss.setRotation(0);
    boss.anchored = true;
    boss.iceScale = 2;
    boss.clearsShotListOnDeath = false;
}

} // namespace

// ---- The first form -------------------------------------------------------------------------

WBoss2_1::WBoss2_1() {
    bossBody(*this);
    bossKind = 2;
    // The facing also decides on which side muzzle() lies, so shots leave to the left from the
    // start.
    SetLeftRight(FaceLeft);
}

eng::Ptr<WBossGuai> WBoss2_1::BuildGuai() {
    eng::Ptr<WBoss2_1> boss = eng::Ptr<WBoss2_1>::adopt(new WBoss2_1());
    // The generic build makes the weapon's flight looks, its blast and its crater.
    buildGeneric(*boss, kSet, kWeapon);
    boss->iconSprite = eng::Sprite::create("gameResources/battle/guaiicon/boss2_1.png");
    // The aura is decoration: if its animation can't be had, the boss is built without it.
    if (eng::Ptr<zrQoxSprite> aura =
            WAnimationManagerQox::GetSampleAnimation("battleEffect", "efficient1", 0.1f)) {
        aura->setPosition(boss->anchorPointInPoints());
        aura->setAnimation(0);
        aura->playRepeat();
        boss->addChild(aura.get(), 1);
    }
    boss->setAnimation(AnimStand);
    // Read after the standing animation is set, because the body box is cut from it. A size of 200
    // by 180 gives a box starting at x 5, 195 wide and 170 high.
    const eng::Size size = boss->contentSize();
    boss->setRects({eng::Rect(5, 0, size.width - 5, size.height - 10)});
    boss->centreOffset = b2Vec2(0, 20);
    boss->isBuilt = true;
    return boss;
}

bool WBoss2_1::summonsAllowed() const {
    // Exactly at the share still counts as allowed. Below it the first form calls no more
    // monsters.
    return double(hp) >= double(maxHp) * kChangeShare;
}

int WBoss2_1::middleSummons(int meleeAlive) {
    // With 10 alive this gives 2, with 5 alive the full 3, with 12 or more 0.
    return meleeAlive >= kMaxMelee ? 0 : std::min(kMaxMelee - meleeAlive, kMiddleAtOnce);
}

void WBoss2_1::onTurnStart() {
    BossField* field = bossField();
    if (WBattleGlobal::shared().battleMode == kBossMapMode) {
        // After a summon the counter stands at 2, so the next one is due two turns later. While 12
        // or more live it keeps falling, and the first turn with room summons at once.
        --summonCountdown;
        if (summonCountdown <= 0 && field && field->getMeleeGuaiCount() < kMaxMelee) {
            summonCountdown = kSummonEvery;
            summonFlag = true;
        }
    }
    // Done in every battle mode, so the boss can attack where it may not summon.
    decisionMade = false;
    SendMsgNormal();
}

void WBoss2_1::AiCtrl() {
    if (isDead || isLeft) return;
    // The flag is cleared only when the summon is carried out. If the health is too low it stays
    // set, and the poll goes on to the attack.
    if (summonFlag && !formChanged && summonsAllowed()) {
        BuildGuais();
        summonFlag = false;
        // `decisionMade` is still false here, so the attack of this turn follows at a later poll.
        return;
    }
    if (decisionMade) return;
    BossField* field = bossField();
    if (!field) return;
    // Unlike the first boss's chance this is drawn once a turn: when it fails, or no hero stands
    // beyond the line, the code falls through to the other attack and the decision is made.
    if (roll() % 100 < kSweepChance) {
        for (WBossHero* hero : bosskit::livingHeroes(*this)) {
            // A hero exactly on the line is not beyond it. One hero past it is enough, since the
            // sweep has no target of its own.
            if (hero->pos.x <= kSweepLine) continue;
            // The sweep travels as a shot with its own facing; every client plays it.
            field->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, 0), kSweepFacing);
            sendShoot(b2Vec2(0, 0), b2Vec2(0, 0), kSweepFacing);
            decisionMade = true;
            return;
        }
    }
    if (formChanged)
        shootPlayerAndBuildGuai();
    else
        shootPlayer();
    // Set even when the attack found no target or gave up for lack of power, so a hero out of
    // reach costs the boss its turn rather than a new try at every poll.
    decisionMade = true;
}

b2Vec2 WBoss2_1::muzzle() const {
    // The x offset follows the facing: at (1000, 300) facing left the shot starts at (950, 500),
    // facing right at (1050, 500).
    return b2Vec2(pos.x + (leftRight == FaceRight ? kMuzzleX : -kMuzzleX), pos.y + kMuzzleY);
}

void WBoss2_1::shootPlayer() {
    BossField* field = bossField();
    WBossHero* target = getRandHero();
    if (!field || !target) return;
    const b2Vec2 start = muzzle();
    // The first try is at 45 degrees up and to the left, as a vector of length 1, so that power
    // alone sets the speed.
    b2Vec2 direction(-1, 1);
    direction.Normalize();
    // Only a starting value of 1, 2 or 3 times the scale; the calculation below gets it to work on
    // and the result is read from the same variable.
    float power = float(roll() % 3 + 1) * scale();
    if (!field->getStartSpeedPowerWithSpeedNormal(direction, start, target->pos, power)) {
        // The second direction is worked out in a copy, so that a failed calculation leaves the 45
        // degree direction intact.
        b2Vec2 blended = direction;
        if (field->getStartSpeedNormal(start, target->pos, blended)) direction = blended;
        field->getStartSpeedPowerWithSpeedNormal(direction, start, target->pos, power);
    }
    // Too strong (or no answer at all): no shot this turn.
    if (!std::isfinite(power) || !std::isfinite(direction.x) || !std::isfinite(direction.y) ||
        power > kMaxPower)
        return;
    // Direction times power: a power of 20 at 45 degrees gives about (-14.1, 14.1).
    const b2Vec2 vector(direction.x * power, direction.y * power);
    field->SendMsgShoot(start, vector, leftRight);
    sendShoot(start, vector, leftRight);
}

void WBoss2_1::BuildGuais() {
    BossField* field = bossField();
    if (!isSummoner || WBattleGlobal::shared().reserveGuais.empty() || !field) return;
    const std::vector<WBossGuai*> templates =
        bosskit::reserveTemplates([](const WBossGuai& g) { return meleeOfType(g, 4, 9); });
    // drawTemplate returns null for an empty list, and the loop below uses its result unchecked,
    // so this return has to stay in front of it.
    if (templates.empty()) return;
    std::vector<SummonEntry> entries;
    for (int k = middleSummons(field->getMeleeGuaiCount()); k > 0; --k) {
        WBossGuai* model = bosskit::drawTemplate(templates);
        // Gives x from 700 to 899: a draw of 250 leaves 50 and lands at 750. The height is the
        // same for all.
        const float x = float(kMiddleX + roll() % kMiddleSpread);
        entries.push_back(
            {b2Vec2(x, kMiddleY), WBattleGlobal::shared().getGuaiBattleId(), model->typeCode});
    }
    sendSummons(entries);
}

void WBoss2_1::shootPlayerAndBuildGuai() {
    // The dropped monster is the shot: its shell is thrown at the hero and hurts where it lands.
    BossField* field = bossField();
    if (WBattleGlobal::shared().reserveGuais.empty() || !field) return;
    // Uses the first form's limit of 12. When it is reached nothing is thrown, and AiCtrl still
    // counts the turn as decided.
    if (field->getMeleeGuaiCount() >= kMaxMelee) return;
    const std::vector<WBossGuai*> templates =
        bosskit::reserveTemplates([](const WBossGuai& g) { return meleeOfType(g, 5, 10); });
    // An empty list gives null, so the one test below covers the case that no template of these
    // types is left.
    WBossGuai* model = bosskit::drawTemplate(templates);
    if (!model) return;
    WBossHero* target = getRandHero();
    if (!target) return;
    // The point is fixed now, 20 above the hero. The throw is worked out later from this point, so
    // a hero who moves in the meantime is not followed.
    sendSummons({{b2Vec2(target->pos.x, target->pos.y + kDropRise),
                  WBattleGlobal::shared().getGuaiBattleId(), model->typeCode}});
}

void WBoss2_1::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    // The entry travels as the event's data, and ProcessMessage reads back the same struct; the
    // two types have to match.
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, newBattleId, code}));
}

// ---- Events -----------------------------------------------------------------------------------

bool WBoss2_1::ProcessMessage(int code) {
    switch (code) {
    case EvDeath: storyTalk(kDeathLine, kDeathLineX, kDeathLineY, false, true, true); return false;
    case EvShoot: {
        // Only a shot with the sweep's facing, in either of its two values, becomes a sweep. The
        // aimed shot carries the real facing, returns false and is not ended here.
        const ShotPayload* shot = curEvent->dataAs<ShotPayload>();
        if (!shot || (shot->facing != kSweepFacing && shot->facing != kSweepFacingByte))
            return false;
        curEvent->End();
        // Queues EvSweep, so the sweep is played as an event of its own after the shoot event has
        // ended.
        SendMsgGreatHurt();
        return true;
    }
    case EvSweep:
        sweep();
        endAndQueueNormal();
        return true;
    case EvBuildGuai: {
        const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
        // Copied into the member because the throw happens frames later, in st_buildGuai, which
        // works from this copy.
        summonPayload = entry ? *entry : SummonEntry{};
        // Starts the first half of the throw. The event stays open on purpose: st_buildGuai waits
        // for this animation and ends the event when the shell leaves.
        setAnimation(AnimRanged1);
        playOnce();
        return true;
    }
    case EvTransform: {
        morphSprite = WAnimationManagerQox::GetSampleAnimation(kSet, kMorphIn, 0.1f);
        if (morphSprite) {
            // Both morphs live on one sprite: the first is already there under 0, the second is
            // added under its own id so that st_transform can switch to it.
            WAnimationManagerQox::addAnimationToCharater(kSet, kMorphOut, morphSprite.get(),
                                                         kMorphOutId, zrQoxEquipMap(), 0.1f);
            morphSprite->setPosition(anchorPointInPoints());
            morphSprite->setAnimation(0);
            morphSprite->playOnce();
            addChild(morphSprite.get(), 1);
        }
        // Stage and wait are reset before the status is polled, so st_transform begins with the
        // first morph.
        morphStage = MorphIn;
        morphWait = 0;
        return true;
    }
    default: return false;
    }
}

bool WBoss2_1::ProcessStatusPre() {
    // The guard matters for st_buildGuai, which uses the current event without checking it.
    if (!curEvent) return false;
    switch (runStatus) {
    case EvBuildGuai: st_buildGuai(); return true;
    case EvTransform: st_transform(); return true;
    default: return false;
    }
}

void WBoss2_1::st_buildGuai() {
    if (!isCurrentAnimationDone()) return;
    // The animation shown is the state of the throw: AnimRanged1 means that the shell is still to
    // leave, AnimRanged3 that it has gone and only the follow-through is left.
    const int shown = getAnimationStatus();
    if (shown == AnimRanged3) {
        // The throw after the shell has played: back to standing.
        endAndQueueNormal();
        return;
    }
    // Any other animation, or an event already ended, throws nothing, so one event can't send two
    // shells.
    if (shown != AnimRanged1 || curEvent->isEnd()) return;
    WBossGuai* model = reserveOfType(summonPayload.typeCode);
    BossField* field = bossField();
    const b2Vec2 start = muzzle();
    b2Vec2 direction(-1, 1);
    direction.Normalize();
    // Without a field, or when the calculation fails, the power is 3 and the shell still flies, at
    // 45 degrees. Only a missing template or a power that is too high or not finite cancels the
    // throw.
    float power = kSummonPower;
    if (field &&
        !field->getStartSpeedPowerWithSpeedNormal(direction, start, summonPayload.point, power))
        power = kSummonPower;
    if (!model || !std::isfinite(power) || power > kMaxPower) {
        // Nothing to drop, or out of reach: the event must still end.
        pq::logWarn("guai", "boss 2 summon of type ", summonPayload.typeCode, " not thrown");
        endAndQueueNormal();
        return;
    }
    eng::Ptr<WBossBullet> shell = WBossBullet::buildBullet(
        start, b2Vec2(direction.x * power, direction.y * power), layer, this, int(attack),
        int(blastRadius), specialShell, false, false, model, summonPayload.battleId, nullptr);
    if (shell && layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get(), 1);
    // Switching the animation is what moves this method on: the next time an animation is finished
    // it takes the AnimRanged3 branch and returns to normal.
    setAnimation(AnimRanged3);
    playOnce();
    curEvent->End();
}

void WBoss2_1::st_transform() {
    // The stages run MorphIn, MorphTaken, MorphOut, one step a call at most. The looks are
    // exchanged between the two morph animations, and the event stays open until the last one has
    // played.
    switch (morphStage) {
    case MorphIn:
        // A missing morph sprite counts as finished, so the change goes through without its effect
        // instead of hanging.
        if (morphSprite && !morphSprite->isCurrentAnimationDone()) return;
        storyTalk(kChangeLine, 0, 0, true, true, false);
        transForm();
        morphStage = MorphTaken;
        morphWait = 1;
        return;
    case MorphTaken:
        // One frame passes between the take-over and the second morph.
        if (morphWait > 0) morphWait = int(float(morphWait) - frameTime);
        if (morphWait > 0) return;
        morphStage = MorphOut;
        if (morphSprite) {
            morphSprite->setAnimation(kMorphOutId);
            morphSprite->playOnce();
        }
        return;
    case MorphOut:
        if (morphSprite && !morphSprite->isCurrentAnimationDone()) return;
        // Set only now, at the very end. From here on AiCtrl picks the drops onto a hero instead
        // of the aimed shot and stops the summons into the middle.
        formChanged = true;
        // Taken off the body before the pointer is dropped, since the body holds the sprite as a
        // child too.
        if (morphSprite) morphSprite->removeFromParent();
        morphSprite.reset();
        morphStage = MorphIn;
        endAndQueueNormal();
        return;
    default: return;
    }
}

void WBoss2_1::sweep() {
    eng::Ptr<WBossBulletGreatExplodeBoss2> blast = WBossBulletGreatExplodeBoss2::buildBullet(
        b2Vec2(kSweepX, kSweepY), layer, this, kSweepDamage, 0, 0);
    if (blast && layer && layer->fieldNode()) layer->fieldNode()->addChild(blast.get(), 1);
}

// ---- The form change ------------------------------------------------------------------------

int WBoss2_1::waitingFormTypeCode() {
    for (const eng::Ptr<WChara>& entry : WBattleGlobal::shared().guais) {
        auto* guai = dynamic_cast<WBossGuai*>(entry.get());
        if (guai && guai->battleId == -1 && guai->bossKind != -1) return guai->typeCode;
    }
    // Means that no waiting form is in the list; callers have to test for it before they use the
    // result as a type code.
    return -1;
}

void WBoss2_1::transForm() {
    WBossGuai* form = nullptr;
    for (const eng::Ptr<WChara>& entry : WBattleGlobal::shared().guais) {
        auto* guai = dynamic_cast<WBossGuai*>(entry.get());
        // The waiting form sits in the normal monster list and is told apart by battle id -1
        // together with a boss kind. Ordinary monsters have kind -1, and the boss itself is
        // excluded.
        if (guai && guai != this && guai->battleId == -1 && guai->bossKind != -1) {
            form = guai;
            break;
        }
    }
    if (!form) {
        pq::logWarn("guai", "boss 2 has no waiting form; it keeps its looks");
        // This skips only the take-over. The caller goes on with the second morph and still sets
        // `formChanged`, so the boss fights as the second form with its old looks and values.
        return;
    }
    for (int id : kTakenAnims) {
        eng::Ptr<zrQoxAnimation> taken(form->getAnimation(id));
        // An animation that the waiting form lacks is passed over, and the boss keeps its own
        // under that id.
        if (!taken) continue;
        deleteAnimationFromDict(id);
        addAnimationToDict(id, taken.get());
    }
    flyAnim = form->flyAnim;
    bigFlyAnim = form->bigFlyAnim;
    blastAnim = form->blastAnim;
    // Restarted after the exchange, because the animation on show may be one of those just
    // replaced.
    setAnimation(AnimStand);
    playRepeat();
    // The energy and the fighting values come from the waiting form, but hp and maxHp are not
    // among them: the damage dealt to the first form still counts. The battle id stays too, so
    // events keep finding this body.
    energy = form->energy;
    maxEnergy = form->maxEnergy;
    attack = form->attack;
    defence = form->defence;
    blastRadius = form->blastRadius;
    name = form->name;
    partMap = form->partMap;
    pairValueA = form->pairValueA;
    pairValueB = form->pairValueB;
    pairValueD = form->pairValueD;
    attackStyle = form->attackStyle;
}

// ---- The waiting second form ----------------------------------------------------------------

WBoss2_2::WBoss2_2() {
    bossBody(*this);
    bossKind = 3;
}

eng::Ptr<WBossGuai> WBoss2_2::BuildGuai() {
    eng::Ptr<WBoss2_2> boss = eng::Ptr<WBoss2_2>::adopt(new WBoss2_2());
    buildGeneric(*boss, kSecondSet, "");
    boss->partMap = kSecondWeapon;
    WAnimationManagerQox::addAnimationToCharater(kSecondSet, "defense", boss.get(), AnimDefense,
                                                 zrQoxEquipMap(), 0.2f);
    boss->iconSprite = eng::Sprite::create("gameResources/battle/guaiicon/boss2_2.png");
    boss->flyAnim = setLook(kSecondSet, "bullet");
    // Both flight looks are the same animation, so a change made to one shows in the other.
    boss->bigFlyAnim = boss->flyAnim;
    boss->blastAnim = shellLook(kSecondWeapon, "blasting");
    loadCrater(*boss, "weapon17b");
    // This form is measured walking.
    boss->setAnimation(AnimMove);
    // Has to stand between the two setAnimation calls, or the body would be measured in the wrong
    // pose.
    boss->measureBody(b2Vec2(0, 20), 10);
    boss->setAnimation(AnimStand);
    boss->isBuilt = true;
    return boss;
}

void WBoss2_2::AiCtrl() {
    // Without the flag this form does nothing at a poll; it has no attack of its own here. The
    // flag is lowered after one summon.
    if (!summonFlag) return;
    BuildGuais();
    summonFlag = false;
}

void WBoss2_2::BuildGuais() {
    BossField* field = bossField();
    WBattleGlobal& record = WBattleGlobal::shared();
    if (!isSummoner || record.reserveGuais.empty() || !field) return;
    const int melee = field->getMeleeGuaiCount(), ranged = field->getRangedGuaiCount();
    // The smaller of the free places and 2: with 7 melee monsters alive one more comes, with 8
    // none.
    const int meleeCount =
        melee < kSecondMaxMelee ? std::min(kSecondMaxMelee - melee, kSecondAtOnce) : 0;
    const int rangedCount =
        ranged < kSecondMaxRanged ? std::min(kSecondMaxRanged - ranged, kSecondAtOnce) : 0;
    const auto meleeTemplates =
        bosskit::reserveTemplates([](const WBossGuai& g) { return g.aiMode == AiMelee; });
    // Everything that is not melee counts as ranged here, so each template falls into exactly one
    // of the two lists.
    const auto rangedTemplates =
        bosskit::reserveTemplates([](const WBossGuai& g) { return g.aiMode != AiMelee; });
    std::vector<SummonEntry> entries;
    auto add = [&](const std::vector<WBossGuai*>& templates, int count, int spread) {
        // The test for an empty list belongs in the condition: drawTemplate would return null, and
        // the model is used unchecked.
        for (int k = 0; k < count && !templates.empty(); ++k) {
            WBossGuai* model = bosskit::drawTemplate(templates);
            // Runs from 0 up to the spread less 1, so summons land at the boss's x or to its
            // right: with x 1000, melee at 1000 to 1049 and ranged at 1000 to 1399.
            const float dx = float(roll() % spread);
            entries.push_back({b2Vec2(pos.x + dx, pos.y + kSecondDropRise),
                               record.getGuaiBattleId(), model->typeCode});
        }
    };
    add(meleeTemplates, meleeCount, kSecondMeleeSpread);
    add(rangedTemplates, rangedCount, kSecondRangedSpread);
    sendSummons(entries);
}

void WBoss2_2::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, newBattleId, code}));
}

bool WBoss2_2::ProcessMessage(int code) {
    switch (code) {
    case EvDeath: storyTalk(kDeathLine, kDeathLineX, kDeathLineY, false, true, true); return false;
    case EvBuildGuai: {
        const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
        WBossGuai* model = entry ? reserveOfType(entry->typeCode) : nullptr;
        if (!model) return false;
        const b2Vec2 start(pos.x, pos.y + kSecondRise);
        b2Vec2 vector = entry->point - start;
        // A vector without length has no direction, so the shell is sent straight down.
        if (vector.Normalize() == 0) vector = b2Vec2(0, -1);
        // A point 75 to the side and 100 below the start gives (0.6, -0.8) and a vector of (1.2,
        // -1.6), half the first boss's speed.
        vector *= kSecondSpeed;
        eng::Ptr<WBossBullet> shell =
            WBossBullet::buildBullet(start, vector, layer, this, int(attack), int(blastRadius),
                                     specialShell, true, false, model, entry->battleId, nullptr);
        if (shell && layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get(), 1);
        // No throw animation is waited for, unlike in the first form: the shell is out and the
        // event ends in the same call.
        endAndQueueNormal();
        return true;
    }
    default: return false;
    }
}
