// The twins' script: their straight shots, the revival of a fallen partner where it died, their
// part of the power cycle (gathering, powered up, powered down) and the shield body.
#include "battle/bosses/WBoss3.h"

#include "base/Log.h"
#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <cmath>

namespace {

constexpr const char* kEffectSet = "monsterEfficient";
constexpr const char* kGatherLine = "E_STORYTALK_3_6";
constexpr const char* kGatherLine2 = "E_STORYTALK_3_7";
constexpr int kGatherLineX = 1223, kGatherLineY = 580;
constexpr int kEffectZ = 1024;
constexpr float kFigureScale = 0.6f;

} // namespace

// Indexed by `twin`, so the row order is fixed: row 0 belongs to WBoss3_1 and row 1 to WBoss3_2,
// and `partnerTwin()` relies on there being just these two. GetPartner searches by the boss kinds
// 4 and 5, which therefore must differ.
const std::array<WBoss3Twin::Look, 2> WBoss3Twin::kTwins{{
    {WBoss3_1::scm_strWaniIwcoName, 4, "gameResources/battle/guaiicon/boss3_1.png", false, 70, 0,
     100, 270, 100, 120, "E_STORYTALK_3_11", 293, 580, true, true},
    {WBoss3_2::scm_strWaniIwcoName, 5, "gameResources/battle/guaiicon/boss3_2.png", true, 30, 0,
     120, 300, 200, 160, "E_STORYTALK_3_10", 1223, 580, false, false},
}};

// Static, because the survivor needs the place after its partner has left the field.
// ProcessStatusPre writes a twin's entry at the end of its fall; BuildGuais and reviveFromReserve
// read the partner's.
std::array<b2Vec2, 2> WBoss3Twin::sm_lastPos{b2Vec2(0, 0), b2Vec2(0, 0)};

// Any index other than 0 becomes twin 1, so `twin` is a valid row of kTwins and `1 - twin` is too.
// It is set in the initializer because look() already needs it in the body.
WBoss3Twin::WBoss3Twin(int which) : twin(which == 0 ? 0 : 1) {
    bossKind = look().bossKind;
    setScale(1);
    setRotation(0);
    anchored = true;
}

// Makes the concrete class first, since look() depends on its twin index, then fills in poses, hit
// rectangle, shells and effect sprite. `isBuilt` is set once all of these are in place.
eng::Ptr<WBossGuai> WBoss3Twin::BuildGuai(int which) {
    eng::Ptr<WBoss3Twin> boss = which == 0 ? eng::Ptr<WBoss3Twin>::adopt(new WBoss3_1())
                                           : eng::Ptr<WBoss3Twin>::adopt(new WBoss3_2());
    const Look& look = boss->look();
    buildGeneric(*boss, look.set, "");
    // The twins stand where the generic set has its second and third melee and ranged poses.
    const zrQoxEquipMap none;
    // The gathering and revival poses borrow the set's "defense" and "die1" frames. Both are
    // played once and ProcessStatusPre waits for their end, so replacing them also changes how
    // long these two stages last.
    boss->addAnimations(look.set, none,
                        {{AnimMelee2, "stand", 0.1f},
                         {AnimMelee3, "stand", 0.1f},
                         {AnimRanged2, "stand", 0.1f},
                         {AnimRanged3, "stand", 0.1f},
                         {AnimGather, "defense", 0.2f},
                         {AnimRevival, "die1", 0.2f}},
                        true);
    if (boss->displayFigure) boss->displayFigure->setScale(kFigureScale);
    boss->iconSprite = eng::Sprite::create(look.icon);
    boss->setRects({eng::Rect(look.rectX, look.rectY, look.rectW, look.rectH)});
    boss->flyAnim = setLook(look.set, "bullet");
    boss->bigFlyAnim = boss->flyAnim;
    boss->blastAnim = setLook("battleEfficients", "blasting");
    loadCrater(*boss, "weapon1b");

    boss->powerEffect = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(
        kEffectSet, "boss3Efficient1", boss->powerEffect.get(), EffectGathering, none, 0.1f);
    WAnimationManagerQox::addAnimationToCharater(
        kEffectSet, "boss3Efficient5", boss->powerEffect.get(), EffectPowered, none, 0.1f);
    boss->powerEffect->setVisible(false);
    boss->addChild(boss->powerEffect.get(), kEffectZ);

    boss->setAnimation(AnimStand);
    boss->playRepeat();
    boss->centreOffset = b2Vec2(0, 20);
    if (look.facesLeftWhenBuilt) boss->SetLeftRight(FaceLeft);
    boss->isBuilt = true;
    return boss;
}

eng::Ptr<WBossGuai> WBoss3Twin::CloneTwin(int which, const WBossGuai& model, int battleId) {
    eng::Ptr<WBossGuai> made = BuildGuai(which);
    static_cast<WBoss3Twin&>(*made).copyFrom(model, battleId);
    return made;
}

eng::Ptr<WChara> WBoss3Twin::Clone(int newBattleId) {
    return CloneTwin(twin, *this, newBattleId);
}

// Entries with battle id -1 are passed over. A partner that is dead but still listed is returned,
// so a caller who needs a living one must check `isDead`, as AiCtrl does.
WBoss3Twin* WBoss3Twin::GetPartner() const {
    const int kind = kTwins[size_t(partnerTwin())].bossKind;
    for (const eng::Ptr<WChara>& chara : WBattleGlobal::shared().guais)
        if (chara && chara->bossKind == kind && chara->battleId != -1)
            return dynamic_cast<WBoss3Twin*>(chara.get());
    return nullptr;
}

// ---- Turns and decisions --------------------------------------------------------------------

void WBoss3Twin::PropertyRoundClear() {
    // Only the twin whose turn it is gets its permission back; AiCtrl uses it up when it hands
    // over to the common decision.
    if (WBattleGlobal::shared().curActorId == battleId) mayActThisRound = true;
}

// Each poll takes one of two ways: with the partner missing or dead it asks for the revival,
// otherwise it hands over to the common decision. The request leaves `mayActThisRound` alone, so
// the twin can still act in the same turn once the partner has risen and `decisionMade` is
// cleared.
void WBoss3Twin::AiCtrl() {
    if (isDead || isLeft) return;
    const WBoss3Twin* partner = GetPartner();
    if (!partner || partner->isDead) {
        // One request a turn: every further poll would spend an id and raise another twin.
        if (!decisionMade) BuildGuais();
        return;
    }
    // An idle twin takes its turn once; while its revival request is still open it waits.
    if (!mayActThisRound || decisionMade || runStatus != EvNormal) return;
    WBossGuai::AiCtrl();
    mayActThisRound = false;
}

void WBoss3Twin::RangedAi() {
    if (!isActing || decisionMade) return;
    BossField* field = bossField();
    WBossHero* target = getRandHero();
    if (!field || !target) {
        decisionMade = true;
        return;
    }
    const bool right = target->pos.x > pos.x;
    const Look& look = this->look();
    const eng::Vec2 anchor = anchorPointInPoints();
    // The muzzle offset is mirrored by side and added to the anchor in the twin's own space, and
    // the transform turns it into a field position. For the second twin and a target on its left
    // the offset is (-200, +160).
    const eng::Vec2 s = nodeToParentTransform().apply(
        eng::Vec2(anchor.x + (right ? look.muzzleX : -look.muzzleX), anchor.y + look.muzzleY));
    const b2Vec2 start(s.x, s.y);
    const int facing = right ? FaceRight : FaceLeft;
    const b2Vec2 vector =
        bosskit::straightAim(start, target->pos, right ? kShotSpeed : -kShotSpeed);
    field->SendMsgShoot(start, vector, facing);
    sendShoot(start, vector, facing);
    decisionMade = true;
}

void WBoss3Twin::BuildGuais() {
    WBattleGlobal& record = WBattleGlobal::shared();
    const int newId = record.getGuaiBattleId();
    const b2Vec2 at = sm_lastPos[size_t(partnerTwin())];
    fieldreport::Summons summons{.roomId = record.roomId, .summonerId = battleId};
    summons.monsterIds = {newId};
    // Without a summon list the entry goes without its type; receivers skip it.
    if (!summonList.empty()) summons.kinds = {summonList.front()};
    // The revival sends its place as whole numbers; the receiving twin uses its own record.
    summons.places = {at};
    summons.wholePixels = true;
    if (layer) layer->report(summons);
    decisionMade = true;
}

// ---- Events ---------------------------------------------------------------------------------

void WBoss3Twin::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, newBattleId, code}));
}

void WBoss3Twin::SendMsgGettingPower(bool on) {
    // ProcessMessage reads this back as a uint8_t, so the type must match. A 0 and a missing
    // payload both end the gathering.
    SendEventToQueue(WBEvent::make(EvGatherPower, uint8_t(on ? 1 : 0)));
}

// The caller must have checked that the reserve holds the entry's type, since the model is used
// without a test. The entry supplies only the type and the new battle id; its point is not used.
void WBoss3Twin::reviveFromReserve(const SummonEntry& entry) {
    WBossGuai* model = reserveOfType(entry.typeCode);
    WBattleGlobal& record = WBattleGlobal::shared();
    eng::Ptr<WBossGuai> partner = CloneTwin(partnerTwin(), *model, entry.battleId);
    partner->layer = layer;
    const b2Vec2 at = sm_lastPos[size_t(partnerTwin())];
    partner->pos = partner->prevPos = at;
    partner->setPosition(at.x, at.y);
    partner->ctrlType = record.isAiController ? CtrlAi : CtrlRemote;
    record.guais.push_back(partner);
    if (layer && layer->fieldNode()) layer->fieldNode()->addChild(partner.get());
    BossField* field = bossField();
    if (field) field->pushName(partner.get());
    partner->SendEventToQueue(std::make_unique<WBEvent>(EvRevival, WBEvent::Main));
    partner->start();
    if (layer) layer->EndCurrentMsg();
    if (field) field->SendMsgZoomToTarget(entry.battleId);
}

// Returning true keeps the event here; false lets the common handling run too. Death and the power
// changes return false after adding their own part.
bool WBoss3Twin::ProcessMessage(int code) {
    switch (code) {
    case EvDeath:
        // Said as the twin falls and said again as it leaves (below): the line shows from the
        // fall until 4 s after the twin has gone, without a new bubble every frame between.
        storyTalk(look().deathLine, look().deathX, look().deathY, look().deathA, true, true);
        return false;
    case EvBuildGuai: {
        const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
        if (!entry || !reserveOfType(entry->typeCode)) return false;
        reviveFromReserve(*entry);
        // The request stays open until the revived partner hands the turn back.
        return true;
    }
    case EvGatherPower: {
        const uint8_t* on = curEvent->dataAs<uint8_t>();
        if (on && *on) {
            ShowSpecialEffect(EffectGathering);
            setAnimation(AnimGather);
            playOnce();
            return true;
        }
        StopSpecialEffect();
        endAndQueueNormal();
        return true;
    }
    case EvPowerUp:
        powerFactor_ = kPoweredFactor;
        ShowSpecialEffect(EffectPowered);
        SendMsgNormal();
        return false;
    case EvPowerDown:
        powerFactor_ = 1.0f;
        StopSpecialEffect();
        SendMsgNormal();
        return false;
    case EvRevival:
        setAnimation(AnimRevival);
        playOnce();
        return true;
    default: return false;
    }
}

// Drives the revival handshake between the twins: the summoner sits in EvBuildGuai, while the
// revived one plays EvRevival, goes back to normal, waits, and then releases the summoner.
bool WBoss3Twin::ProcessStatusPre() {
    if (powerEffect) powerEffect->setPosition(anchorPointInPoints());
    const bool running = curEvent && !curEvent->isEnd();
    switch (runStatus) {
    case EvNormal:
        if (!revivalDone) return false;
        // The frame times add up to kRevivalWait, 1 s: with steps of 0.25 s the sums 0.25, 0.5 and
        // 0.75 return early and the fourth step, at 1.0, goes on.
        revivalTimer += frameTime;
        if (revivalTimer < kRevivalWait) return false;
        if (curEvent) curEvent->End();
        if (WBoss3Twin* partner = GetPartner()) {
            if (layer) layer->EndCurrentMsg();
            if (BossField* field = bossField()) field->SendMsgZoomToTarget(partner->battleId);
            // Clearing the flag on the partner is what ends its wait: BuildGuais set it, and the
            // partner's EvBuildGuai step stays put until it is false.
            partner->decisionMade = false;
        }
        revivalTimer = 0;
        revivalDone = false;
        return false;
    case EvDeath:
        if (getAnimationStatus() == AnimDie1 && isCurrentAnimationDone() && parent()) {
            storyTalk(look().deathLine, look().deathX, look().deathY, look().deathA, true, true);
            // Recorded before leaveField, while the position is still that of the fall; the
            // revival puts the new twin here.
            sm_lastPos[size_t(twin)] = pos;
            leaveField();
        }
        return true;
    case EvBuildGuai:
        if (!running || decisionMade) return false;
        endAndQueueNormal();
        if (layer) layer->EndCurrentMsg();
        return true;
    case EvGatherPower:
        if (running && getAnimationStatus() == AnimGather && isCurrentAnimationDone()) {
            endAndQueueNormal();
            // Reached only when the pose has played to its end; an "off" message goes back to
            // normal without telling the field.
            if (BossField* field = bossField()) field->Boss3GetPowerEnd();
        }
        return true;
    case EvRevival:
        if (running && isCurrentAnimationDone()) {
            endAndQueueNormal();
            revivalDone = true;
        }
        return true;
    default: return false;
    }
}

void WBoss3Twin::ShowSpecialEffect(int effect) {
    if (effect != EffectPowered && effect != EffectGathering) return StopSpecialEffect();
    if (powerEffect) {
        powerEffect->setAnimation(effect);
        powerEffect->playRepeat();
        powerEffect->setVisible(true);
    }
    if (effect == EffectGathering && look().speaksWhenGathering) {
        storyTalk(kGatherLine, kGatherLineX, kGatherLineY, false, true, true);
        storyTalk2(kGatherLine2, 0, 0, true, true, false);
    }
}

void WBoss3Twin::StopSpecialEffect() {
    if (!powerEffect) return;
    powerEffect->stopPlay();
    powerEffect->setVisible(false);
}

// ---- The shield -----------------------------------------------------------------------------

eng::Ptr<WBossGuai> WBoss3_Shield::BuildGuai() {
    eng::Ptr<WBoss3_Shield> shield = eng::Ptr<WBoss3_Shield>::adopt(new WBoss3_Shield());
    shield->setName = kEffectSet;
    WAnimationManagerQox::addAnimationToCharater(kEffectSet, "boss3Efficient3", shield.get(),
                                                 AnimStand, zrQoxEquipMap(), 0.2f);
    shield->setAnimation(AnimStand);
    shield->playRepeat();
    shield->setRects({eng::Rect(0, 0, 120, 120)});
    shield->anchored = true;
    shield->isBuilt = true;
    return shield;
}

void WBoss3_Shield::AiCtrl() {
    // It never acts: its turn passes at once (once a turn).
    if (decisionMade) return;
    // Set before the round is passed on, so that a further poll in the same turn cannot pass it
    // twice.
    decisionMade = true;
    if (curEvent) curEvent->End();
    if (layer) {
        layer->SendMsgNextRound();
        layer->EndCurrentMsg();
    }
}

// Any hurt event breaks the shield, however small the damage: it is hidden, its hit points go to
// 0, and the field is told to shield the heroes. Returning true keeps the common hurt handling
// from running on it.
bool WBoss3_Shield::ProcessMessage(int code) {
    if (code != EvHurt) return false;
    setVisible(false);
    hp = 0;
    isDead = true;
    endAndQueueNormal();
    if (BossField* field = bossField()) field->SendMsgPlayerGetShield();
    return true;
}
