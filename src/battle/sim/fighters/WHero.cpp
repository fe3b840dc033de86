// The hero's creation from its avatar parts, its frame update, its per-turn reset and its end.
#include "battle/sim/fighters/WHero.h"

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

namespace {

constexpr const char* kExplodeFolder = "gameResources/battle/explode/";
constexpr const char* kFallbackBurn = "weapon1b.png";

struct AnimRow {
    int id;
    const char* name;
    float delay;
};

// Body animations that do not depend on the attack style.
constexpr AnimRow kBodyRows[] = {
    {WHero::AnimStandby, "standby1", 0.2f},   {WHero::AnimFidgetLose, "standby2", 0.2f},
    {WHero::AnimFidgetWin, "standby3", 0.2f}, {WHero::AnimItemSkill, "itemskill", 0.2f},
    {WHero::AnimMove, "move", 0.2f},
};

// Attack animations: the name is followed by "-s" or "-t" and the suffix.
struct AttackRow {
    int id;
    const char* stem;
    const char* suffix;
};
constexpr AttackRow kAttackRows[] = {
    {WHero::AnimAttackStart, "attackstart1", ""}, {WHero::AnimAttackNext, "attackstart1", "2"},
    {WHero::AnimAttackEnd, "attack1", ""},        {WHero::AnimBigStart, "attackstart2", ""},
    {WHero::AnimBigNext, "attackstart2", "2"},    {WHero::AnimBigEnd, "attack2", ""},
};

constexpr AnimRow kEffectRows[] = {
    {WHero::EffectFrozen, "frozen1", 0.1f}, {WHero::EffectFrozenHold, "frozen3", 0.5f},
    {WHero::EffectUse, "use", 0.1f},        {WHero::EffectBlood, "blood", 0.1f},
    {WHero::EffectHide, "hide", 0.1f},      {WHero::EffectBigSkill, "specialeffects1", 0.1f},
    {WHero::EffectDizzy, "dizzy", 0.5f},    {WHero::EffectSmoke, "smoke", 0.5f},
    {WHero::EffectFree, "free", 0.5f},      {WHero::EffectAbsorb, "absorb", 0.5f},
    {WHero::EffectImmune, "immune", 0.5f},
};

/// `text` with its last `from` replaced by `to` (unchanged without one).
std::string replaceLast(std::string text, char from, char to) {
    auto at = text.rfind(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

eng::Ptr<zrQoxAnimation> poolAnimation(const char* set, const char* name, const zrQoxEquipMap& map,
                                       float delay) {
    auto animation = zrQoxAnimationPool::sharedAnimationPool().animation(set, name, map, true);
    if (animation) animation->setDelay(delay);
    return animation;
}

eng::Ptr<zrQoxAnimation> shellAnimation(const std::string& weapon, const char* name) {
    return poolAnimation("battleEfficients", name, zrQoxEquipMap{{"weapon", weapon}}, 0.1f);
}

} // namespace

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

eng::Ptr<WHero> WHero::BuildHero(const std::vector<std::string>& parts, int sex, int attackStyle) {
    eng::Ptr<WHero> hero = eng::Ptr<WHero>::adopt(new WHero());
    zrQoxEquipMap equipment = WAnimationManagerQox::TransToAnimationDesc(parts);
    hero->attackStyle = attackStyle;
    const char* body = sex != 0 ? "battleGirl" : "battleBoy";
    WHero* h = hero.get();

    for (const AnimRow& row : kBodyRows)
        WAnimationManagerQox::addAnimationToCharater(body, row.name, h, row.id, equipment,
                                                     row.delay, true);
    const char* style = attackStyle != 0 ? "-s" : "-t";
    for (const AttackRow& row : kAttackRows) {
        std::string name = std::string(row.stem) + style + row.suffix;
        WAnimationManagerQox::addAnimationToCharater(body, name, h, row.id, equipment, 0.1f, true);
    }
    WAnimationManagerQox::addAnimationToCharater(body, "ghost", h, AnimGhost, equipment, 0.2f,
                                                 true);

    // A figure without wings flies on the plain fly effect; the map keeps no trace of it.
    const bool addedWing = equipment.find("wing") == equipment.end();
    if (addedWing) equipment["effects"] = "fly1";
    WAnimationManagerQox::addAnimationToCharater(body, "fly", h, AnimFly, equipment, 0.1f, true);
    if (addedWing) equipment.erase("effects");

    WAnimationManagerQox::addAnimationToCharater("battleEfficients", "binjured", h, AnimInjured,
                                                 equipment, 0.2f, false);

    auto weaponAt = equipment.find("weapon");
    std::string weapon = weaponAt != equipment.end() ? weaponAt->second : std::string();
    hero->flyAnim = shellAnimation(weapon, "fly1");
    hero->bigFlyAnim = shellAnimation(weapon, "fly2");
    std::string blastWeapon = replaceLast(weapon, 'a', 'c');
    hero->blastAnim = shellAnimation(blastWeapon, "blasting");

    std::string burnName = replaceLast(blastWeapon, 'c', 'b') + ".png";
    getCircleImg(kExplodeFolder + burnName, hero->craterBurn, hero->craterMask);
    if (!hero->craterBurn || !hero->craterMask)
        getCircleImg(std::string(kExplodeFolder) + kFallbackBurn, hero->craterBurn,
                     hero->craterMask);

    hero->setDisplayFrameWithAnimationName(AnimStandby, 0);
    hero->centreOffset = b2Vec2(0, 20);
    hero->radius = 10;
    const float width = hero->contentSize().width;
    hero->blastReachRadius = width * 0.5f * 0.8f;
    hero->directHitRadius = width * 0.5f * 0.5f;

    hero->portrait = WShopCharacter::shopCharaWithDesc(equipment, sex);
    zrQoxEquipMap plain = equipment;
    plain.erase("weapon");
    plain.erase("bbody");
    plain.erase("wing");
    hero->plainAvatar = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(body, "standby1", hero->plainAvatar.get(), 0,
                                                 plain, 0.2f, true);
    hero->plainAvatar->setAnimation(0);

    hero->effectSprite = zrQoxSprite::node();
    for (const AnimRow& row : kEffectRows)
        WAnimationManagerQox::addAnimationToCharater("battleEffect", row.name,
                                                     hero->effectSprite.get(), row.id, equipment,
                                                     row.delay, false);
    WAnimationManagerQox::addAnimationToCharater(
        "battleEfficients", "blasting", hero->effectSprite.get(), EffectBlasting,
        zrQoxEquipMap{{"weapon", "weapon12c"}}, 0.2f, true);
    hero->effectSprite->setVisible(false);
    const eng::Size size = hero->contentSize();
    hero->effectSprite->setPosition(size.width * hero->anchorPoint().x,
                                    size.height * hero->anchorPoint().y);
    hero->addChild(hero->effectSprite.get());
    hero->effectSprite->setAnimation(EffectUse);

    hero->frozenAnim = poolAnimation("battleEffect", "frozen2", equipment, 0.1f);

    hero->angrySprite = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(body, "anger1", hero->angrySprite.get(), 0,
                                                 equipment, 0.1f, false);
    hero->angrySprite->setAnimation(0);
    hero->angrySprite->setVisible(false);
    hero->angrySprite->setPosition(hero->anchorPointInPoints());
    hero->addChild(hero->angrySprite.get(), -1);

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
    return WBattleGlobal::shared().isTeach ? teachLayer : layer;
}

void WHero::start() {
    if (isBuilt) scheduleUpdate();
}

void WHero::stop() {
    unscheduleUpdate();
}

void WHero::onEnter() {
    zrQoxSprite::onEnter();
    ClearEventQueue();
    PropertyRoundClear();
}

void WHero::update(float dt) {
    if (!isBuilt) return;
    frameTime = dt;
    switch (isShowAngleAnimation()) {
    case 1:
        angrySprite->setVisible(true);
        angrySprite->playRepeat();
        break;
    case -1:
        angrySprite->setVisible(false);
        angrySprite->stopPlay();
        break;
    default: break;
    }
    pickUpTreasure();
    ProcessMessage();
    ProcessStatus();
}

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
    if (isHavePet() && pet) pet->setVisible(false);
}
