/*
 * Builds the animations, sprites and crater images a hero needs from its part texts, sex and
 * attack style. The parts become one equipment map, which dresses the body, the shells, the
 * portrait, the HUD avatar and the overlays in turn. Constant tables pair animation ids with
 * resource names, so that the step code can select an animation by id alone. The body must have
 * its animations, and the standby one selected, before its width and anchor are read for the radii
 * and the overlay positions. Some results are attached to the body as children, and the rest are
 * handed back for the caller to place.
 */
#include "battle/sim/fighters/HeroLooks.h"

#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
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
// A shot plays Start, then Next before each further volley, then End. With `attackTimes` 7,
// `fireVolley` in HeroSteps.h fires seven times: after Start and after each of six Nexts; the
// seventh volley selects End.
constexpr AttackRow kAttackRows[] = {
    {WHero::AnimAttackStart, "attackstart1", ""}, {WHero::AnimAttackNext, "attackstart1", "2"},
    {WHero::AnimAttackEnd, "attack1", ""},        {WHero::AnimBigStart, "attackstart2", ""},
    {WHero::AnimBigNext, "attackstart2", "2"},    {WHero::AnimBigEnd, "attack2", ""},
};

// With `allEffects` false, `build` filters these rows by id, not by position: an id above
// EffectBigSkill is left out.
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
    // Searching from the end matters because "weapon" itself contains an 'a': "weapon12a" becomes
    // "weapon12c" with the earlier letter intact.
    auto at = text.rfind(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

eng::Ptr<zrQoxAnimation> poolAnimation(const char* set, const char* name, const zrQoxEquipMap& map,
                                       float delay) {
    // The pool may give no animation; the delay is then skipped and the caller receives null.
    auto animation = zrQoxAnimationPool::sharedAnimationPool().animation(set, name, map, true);
    if (animation) animation->setDelay(delay);
    return animation;
}

eng::Ptr<zrQoxAnimation> shellAnimation(const std::string& weapon, const char* name) {
    return poolAnimation("battleEfficients", name, zrQoxEquipMap{{"weapon", weapon}}, 0.1f);
}

} // namespace

HeroLooks HeroLooks::build(zrQoxSprite& body, const std::vector<std::string>& parts, int sex,
                           int attackStyle, bool allEffects) {
    HeroLooks looks;
    zrQoxSprite* h = &body;
    // Nearly every look below reads this map, so a change meant for one of them has to be undone
    // afterwards or made on a copy.
    zrQoxEquipMap equipment = WAnimationManagerQox::TransToAnimationDesc(parts);
    const char* set = sex != 0 ? "battleGirl" : "battleBoy";

    for (const AnimRow& row : kBodyRows)
        WAnimationManagerQox::addAnimationToCharater(set, row.name, h, row.id, equipment, row.delay,
                                                     true);
    const char* style = attackStyle != 0 ? "-s" : "-t";
    for (const AttackRow& row : kAttackRows) {
        // For example, a nonzero attack style turns the AnimAttackNext row into "attackstart1-s2",
        // and style 0 into "attackstart1-t2".
        std::string name = std::string(row.stem) + style + row.suffix;
        WAnimationManagerQox::addAnimationToCharater(set, name, h, row.id, equipment, 0.1f, true);
    }
    WAnimationManagerQox::addAnimationToCharater(set, "ghost", h, WHero::AnimGhost, equipment, 0.2f,
                                                 true);

    // A figure without wings flies on the plain fly effect; the map keeps no trace of it.
    const bool addedWing = equipment.find("wing") == equipment.end();
    // Set for the fly animation alone and erased right after it; left in, it would also reach the
    // portrait, the avatar and the overlays.
    if (addedWing) equipment["effects"] = "fly1";
    WAnimationManagerQox::addAnimationToCharater(set, "fly", h, WHero::AnimFly, equipment, 0.1f,
                                                 true);
    if (addedWing) equipment.erase("effects");

    WAnimationManagerQox::addAnimationToCharater("battleEfficients", "binjured", h,
                                                 WHero::AnimInjured, equipment, 0.2f, false);

    // `find` is used because `operator[]` would insert an empty "weapon" entry into the map that
    // the later looks share.
    auto weaponAt = equipment.find("weapon");
    std::string weapon = weaponAt != equipment.end() ? weaponAt->second : std::string();
    looks.flyAnim = shellAnimation(weapon, "fly1");
    looks.bigFlyAnim = shellAnimation(weapon, "fly2");
    std::string blastWeapon = replaceLast(weapon, 'a', 'c');
    looks.blastAnim = shellAnimation(blastWeapon, "blasting");

    // The three names differ in one letter: a shell of "weapon12a" blasts as "weapon12c" and burns
    // with "weapon12b.png".
    std::string burnName = replaceLast(blastWeapon, 'c', 'b') + ".png";
    BattleUtil::getCircleImg(kExplodeFolder + burnName, looks.craterBurn, looks.craterMask);
    // Burn picture and mask belong together, so if either is missing both are requested again from
    // the fallback picture.
    if (!looks.craterBurn || !looks.craterMask)
        BattleUtil::getCircleImg(std::string(kExplodeFolder) + kFallbackBurn, looks.craterBurn,
                                 looks.craterMask);

    // Animation 0 shown, not playing: the body takes its anchor (the feet) from it, and the
    // overlays placed below stand on that point.
    body.setAnimation(WHero::AnimStandby);
    // Both radii are fractions of half the standby width: a body 100 wide gets a blast reach of 40
    // and a direct-hit radius of 25.
    const float width = body.contentSize().width;
    looks.blastReachRadius = width * 0.5f * 0.8f;
    looks.directHitRadius = width * 0.5f * 0.5f;

    looks.portrait = WShopCharacter::shopCharaWithDesc(equipment, sex);
    // The parts are taken off a copy, since the effects, the frozen animation and the rage badge
    // below still need the full equipment.
    zrQoxEquipMap plain = equipment;
    plain.erase("weapon");
    plain.erase("bbody");
    plain.erase("wing");
    looks.plainAvatar = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(set, "standby1", looks.plainAvatar.get(), 0, plain,
                                                 0.2f, true);
    looks.plainAvatar->setAnimation(0);

    looks.effectSprite = zrQoxSprite::node();
    for (const AnimRow& row : kEffectRows) {
        if (!allEffects && row.id > WHero::EffectBigSkill) continue;
        WAnimationManagerQox::addAnimationToCharater("battleEffect", row.name,
                                                     looks.effectSprite.get(), row.id, equipment,
                                                     row.delay, false);
    }
    // This blast always wears "weapon12c", whatever weapon the hero carries.
    if (allEffects)
        WAnimationManagerQox::addAnimationToCharater(
            "battleEfficients", "blasting", looks.effectSprite.get(), WHero::EffectBlasting,
            zrQoxEquipMap{{"weapon", "weapon12c"}}, 0.2f, true);
    looks.effectSprite->setVisible(false);
    const eng::Size size = body.contentSize();
    // Size times anchor gives the body's anchor point in its own space: for a 100 x 120 body
    // anchored at (0.5, 0) that is (50, 0).
    looks.effectSprite->setPosition(size.width * body.anchorPoint().x,
                                    size.height * body.anchorPoint().y);
    body.addChild(looks.effectSprite.get());
    looks.effectSprite->setAnimation(WHero::EffectUse);

    // Unlike "frozen1" and "frozen3", this one is not added to the overlay under an id but
    // returned as a separate animation.
    looks.frozenAnim = poolAnimation("battleEffect", "frozen2", equipment, 0.1f);

    looks.angrySprite = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(set, "anger1", looks.angrySprite.get(), 0,
                                                 equipment, 0.1f, false);
    looks.angrySprite->setAnimation(0);
    // The badge starts hidden; `updateRageBadge` in HeroSteps.h shows and plays it once the rage
    // bar is full.
    looks.angrySprite->setVisible(false);
    looks.angrySprite->setPosition(body.anchorPointInPoints());
    body.addChild(looks.angrySprite.get(), -1);

    return looks;
}
