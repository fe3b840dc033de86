// The hero's creation from its avatar parts, its frame update, its per-turn reset and its end.
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/HeroLooks.h"
#include "battle/sim/fighters/HeroSteps.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "engine/Action.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WImage.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>

static_assert(herosteps::SteppedHero<WHero>);

// `maxEnergy` is still 0 at this point, so the round clear leaves `energy` at 0. It is filled
// properly by a later clear, such as the one in `onEnter`, once the maximum has been set.
WHero::WHero() {
    setTag(kTag);
    PropertyRoundClear();
    clearWeaponSkill();
    clearWeaponSkill_s();
}

WHero::~WHero() {
    eventQueue.clear();
    eventQueue2.clear();
    unscheduleUpdate();
}

// `HeroLooks` prepares the pictures and animations, and the hero takes them over by move, leaving
// `looks` spent. `isBuilt` comes last because `start` and `update` do nothing until it is set.
eng::Ptr<WHero> WHero::BuildHero(const std::vector<std::string>& parts, int sex, int attackStyle) {
    eng::Ptr<WHero> hero = eng::Ptr<WHero>::adopt(new WHero());
    hero->attackStyle = attackStyle;
    HeroLooks looks = HeroLooks::build(*hero, parts, sex, attackStyle, true);
    hero->flyAnim = std::move(looks.flyAnim);
    hero->bigFlyAnim = std::move(looks.bigFlyAnim);
    hero->blastAnim = std::move(looks.blastAnim);
    hero->frozenAnim = std::move(looks.frozenAnim);
    hero->craterBurn = std::move(looks.craterBurn);
    hero->craterMask = std::move(looks.craterMask);
    hero->portrait = std::move(looks.portrait);
    hero->plainAvatar = std::move(looks.plainAvatar);
    hero->effectSprite = std::move(looks.effectSprite);
    hero->angrySprite = std::move(looks.angrySprite);
    hero->blastReachRadius = looks.blastReachRadius;
    hero->directHitRadius = looks.directHitRadius;
    hero->centreOffset = b2Vec2(0, 20);
    hero->radius = 10;
    hero->setScale(kScale);
    hero->isBuilt = true;
    return hero;
}

void WHero::getCircleImg(const std::string& path, std::unique_ptr<WImage>& burn,
                         std::unique_ptr<CraterMask>& mask) {
    BattleUtil::getCircleImg(path, burn, mask);
}

void WHero::createHeroCould() {
    struct Bubble {
        const char* file;
        float x, y;
    };
    constexpr Bubble kBubbles[] = {
        {"gameResources/ui/teach/dialog_box_5.png", 80, 140},
        {"gameResources/ui/teach/dialog_box_4.png", 100, 250},
    };
    // The loop runs over `tipBubbles` but indexes `kBubbles`, so both need the same length, now
    // two. An old bubble is detached first, so calling this again replaces the bubbles instead of
    // stacking them.
    for (size_t i = 0; i < tipBubbles.size(); ++i) {
        if (tipBubbles[i]) tipBubbles[i]->removeFromParent();
        tipBubbles[i] = eng::Sprite::create(kBubbles[i].file);
        tipBubbles[i]->setPosition(kBubbles[i].x, kBubbles[i].y);
        tipBubbles[i]->setScale(2.5f);
        tipBubbles[i]->setVisible(false);
        addChild(tipBubbles[i].get());
    }
}

BattleField* WHero::field() const {
    // A scripted tutorial puts its heroes on its own layer; every other battle on `layer`.
    return teachLayer ? teachLayer : layer;
}

void WHero::start() {
    if (isBuilt) scheduleUpdate();
}

void WHero::stop() {
    unscheduleUpdate();
}

// Events queued and turn values set before the hero enters the scene are lost, so stats such as
// `maxEnergy` should be in place first and events sent afterwards.
void WHero::onEnter() {
    zrQoxSprite::onEnter();
    ClearEventQueue();
    PropertyRoundClear();
}

// Treasure is picked up before events are played, and events before the state step, so each stage
// sees what the earlier ones changed in this frame.
void WHero::update(float dt) {
    if (!isBuilt) return;
    frameTime = dt;
    herosteps::updateRageBadge(*this);
    pickUpTreasure();
    ProcessMessage();
    ProcessStatus();
}

bool WHero::isSettling() const {
    // The turn-end face ends in an idle step, which sets the body down again (by a pixel, at
    // times); a client that starts the next turn before would start it from the pixel before.
    const auto face = [](const std::unique_ptr<WBEvent>& e) {
        return e && (e->type == SureWin || e->type == Fail);
    };
    // Looks at the running state and also at the waiting events, so a turn-end face that is queued
    // but not yet started already counts as unsettled.
    return herosteps::stillSettling(*this) || runStatus == SureWin || runStatus == Fail ||
           std::any_of(eventQueue.begin(), eventQueue.end(), face);
}

bool WHero::hasStepsLeft() const {
    return herosteps::stepsLeft(*this);
}

// Resets what belongs to a single turn and refills `energy`. Freezing and hiding last over several
// turns, so their flags and counters are not reset in this list.
void WHero::PropertyRoundClear() {
    energy = static_cast<float>(maxEnergy);
    isCritical = false;
    attackMultiple = 1;
    attackTimes = 1;
    bulletNum = 1;
    isBigSkill = false;
    bulletKind = -1;
    isSkillFly = false;
    isFly = false;
    clearWeaponSkill_s();
    itemIcons.clear();
}

void WHero::setPlayerLose() {
    isPlayerLose = true;
    setVisible(false);
    // The pet is hidden separately. `isHavePet` only checks `petKind`, so the pointer needs its
    // own test for a pet that has not been built.
    if (isHavePet() && pet) pet->setVisible(false);
}
