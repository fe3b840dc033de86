// The monster body: creation, the event producers, the event intake with its hooks and the
// common event table with its status steps (standing, hurt, frozen, dying, reborn, win,
// melee). Walking, falling, shooting and flying are in WBossGuaiMotion.cpp; the decisions and
// their messages in WBossGuaiAi.cpp.
#include "battle/bosses/WBossGuai.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "core/ResourceName.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {

// Builds a monster body from a named animation set, then drives it through an event queue. The
// SendMsg producers only queue events; each frame `update` first takes events in through
// `startEvent`, where a subclass hook may claim the code before the common table plays it, and
// then runs the status step picked by `runStatus`. Start functions set the animation and flags,
// while the status steps wait for the animation to finish, end the event and queue the normal one,
// which brings the body back to standing. Dying breaks this circle: `isDead` makes the intake drop
// everything but a reborn event.
constexpr int kSoundDeath = 18;
constexpr const char* kIceSet = "battleEffect";
constexpr const char* kIceAnimation = "frozen3";
constexpr int kIceAnim = 1;
constexpr float kIceDelay = 0.5f;
constexpr float kBlinkSeconds = 1.0f;
constexpr unsigned kBlinks = 6;
constexpr unsigned kWinTimes = 3;

/// The HUD icons of the monster sets that have one.
const char* iconFor(const std::string& setName) {
    // A set without an entry, such as monster4, gives null, and the build then leaves the icon
    // sprite unset.
    if (setName == "monster1") return "gameResources/battle/guaiicon/monster1.png";
    if (setName == "monster2") return "gameResources/battle/guaiicon/monster2.png";
    if (setName == "monster3") return "gameResources/battle/guaiicon/monster3.png";
    if (setName == "monster5") return "gameResources/battle/guaiicon/monster5.png";
    return nullptr;
}

/// The last `from` of a text replaced by `to`.
std::string replaceLast(std::string text, char from, char to) {
    // The search runs from the end because the word weapon holds an 'a' itself: weapon1a becomes
    // weapon1c, not wecpon1a. A text without the letter comes back unchanged.
    const size_t at = text.rfind(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

} // namespace

// May return null when the pool yields no animation; the builder stores the result as it is, so a
// look of the body can be null.
eng::Ptr<zrQoxAnimation> WBossGuai::shellLook(const std::string& weapon, const char* name) {
    auto animation = zrQoxAnimationPool::sharedAnimationPool().animation(
        "battleEfficients", name, zrQoxEquipMap{{"weapon", weapon}}, true);
    if (animation) animation->setDelay(0.1f);
    return animation;
}

eng::Ptr<zrQoxAnimation> WBossGuai::setLook(const std::string& set, const char* name) {
    auto animation = zrQoxAnimationPool::sharedAnimationPool().animation(set, name, {}, true);
    if (animation) animation->setDelay(0.1f);
    return animation;
}

void WBossGuai::addAnimations(const std::string& set, const zrQoxEquipMap& parts,
                              std::initializer_list<AnimRow> rows, bool replace) {
    for (const AnimRow& row : rows) {
        if (replace) deleteAnimationFromDict(row.id);
        WAnimationManagerQox::addAnimationToCharater(set, row.name, this, row.id, parts, row.delay);
    }
}

// Reads the content size at the moment of the call, so the animation to be measured must be set
// first. A width of 100 gives a `halfRadius` of 50 and a `hitRadius` of 17.5.
void WBossGuai::measureBody(b2Vec2 centre, float bodyRadius) {
    centreOffset = centre;
    radius = bodyRadius;
    const float width = contentSize().width;
    halfRadius = width * 0.5f;
    hitRadius = width * 0.5f * 0.5f * 0.7f;
}

WBossGuai::WBossGuai() {
    setTag(kTag);
    setScale(kScale);
    charaType = Monster;
    resetShot();
    attack = 200;
    // Uses the maximum that the base class starts with; `copyFrom` later replaces both the maximum
    // and the current energy of a clone.
    energy = float(maxEnergy);
}

WBossGuai::~WBossGuai() = default;

BossField* WBossGuai::bossField() const {
    return layer ? layer->bossField() : nullptr;
}

// ---- Creation --------------------------------------------------------------------------------

eng::Ptr<WBossGuai> WBossGuai::BuildGuai(const std::string& setName, const std::string& partMap) {
    eng::Ptr<WBossGuai> guai = eng::Ptr<WBossGuai>::adopt(new WBossGuai());
    buildGeneric(*guai, setName, partMap);
    // Set only after the whole build, because `update` does nothing while the flag is down.
    guai->isBuilt = true;
    return guai;
}

// The order matters here: animations must be added before they are set, and the body is measured
// twice, each time with a different animation showing.
void WBossGuai::buildGeneric(WBossGuai& guai, const std::string& setName,
                             const std::string& partMap) {
    guai.setName = setName;
    guai.partMap = partMap;
    const zrQoxEquipMap none;
    auto add = [&](int id, const char* name, float delay) {
        WAnimationManagerQox::addAnimationToCharater(setName, name, &guai, id, none, delay);
    };
    add(AnimStand, "stand", 0.2f);
    guai.displayFigure = WShopCharacter::shopCharaForGuai(setName, none);
    if (const char* icon = iconFor(setName)) guai.iconSprite = eng::Sprite::create(icon);

    add(AnimMove, "move", 0.2f);
    add(AnimMelee1, "melee_attack1", 0.1f);
    add(AnimMelee2, "melee_attack2", 0.1f);
    add(AnimMelee3, "melee_attack3", 0.1f);
    // Shown only to be measured: the melee reach comes from the size of the first melee animation.
    // A content width of 200 gives a `meleeWidth` of 140, while the height is taken whole.
    guai.setAnimation(AnimMelee1);
    guai.meleeWidth = int(guai.contentSize().width * 0.7f);
    guai.meleeHeight = int(guai.contentSize().height);

    add(AnimRanged1, "ranged_attack1", 0.1f);
    add(AnimRanged2, "ranged_attack2", 0.1f);
    add(AnimRanged3, "ranged_attack3", 0.1f);
    add(AnimDie1, "die1", 0.1f);
    add(AnimDie2, "die2", 0.2f);
    add(AnimAngry, "angry", 0.2f);
    add(AnimInjured, "injured", 0.2f);

    // The weapon name comes from the server and becomes part of a file name.
    const bool weaponOk = pq::isContainedName(partMap) && partMap.find('\0') == std::string::npos;
    // A refused name does not stop the build; the monster is finished without shell looks or
    // crater. An empty name gives the same result without a log line.
    if (!partMap.empty() && !weaponOk)
        pq::logWarn("guai", "monster set ", setName, ": weapon name refused");
    if (weaponOk && partMap.find("weapon") != std::string::npos) {
        std::string weapon = partMap;
        guai.flyAnim = shellLook(weapon, "fly1");
        guai.bigFlyAnim = shellLook(weapon, "fly2");
        // The three looks of a weapon differ in one letter. For weapon1a the two flying looks use
        // weapon1a, the blast uses weapon1c and the crater picture weapon1b, which is made from
        // the 'c' name.
        weapon = replaceLast(weapon, 'a', 'c');
        guai.blastAnim = shellLook(weapon, "blasting");
        loadCrater(guai, replaceLast(weapon, 'c', 'b'));
    }
    // Back to standing before measuring, so that the hit circle fits the standing figure and not
    // the wider or narrower melee one.
    guai.setAnimation(AnimStand);
    guai.measureBody(b2Vec2(0, 30), 10);
}

void WBossGuai::loadCrater(WBossGuai& guai, const std::string& weaponB) {
    const std::string folder = "gameResources/battle/explode/";
    // The burn picture and the mask belong together: if either is missing after this call, both
    // are asked for again from the plain weapon1b picture.
    getCircleImg(folder + weaponB + ".png", guai.burnImage, guai.craterMask);
    if (!guai.burnImage || !guai.craterMask)
        getCircleImg(folder + "weapon1b.png", guai.burnImage, guai.craterMask);
}

eng::Ptr<WBossGuai> WBossGuai::Clone(const WBossGuai* model, int battleId) {
    if (!model) return {};
    // Animations and looks are built anew from the set name and weapon name; `copyFrom` then
    // brings over only values, so the clone shares no sprite with its model through this code.
    eng::Ptr<WBossGuai> guai = guai::make(model->setName, model->partMap);
    if (!guai) {
        pq::logWarn("guai", "monster set ", model->setName, " cannot be cloned");
        return {};
    }
    guai->copyFrom(*model, battleId);
    return guai;
}

eng::Ptr<WChara> WBossGuai::Clone(int newBattleId) {
    return Clone(this, newBattleId);
}

// Copies the current `hp` and `energy`, not the maximums, so a wounded model gives an equally
// wounded copy. The camp is always 1, whatever the model's is. Facing, death and freeze state are
// not copied and stay as the build left them.
void WBossGuai::copyFrom(const WBossGuai& model, int newBattleId) {
    charaType = model.charaType;
    battleId = newBattleId;
    typeCode = model.typeCode;
    pos = prevPos = model.pos;
    setPosition(model.position());
    name = model.name;
    camp = 1;
    pairValueA = model.pairValueA;
    pairValueB = model.pairValueB;
    pairValueD = model.pairValueD;
    attackStyle = model.attackStyle;
    presentFlag = model.presentFlag;
    skillValues = model.skillValues;
    critBlend = model.critBlend;
    damageReduction = model.damageReduction;
    penetration = model.penetration;
    critThreshold = model.critThreshold;
    buryThreshold = model.buryThreshold;
    maxAngryValue = model.maxAngryValue;
    aiMode = model.aiMode;
    maxHp = model.maxHp;
    maxEnergy = model.maxEnergy;
    hp = model.hp;
    energy = model.energy;
    attack = model.attack;
    defence = model.defence;
    blastRadius = model.blastRadius;
    isSummoner = model.isSummoner;
    summonList = model.summonList;
}

void WBossGuai::SetLeftRight(int facing) {
    // Any value other than 1 counts as left. The early return below relies on `leftRight` and the
    // mirroring agreeing, so the two should be changed only together.
    const int want = facing == FaceRight ? FaceRight : FaceLeft;
    if (leftRight == want) return;
    leftRight = want;
    setFlipX(want == FaceLeft);
}

void WBossGuai::onEnter() {
    WChara::onEnter();
    // Events queued before the body enters the scene are dropped here, so a producer called
    // earlier has no effect.
    ClearEventQueue();
}

// ---- Event producers -------------------------------------------------------------------------

void WBossGuai::queue(int code) {
    SendEventToQueue(std::make_unique<WBEvent>(code, WBEvent::Main));
}

// The direction runs opposite to the facing values: here 1 means left, whereas a facing of 1 means
// right.
void WBossGuai::SendMsgMove(b2Vec2 position, int direction, int steps) {
    SendEventToQueue(
        WBEvent::make(direction == 1 ? EvWalkLeft : EvWalkRight, MovePayload{position, steps}));
}

void WBossGuai::resetShot() {
    isCritical = false;
    attackMultiple = 1.0f;
    attackTimes = 1;
    bulletNum = 1;
    specialShell = false;
    terrainOverride = -1;
}

void WBossGuai::SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) {
    // The reset happens when the shot is queued, not when it starts. Modifiers set before this
    // call are lost; those set after it still apply to the shot. `SendMsgFly` leaves them alone.
    resetShot();
    SendEventToQueue(WBEvent::make(EvShoot, ShotPayload{start, vector, facing}));
}

void WBossGuai::SendMsgFly(b2Vec2 start, b2Vec2 vector, int facing) {
    SendEventToQueue(WBEvent::make(EvFly, ShotPayload{start, vector, facing}));
}

void WBossGuai::SendMsgUseItem(int a, int b) {
    // Borrows the melee payload to carry two plain numbers; they are neither an attack kind nor a
    // facing here.
    SendEventToQueue(WBEvent::make(EvUseItem, MeleePayload{a, b}));
}

void WBossGuai::SendMsgDeath() {
    queue(EvDeath);
}

// The event only shows the damage: `startHurt` reads the number and the label kind and does not
// lower `hp`.
void WBossGuai::SendMsgHurt(int a, int damage, int labelKind) {
    SendEventToQueue(WBEvent::make(EvHurt, HurtPayload{0, a, damage, labelKind}));
}

void WBossGuai::SendMsgBIGSKILL() {
    queue(EvBigSkill);
}

void WBossGuai::SendMsgSureWin() {
    queue(EvWin);
}

void WBossGuai::SendMsgNormal() {
    queue(EvNormal);
}

void WBossGuai::SendMsgFreeze() {
    queue(EvFreeze);
}

void WBossGuai::SendMsgReborn(b2Vec2 point) {
    // The death steps never end their own event, so a dead body's queue is emptied to let the
    // reborn event through. A living body keeps what it has pending.
    if (isDead) ClearEventQueue();
    SendEventToQueue(WBEvent::make(EvReborn, PointPayload{point}));
}

void WBossGuai::SendMsgMeleeAttack(int kind, int facing) {
    SendEventToQueue(WBEvent::make(EvMelee, MeleePayload{kind, facing}));
}

void WBossGuai::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    (void)point, (void)newBattleId, (void)code;
}

void WBossGuai::SendMsgTransform() {
    queue(EvTransform);
}

// ---- The frame -------------------------------------------------------------------------------

void WBossGuai::update(float dt) {
    if (!isBuilt) return;
    // A body that leaves the field in this frame's step is still needed until the step ends.
    eng::Ptr<WBossGuai> keep(this);
    // `startFreeze` shows the ice; the first frame after `isFrozen` has dropped hides it again, so
    // whoever clears the flag need not touch the sprite.
    if (!isFrozen && frozenSprite && frozenSprite->isVisible()) frozenSprite->setVisible(false);
    frameTime = dt;
    // The intake runs before the status step, so that the step sees the animation and flags a
    // just-started event has set.
    ProcessMessage();
    ProcessStatus();
}

void WBossGuai::ProcessMessage() {
    processEventQueue();
}

void WBossGuai::startEvent(WBEvent& event) {
    if (isDead && event.type != EvReborn) {
        event.End();
        return;
    }
    // When the hook answers true, nothing here ends the event; the subclass must do so.
    if (ProcessMessage(event.type)) return;
    startCommonEvent(event);
}

bool WBossGuai::ProcessMessage(int code) {
    (void)code;
    return false;
}

bool WBossGuai::ProcessStatusPre() {
    return false;
}

// Normal, freeze, reborn and the default case end their event on arrival. A win or melee event
// stays open until its status step sees the animation finished, and a death event stays open for
// good.
void WBossGuai::startCommonEvent(WBEvent& event) {
    switch (event.type) {
    case EvNormal:
        setAnimation(AnimStand);
        playRepeat();
        event.End();
        return;
    case EvWalkLeft:
    case EvWalkRight: return startWalk(event);
    case EvShoot: return startShoot(event);
    case EvFly: return startFly(event);
    case EvDeath: return startDeath();
    case EvHurt: return startHurt(event);
    case EvFreeze: return startFreeze(event);
    case EvWin:
        setAnimation(AnimWin);
        playByTimes(kWinTimes);
        return;
    case EvBlink:
        blinkAction = eng::Blink::create(kBlinkSeconds, kBlinks);
        runAction(blinkAction.get());
        return;
    case EvReborn: return startReborn(event);
    case EvMelee: {
        const MeleePayload* melee = event.dataAs<MeleePayload>();
        // Kind 1 plays the second melee animation, kind 2 the third and any other number the
        // first. Without a payload the first is played and the facing stays as it is.
        const int kind = melee ? melee->kind : 0;
        setAnimation(kind == 1 ? AnimMelee2 : kind == 2 ? AnimMelee3 : AnimMelee1);
        SetLeftRight(melee ? melee->facing : leftRight);
        playOnce();
        return;
    }
    default:
        // Use item, big skill, transform and every code no hook took end at once; the normal
        // event after them puts the run status back to 0, where the decisions run again (else
        // a monster that was sent one would hold its turn or the melee phase for ever).
        endAndQueueNormal();
        return;
    }
}

void WBossGuai::endAndQueueNormal() {
    if (curEvent) curEvent->End();
    SendMsgNormal();
}

void WBossGuai::ProcessStatus() {
    if (ProcessStatusPre()) return;
    switch (runStatus) {
    case EvNormal:
    case EvFreeze: return checkCollision(true);
    case EvWalkLeft:
    case EvWalkRight: return st_move();
    case EvShoot: return st_shoot();
    case EvFly: return checkCollisionInFly();
    case EvDeath: return st_death();
    case EvHurt: return st_hurt();
    case EvWin:
        if (curEvent && !curEvent->isEnd() && isCurrentAnimationDone()) endAndQueueNormal();
        return;
    case EvBlink: return st_flash();
    case EvMelee:
        // The `isEnd` test makes the hit land once: the status can still be melee on a later
        // frame, after the event has ended but before the normal one starts.
        if (curEvent && !curEvent->isEnd() && isCurrentAnimationDone()) {
            curEvent->End();
            calcMeleeHurt();
            isActing = false;
            SendMsgNormal();
        }
        return;
    default: return;
    }
}

// ---- Hurt, freeze, reborn, death -------------------------------------------------------------

void WBossGuai::startHurt(WBEvent& event) {
    setAnimation(AnimInjured);
    playOnce();
    // A hit reveals a hidden monster at once and cancels its remaining hidden rounds.
    if (isHide) {
        isHide = 0;
        hideRounds = 0;
        setOpacity(255);
    }
    const HurtPayload* hurt = event.dataAs<HurtPayload>();
    if (hurt && parent()) {
        // The offset only moves the label; every client draws its own.
        const float dx = float(pq::random().lrand48() % 50 - 25);
        // The sideways shift lies between -25 and 24, which keeps the labels of several hits from
        // covering each other exactly.
        eng::Ptr<WFadeOutHurtLabel> label = WFadeOutHurtLabel::LabelWithString(
            b2Vec2(position().x + dx, position().y + 12), hurt->damage, hurt->labelKind);
        if (label) parent()->addChild(label.get(), 1);
    }
    if (layer && !layer->m_rules.scriptedTutorial()) {
        layer->updateHud();
        if (BossField* field = bossField()) field->setHudMonsterIcon(this);
    }
}

void WBossGuai::st_hurt() {
    if (curEvent && !curEvent->isEnd() && isCurrentAnimationDone()) endAndQueueNormal();
    // Runs whether or not the animation is done, so a body hit in mid-air keeps moving under the
    // collision step.
    checkCollision(true);
}

void WBossGuai::startFreeze(WBEvent& event) {
    // Made at the first freeze and reused by later ones. It hangs on the field node, not on the
    // body, so it must be placed at each freeze and removed separately in `leaveField`.
    if (!frozenSprite) {
        frozenSprite = zrQoxSprite::node();
        WAnimationManagerQox::addAnimationToCharater(kIceSet, kIceAnimation, frozenSprite.get(),
                                                     kIceAnim, zrQoxEquipMap(), kIceDelay);
        frozenSprite->setVisible(false);
        frozenSprite->setScale(iceScale);
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(frozenSprite.get());
    }
    // The event is over at once; the freeze itself lives on in `isFrozen` and `frozenRounds`.
    event.End();
    frozenSprite->setPosition(position());
    frozenSprite->setAnimation(kIceAnim);
    frozenSprite->playRepeat();
    frozenSprite->setVisible(true);
    setAnimation(AnimStand);
    isFrozen = true;
    frozenRounds = 1;
}

void WBossGuai::startReborn(WBEvent& event) {
    if (const PointPayload* at = event.dataAs<PointPayload>()) {
        pos = prevPos = at->point;
        setPosition(eng::Vec2(at->point.x, at->point.y));
    }
    // Without this the body would go on from its new place with the speed it had before.
    velocity.SetZero();
    SendMsgNormal();
    event.End();
    hp = maxHp;
    energy = float(maxEnergy);
    // Must drop before the normal event queued above is taken in, or `startEvent` would end that
    // event unplayed.
    isDead = false;
    if (layer && !layer->m_rules.scriptedTutorial()) layer->updateHud();
}

void WBossGuai::startDeath() {
    setAnimation(AnimDie1);
    playOnce();
    isDead = true;
    // A dead monster acts no more: the melee phase does not wait for it.
    isActing = false;
    if (clearsShotListOnDeath) {
        BossField* field = bossField();
        // Only the death of the monster that was hit first empties the list; the death of another
        // one leaves it as it is.
        if (field && layer->getFirstShootedGuai() == this)
            WBattleGlobal::shared().shotGuais.clear();
    }
    setRotation(0);
    clearWeaponSkill();
    WMusic::shareMusic().PlaySound(kSoundDeath);
}

void WBossGuai::st_death() {
    // The animation on show serves as the state: the first death animation is waited for, then the
    // second is set and loops, and from then on the step returns early.
    const int shown = getAnimationStatus();
    if (shown == AnimDie2) return;
    // A set without the first death animation goes on to lying at once.
    if (shown == AnimDie1 && !isCurrentAnimationDone()) return;
    setAnimation(AnimDie2);
    playRepeat();
    // A boss stays lying on the field; an ordinary monster leaves in the same step that sets the
    // second animation.
    if (!isBoss()) leaveField();
}

// The list and the parent may hold the last references to this body, and members are still used
// after the first removal. `update` holds its own reference meanwhile; a caller outside it needs
// one too.
void WBossGuai::leaveField() {
    if (BossField* field = bossField()) field->deleteName(this);
    WBattleGlobal::shared().removeBossGuai(this);
    // A monster that died frozen takes its ice with it.
    if (frozenSprite) {
        frozenSprite->removeFromParent();
        frozenSprite.reset();
    }
    stop();
    removeFromParent();
}

// ---- Story lines -----------------------------------------------------------------------------

bool WBossGuai::inTutorialBattle() const {
    return BattleField::rulesOf(layer).scriptedByGuide();
}

void WBossGuai::storyTalk(const std::string& textKey, int x, int y, bool a, bool b, bool fixed) {
    if (inTutorialBattle()) return;
    BossField* field = bossField();
    if (!field) return;
    // Remembers the field without owning it. When the function returns early, the pointer keeps
    // the field of an earlier line.
    storyLayer = field;
    field->storyTalk(WKVT_GLOBAL.getClientText(textKey), float(x), float(y), a, b, fixed);
}

void WBossGuai::storyTalk2(const std::string& textKey, int x, int y, bool a, bool b, bool fixed) {
    BossField* field = bossField();
    if (!field) return;
    storyLayer = field;
    field->storyTalk2(WKVT_GLOBAL.getClientText(textKey), float(x), float(y), a, b, fixed);
}
