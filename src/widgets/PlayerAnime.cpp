/*
 * Draws a player's avatar from child nodes: an animated body, a wing, a weapon picture with its
 * numbers and three badges, plus looping effects that preview a skill type. Equipment texts become
 * a part map, from which weapon, wing and body are drawn in that order, followed by the badges.
 * The preview runs apart from this: appearSkillIcon clears the old effects, then puts up the glow
 * and after it the particles, held in numbered slots until cleanSkillIcon empties them. Set sex
 * and skillType before drawing, since the body and the weapon depend on them. PlayerShow fills a
 * card from the same global role record.
 */
#include "widgets/PlayerAnime.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "protocol/account/AccountMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/WuiHelper.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "avatar";
constexpr const char* kPlayerDir = "gameResources/ui/player/";
constexpr const char* kWeaponDir = "gameResources/shopitems/";
constexpr const char* kLevelDigits = "gameResources/ui/strengthen/weapon_level_number.png";
constexpr int kDigitWidth = 24, kDigitHeight = 31;
constexpr const char* kProficiencyBack = "gameResources/ui/player/player_proficiency_bg.png";
// The wing value that stands for no wing; showWing compares with it and takes the wing sprite off.
constexpr const char* kNoWing = "null";
constexpr float kPartDelay = 0.2f;
// The body and the wing sprite each keep their one animation under this number, so the old
// animation is deleted before the next is added.
constexpr int kAnimationId = 0;

const eng::Vec2 kBodyAt{100, 20}, kWingAt{98, 110}, kWeaponAt{170, 70};
const eng::Vec2 kProficiencyAt{170, 28}, kProficiencyAtJa{160, 33}, kLevelAt{70, 60};
const eng::Vec2 kVipAt{185, 140}, kQualifyingAt{185, 170}, kDoubleExpAt{185, 200};
const eng::Vec2 kGlowCentre{170, 68}, kPathStart{170, 30}, kPairLeft{207, 75}, kPairRight{140, 75};
// With kSecondPathOffset the second path starts at (160.4, 40.67) instead of (170, 30), yet the
// legs of both paths add up so that each round ends at (189.2, 81.2).
const eng::Vec2 kSecondPathOffset{-9.6f, 10.67f}, kRisingOffset{13, 53}, kImmunoAt{170, 70};

// The legs of the particle paths: relative cubic curves, in layer pixels (y up).
const eng::BezierPoints kLegA{{-24, 12.8f}, {-33.6f, 25.6f}, {-28.8f, 32}};
const eng::BezierPoints kLegA2{{-24, 12.8f}, {-33.6f, 25.6f}, {-19.2f, 21.33f}};
const eng::BezierPoints kLegB{{4.8f, 16}, {24, 12.8f}, {38.4f, -6.4f}};
const eng::BezierPoints kLegD2{{14.4f, 22.4f}, {33.6f, 19.2f}, {38.4f, -6.4f}};
// This leg and the next together move a particle 57.6 to the left and back to its starting height:
// from (207, 75) it ends at (149.4, 75).
const eng::BezierPoints kLegL1{{-4.8f, -16}, {-4.8f, -16}, {-28.8f, -19.2f}};
const eng::BezierPoints kLegL2{{-24, -3.2f}, {-24, -3.2f}, {-28.8f, 19.2f}};

/// The parts of the avatar, in the order of the role record.
constexpr std::array<const char*, 5> kPartKeys = {"bface", "bhead", "bbody", "weapon", "wing"};

bool isPartKey(std::string_view key) {
    return std::find(kPartKeys.begin(), kPartKeys.end(), key) != kPartKeys.end();
}

/// Skill types whose weapon picture stays steady; every other type makes it blink.
bool steadyWeapon(int type) {
    // Among the types 0 to 19 these are exactly the ones for which the preview switches below show
    // nothing.
    return (type >= 0 && type <= 3) || type == 9 || type == 10;
}

bool colourGlowType(int type) {
    switch (type) {
    case 4:
    case 6:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17: return true;
    default: return false;
    }
}

std::string playerPicture(std::string_view name) {
    return std::string(kPlayerDir) + std::string(name);
}

/// The glow and the particle of the colour family.
const char* colourGlow(int type) {
    switch (type) {
    case 6: return "purple.png";
    case 12: return "green.png";
    case 13:
    case 16: return "white.png";
    case 17: return "cyan.png";
    default: return "yellow.png"; // 4 and 15
    }
}
const char* colourParticle(int type) {
    switch (type) {
    case 4: return "small_yellow.png";
    case 6: return "small_purple.png";
    case 12: return "small_green.png";
    case 13: return "ice2.png";
    case 15: return "star.png";
    case 16: return "small_white.png";
    default: return "small_cyan.png"; // 17
    }
}

// Runs one fade and one curve at the same time, with a full turn on request. The fade may be
// shorter than the leg: with 0.28 and 0.4 seconds the particle has vanished before it stops
// moving.
eng::Ptr<eng::FiniteTimeAction> fadeAlong(bool in, float fade, const eng::BezierPoints& leg,
                                          float legSeconds, bool turn = false) {
    eng::ActionList both;
    both.push_back(in ? eng::Ptr<eng::FiniteTimeAction>(eng::FadeIn::create(fade))
                      : eng::Ptr<eng::FiniteTimeAction>(eng::FadeOut::create(fade)));
    both.push_back(eng::BezierBy::create(legSeconds, leg));
    if (turn) both.push_back(eng::RotateBy::create(legSeconds, 360));
    return eng::Spawn::create(std::move(both));
}

// Works on its own copy, so the constant legs stay as they are. A leg that ends at (-28.8, -19.2)
// comes back ending at (28.8, -19.2).
eng::BezierPoints mirrored(eng::BezierPoints p) {
    p.control1.x = -p.control1.x;
    p.control2.x = -p.control2.x;
    p.end.x = -p.end.x;
    return p;
}

void forever(eng::Node* node, eng::ActionList steps) {
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(std::move(steps))));
}

// The loop opens with the fade in, which is why callers start the node at opacity 0.
void pulse(eng::Node* node, float seconds) {
    forever(node, {eng::FadeIn::create(seconds), eng::FadeOut::create(seconds)});
}

// Takes the node off whatever parent it has, which may be a glow and not the avatar, then drops
// the reference. The parent check also covers the placeholder from showSkillIcon8_1, which is
// never added to a node.
void removeSlot(eng::Ptr<eng::Node>& slot) {
    if (slot && slot->parent()) slot->parent()->removeChild(slot.get());
    slot.reset();
}

} // namespace

eng::Ptr<PlayerAnime> PlayerAnime::node() {
    auto avatar = eng::Ptr<PlayerAnime>::adopt(new PlayerAnime());
    avatar->setIsTouchEnabled(true, false);
    return avatar;
}

PlayerAnime::PlayerAnime() {
    setContentSize(eng::Size(kWidth, kHeight));
    // Only sets the default parts and positions; no body, wing or weapon is drawn until one of the
    // setAinmeShow overloads is called.
    initAnimeShow();
}

PlayerAnime::~PlayerAnime() = default;

void PlayerAnime::initAnimeShow() {
    parts_ = {{"bface", "bface1"},
              {"bhead", "bhead1"},
              {"bbody", "bbody1"},
              {"weapon", "weapon1a"},
              {"wing", kNoWing}};
    particleStart_ = eng::Vec2(0, 0);
    glowCentre_ = kGlowCentre;
}

void PlayerAnime::setAinmeShow(const std::vector<std::string>& parts,
                               const PlayerAnimeProperty& property) {
    // The translated map is kept in parts_, so a later setAnimePart can change one part and leave
    // the others as they were set here.
    parts_ = WAnimationManagerQox::TransToAnimationDesc(parts);
    if (!parts_.count("wing")) parts_["wing"] = kNoWing;
    setAinmeShow(parts_, property);
}

void PlayerAnime::setAinmeShow(const zrQoxEquipMap& parts, const PlayerAnimeProperty& property) {
    setAinmeShowBase(parts, property);
    showVipIcon(property.vipLevel);
    showQualifyingIcon(property.qualifyingTier);
    showDoubleExperienceCard(property.doubleExpCard);
}

void PlayerAnime::setAinmeShowBase(const zrQoxEquipMap& parts,
                                   const PlayerAnimeProperty& property) {
    // Drawing removes entries from the map, and callers in this class pass parts_ itself by
    // reference. Without the copy the stored weapon and wing would be lost after the first
    // drawing.
    zrQoxEquipMap copy = parts;
    if (property.showWeapon) showWeaponGroup(copy, property);
    showWing(copy);
    // The weapon is shown as a still picture by showWeaponGroup, so it is taken out before the
    // remaining parts go to the body animation.
    copy.erase("weapon");
    setAinmeShow(std::move(copy));
}

void PlayerAnime::showWeaponGroup(const zrQoxEquipMap& parts, const PlayerAnimeProperty& property) {
    // The old weapon goes first, so a name that yields no picture leaves the avatar without a
    // weapon and not with the former one. The level digits are a child of the weapon picture,
    // while the proficiency nodes are children of the avatar and need tags of their own.
    removeChildByTag(kWeaponTag);
    if (property.proficiency != -1) {
        removeChildByTag(kProficiencyBackTag);
        removeChildByTag(kProficiencyTextTag);
    }
    auto weapon = parts.find("weapon");
    const std::string name = weapon == parts.end() ? std::string() : weapon->second;
    // The resource comes from the server: it may only name a picture inside the folder.
    const std::string path = kWeaponDir + name + ".png";
    // Stays null both when the name is refused and when the picture can't be created. One check
    // below handles both cases and returns before proficiency and level are drawn.
    eng::Ptr<eng::Sprite> picture;
    if (!name.empty() && pq::isContainedName(name) && name.find('\0') == std::string::npos &&
        name.find('/') == std::string::npos)
        picture = eng::Sprite::create(path);
    if (!picture) {
        pq::logWarn(kArea, Format("Not Found %s", path));
        return;
    }
    picture->setPosition(kWeaponAt);
    picture->setScale(0.6f);
    addChild(picture, 1, kWeaponTag);
    if (!steadyWeapon(skillType)) {
        // Starts invisible because the pulse begins with its fade in: half a second in, half a
        // second out, over and over.
        picture->setOpacity(0);
        pulse(picture.get(), 0.5f);
    }
    // -1 means there is no proficiency to show. Other values count hundredths of a percent, so
    // 1234 is written as 12.34%.
    if (property.proficiency != -1) {
        const eng::Vec2 at = WKVT_GLOBAL.language == "ja" ? kProficiencyAtJa : kProficiencyAt;
        if (auto back = eng::Sprite::create(kProficiencyBack)) {
            back->setPosition(at);
            back->setScale(0.6f);
            addChild(back, 2, kProficiencyBackTag);
        }
        const float size = eng::Director::instance().contentScaleFactor() == 2 ? 12 : 24;
        auto text = eng::Label::create(Format("%4.2f%%", double(property.proficiency) * 0.01),
                                       "Helvetica", size);
        text->setPosition(at);
        addChild(text, 2, kProficiencyTextTag);
    }
    if (property.strengthenLevel > 0) {
        // The colon is the character right after '9', so with '0' as the first character it
        // selects the tile at index 10, behind the ten digits.
        auto level = eng::LabelAtlas::create(":" + std::to_string(property.strengthenLevel),
                                             kLevelDigits, kDigitWidth, kDigitHeight, U'0');
        if (level) {
            // Inside the weapon picture: a level of two digits or a narrow picture moves it left
            // so that its last digit stays on the weapon.
            const float room = picture->contentSize().width - level->contentSize().width;
            // With a picture 120 wide and a level text 72 wide, room is 48 and the text moves from
            // 70 to 48. If the text is wider than the picture, room is negative and the text
            // starts at 0.
            level->setPosition(std::max(0.0f, std::min(kLevelAt.x, room)), kLevelAt.y);
            picture->addChild(level);
        }
    }
}

// Erases the wing from the map once it is drawn, so that the body animation doesn't receive it as
// well. That is why the map comes in by a reference that can be changed, and why this runs before
// the body is drawn.
void PlayerAnime::showWing(zrQoxEquipMap& parts) {
    auto wing = parts.find("wing");
    if (wing != parts.end() && wing->second != kNoWing) {
        if (!wing_) {
            // The sprite is made for the first wing and then reused; a change of wing only
            // replaces its animation.
            wing_ = zrQoxSprite::node();
            addChild(wing_, 0);
        } else {
            wing_->deleteAnimationFromDict(kAnimationId);
        }
        WAnimationManagerQox::addAnimationToCharater("Wing", "wing", wing_.get(), kAnimationId,
                                                     {{"wing", wing->second}}, kPartDelay, true);
        wing_->setAnimation(kAnimationId);
        wing_->playRepeat();
        wing_->setScale(2);
        wing_->setPosition(kWingAt);
        parts.erase(wing);
    } else if (wing_) {
        // "null", or a map that names no wing: the wing shown before comes off.
        removeChild(wing_.get());
        wing_.reset();
    }
}

void PlayerAnime::setAinmeShow(zrQoxEquipMap parts) {
    // Without a sex there is no animation set to choose, so the body is left as it is. Weapon and
    // wing have already been handled by setAinmeShowBase at this point.
    if (sex == kNoSex) return;
    const char* set = sex == kBoy ? "shopBoy" : "shopGirl";
    if (!body_) {
        body_ = zrQoxSprite::node();
        addChild(body_, 1);
    } else {
        body_->deleteAnimationFromDict(kAnimationId);
    }
    if (!WAnimationManagerQox::addAnimationToCharater(set, "room", body_.get(), kAnimationId, parts,
                                                      kPartDelay, true))
        pq::logWarn(kArea, "no body animation room in set ", set);
    body_->setAnimation(kAnimationId);
    body_->playRepeat();
    body_->setPosition(kBodyAt);
}

// Changes one stored part and draws the whole avatar again from parts_. A key outside kPartKeys is
// ignored and adds no entry to the map.
void PlayerAnime::setAnimePart(std::string_view key, std::string_view resource,
                               const PlayerAnimeProperty& property) {
    if (!isPartKey(key)) return;
    parts_[std::string(key)] = std::string(resource);
    setAinmeShow(parts_, property);
}

void PlayerAnime::ResetData() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!role) {
        pq::logWarn(kArea, "no role record: the avatar keeps its parts");
        return;
    }
    // The order must match kPartKeys, because the loop pairs the two by index: the third text, the
    // body resource, is stored under "bbody".
    const std::array<const std::string*, 5> texts = {&role->faceResource, &role->headResource,
                                                     &role->bodyResource, &role->weaponResource,
                                                     &role->wingResource};
    for (size_t i = 0; i < kPartKeys.size(); ++i) {
        // The record holds "key=value"; a bare resource is taken as it is.
        std::string key, value;
        // The key that is read is not used, as the loop index decides where the value goes. Both
        // "bhead=bhead3" and a bare "bhead3" end up as bhead3 under "bhead".
        if (!WAnimationManagerQox::getKeyAndValue(texts[i]->c_str(), key, value)) value = *texts[i];
        // An empty wing text has to become "null", because showWing takes any other value, even an
        // empty one, for a wing to draw.
        if (value.empty() && std::string_view(kPartKeys[i]) == "wing") value = kNoWing;
        parts_[kPartKeys[i]] = value;
    }
    PlayerAnimeProperty property;
    property.showWeapon = true;
    property.strengthenLevel = role->weaponStrengthenLevel;
    property.proficiency = role->weaponProficiency;
    property.vipLevel = role->vipLevel;
    property.qualifyingTier = role->qualifyingTier;
    property.doubleExpCard = role->doubleExpCard;
    setAinmeShow(parts_, property);
}

void PlayerAnime::showVipIcon(int level) {
    // The old badge goes before the level is looked at, so a level of 0 or less just clears it,
    // and a new level never stacks on the old one. The other two badges follow the same order.
    removeSlot(vipBadge_);
    if (level < 1) return;
    vipBadge_ = WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), kVipAt,
                                     Format("gameResources/ui/vip/vip%d.png", level), -1, 0);
    if (vipBadge_) vipBadge_->setScale(1.2f);
}

void PlayerAnime::showQualifyingIcon(int tier) {
    removeSlot(qualifyingBadge_);
    if (tier < 1) return;
    qualifyingBadge_ =
        WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), kQualifyingAt,
                             Format("gameResources/ui/qualifying/qualifying_%d.png", tier), -1, 0);
}

void PlayerAnime::showDoubleExperienceCard(bool on) {
    removeSlot(doubleExpBadge_);
    if (!on) return;
    doubleExpBadge_ = WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), kDoubleExpAt,
                                           playerPicture("exp_2.png"), -1, 0);
}

eng::Ptr<zrQoxSprite> PlayerAnime::createAnime(std::string_view set, std::string_view name,
                                               int playMode, float delay) {
    return WAnimationManagerQox::createAnime(set, name, playMode, delay);
}

// ----- the skill preview ------------------------------------------------------------------------

void PlayerAnime::appearSkillIcon() {
    // The wanted type is already on show, so repeated calls do not restart the running loops.
    if (skillType == shownSkillType_) return;
    if (shownSkillType_ != 0) cleanSkillIcon();
    // The glow has to come before the particles: showSkillIcon4_1 hangs its particle system on
    // glows_[0] and gives up if that slot is empty.
    fadeInFadeOutSkillIconSwitch(skillType);
    showSkillIconSwitch(skillType);
    shownSkillType_ = skillType;
}

// Empties the slots so that the next preview can fill them; the methods that build effects skip a
// slot that is taken. It also stops update, so a second rising z that is still due can't turn up
// in the next preview.
void PlayerAnime::cleanSkillIcon() {
    timer_ = 0;
    unscheduleUpdate();
    for (auto& glow : glows_)
        removeSlot(glow);
    for (auto& p : particles_)
        removeSlot(p);
    removeSlot(extra_);
    particleStart_ = eng::Vec2(0, 0);
    glowCentre_ = kGlowCentre;
}

void PlayerAnime::fadeInFadeOutSkillIconSwitch(int type) {
    if (colourGlowType(type)) return fadeInFadeOutSkillIcon1_1(type);
    switch (type) {
    case 5: return fadeInFadeOutSkillIcon5_1(type);
    case 7:
    case 18: return fadeInFadeOutSkillIcon7_1(type);
    case 8:
    case 14: return fadeInFadeOutSkillIcon8_1(type);
    case 11: return fadeInFadeOutSkillIcon2_1(type);
    case 19: return fadeInFadeOutSkillIcon6_1(type);
    default: return; // no preview
    }
}

void PlayerAnime::showSkillIconSwitch(int type) {
    if (colourGlowType(type)) {
        // The scale is read while the two particles are created, so it is set around these calls
        // and put back to 1 afterwards. Type 13 draws its picture at 0.3 of its size.
        particleScale_ = type == 13 ? 0.3f : 1.0f;
        showSkillIcon1_1(type);
        showSkillIcon1_2(type);
        particleScale_ = 1.0f;
        return;
    }
    switch (type) {
    case 5: return showSkillIcon5_1(type);
    case 7:
    case 18: return showSkillIcon4_1(type);
    case 8:
    case 14: showSkillIcon8_1(type); return showSkillIcon7_1(type);
    case 11: showSkillIcon2_1(type); return showSkillIcon2_2(type);
    case 19: return showSkillIcon6_1(type);
    default: return;
    }
}

void PlayerAnime::fadeInFadeOutSkillIcon1_1(int type) {
    // A taken slot means a glow is already running. If the picture can't be created the slot stays
    // empty, and a later call can try again.
    if (glows_[0]) return;
    auto glow = particle(playerPicture(colourGlow(type)), glowCentre_, 0);
    if (!glow) return;
    glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    pulse(glow.get(), 1.0f);
    glows_[0] = glow;
}

void PlayerAnime::fadeInFadeOutSkillIcon5_1(int type) {
    fadeInFadeOutSkillIcon1_1(13); // the white glow, 1 s in and 1 s out
    (void)type;
    // Starts the clock by which update brings in the second rising z, 0.2 seconds after the first.
    timer_ = 0;
    scheduleUpdate();
}

// The seal turns once while fading in, once while fading out, then rests for 1.5 seconds, which
// makes a round of 3.5 seconds. Types 7, 8, 14 and 18 get here through the two methods below.
void PlayerAnime::fadeInFadeOutSkillIcon4_1(int) {
    if (glows_[0]) return;
    auto seal = particle(playerPicture("seal.png"), glowCentre_, 0);
    if (!seal) return;
    seal->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    auto turning = [](bool in) {
        return eng::Spawn::create({in ? eng::Ptr<eng::FiniteTimeAction>(eng::FadeIn::create(1))
                                      : eng::Ptr<eng::FiniteTimeAction>(eng::FadeOut::create(1)),
                                   eng::RotateBy::create(1, 360)});
    };
    forever(seal.get(), {turning(true), turning(false), eng::DelayTime::create(1.5f)});
    glows_[0] = seal;
}

void PlayerAnime::fadeInFadeOutSkillIcon7_1(int type) {
    fadeInFadeOutSkillIcon4_1(type);
}

void PlayerAnime::fadeInFadeOutSkillIcon8_1(int type) {
    fadeInFadeOutSkillIcon4_1(type);
}

void PlayerAnime::fadeInFadeOutSkillIcon2_1(int) {
    if (!glows_[0]) {
        if (auto white = particle(playerPicture("white.png"), glowCentre_, 0)) {
            white->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            pulse(white.get(), 1.0f);
            glows_[0] = white;
        }
    }
    // The two slots are checked separately, so the bomb still appears when the white glow could
    // not be created.
    if (!glows_[1]) {
        if (auto bomb = particle(playerPicture("bomb.png"), glowCentre_, 0)) {
            bomb->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            bomb->setScale(0.3f);
            forever(bomb.get(),
                    {eng::Spawn::create({eng::FadeIn::create(1), eng::RotateBy::create(1, 360)}),
                     eng::Spawn::create({eng::FadeOut::create(1), eng::RotateBy::create(1, 360)})});
            glows_[1] = bomb;
        }
    }
}

void PlayerAnime::fadeInFadeOutSkillIcon6_1(int) {
    if (glows_[0]) return;
    auto glow = particle(playerPicture("immuno.png"), glowCentre_, 0);
    if (!glow) return;
    glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // particle() hands out sprites at opacity 0 and this loop only changes the scale, so without
    // this line the glow would stay invisible.
    glow->setOpacity(255);
    forever(glow.get(), {eng::ScaleTo::create(1, 1.2f), eng::ScaleTo::create(1, 1.0f)});
    glows_[0] = glow;
}

// Adds a sprite to the avatar at opacity 0, ready for a loop that opens with a fade in; callers
// whose loop has none must set the opacity themselves. On null nothing was added, and callers
// leave their slot empty.
eng::Ptr<eng::Sprite> PlayerAnime::particle(std::string_view picture, eng::Vec2 at, int z) {
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create(picture);
    if (!sprite) {
        pq::logWarn(kArea, "no picture ", picture);
        return nullptr;
    }
    sprite->setPosition(at);
    sprite->setOpacity(0);
    addChild(sprite, z);
    return sprite;
}

void PlayerAnime::showSkillIcon1_1(int type) {
    if (particles_[0]) return;
    // Has to be set before showSkillIcon1_2 runs, as that method derives its own start from it.
    // The cycle end for the colour types reads it again after each round.
    particleStart_ = kPathStart;
    const char* picture = type == 5 ? "small_z.png" : colourParticle(type);
    auto p = particle(playerPicture(picture), particleStart_, 2);
    if (!p) return;
    p->setAnchorPoint(eng::Vec2(0, 0));
    p->setScale(particleScale_);
    // The cycle end puts the particle back at its start (for type 5 always the path's start).
    forever(p.get(), {fadeAlong(true, 0.4f, kLegA, 0.4f), fadeAlong(false, 0.4f, kLegB, 0.4f),
                      fadeAlong(true, 0.4f, kLegA, 0.4f), fadeAlong(false, 0.4f, kLegB, 0.4f),
                      cycleEnd(type == 5 ? &PlayerAnime::showSkillIconCallfuncN5_1
                                         : &PlayerAnime::showSkillIconCallfuncN1_1)});
    particles_[0] = p;
}

// The legs last 0.28, 0.4, 0.4 and 0.52 seconds, 1.6 in all, the same as the four legs of 0.4 in
// showSkillIcon1_1. The two particles therefore finish their rounds together although they fade at
// different moments.
void PlayerAnime::showSkillIcon1_2(int type) {
    if (particles_[1]) return;
    const eng::Vec2 start = particleStart_ + kSecondPathOffset;
    const char* picture = type == 5 ? "small_z.png" : colourParticle(type);
    auto p = particle(playerPicture(picture), start, 2);
    if (!p) return;
    p->setAnchorPoint(eng::Vec2(0, 0));
    p->setScale(particleScale_);
    forever(p.get(), {fadeAlong(true, 0.28f, kLegA2, 0.28f), fadeAlong(false, 0.28f, kLegB, 0.4f),
                      fadeAlong(true, 0.4f, kLegA, 0.4f), fadeAlong(false, 0.4f, kLegD2, 0.52f),
                      cycleEnd(&PlayerAnime::showSkillIconCallfuncN1_2)});
    particles_[1] = p;
}

void PlayerAnime::risingZ(size_t slot, eng::Vec2 drift) {
    if (particles_[slot]) return;
    const eng::Vec2 start = kPathStart + kRisingOffset;
    auto p = particle(playerPicture("small_z.png"), start, 2);
    if (!p) return;
    p->setScale(0.8f);
    p->setOpacity(255);
    // With all three curve points equal, the z moves in a straight line, fast at first and then
    // slower: at half time it has covered 87.5% of the drift. It is gone after 0.4 of the 0.6
    // seconds.
    forever(p.get(), {eng::Spawn::create({eng::BezierBy::create(0.6f, {drift, drift, drift}),
                                          eng::FadeOut::create(0.4f)}),
                      cycleEnd(&PlayerAnime::showSkillIconCallfuncN5_2)});
    particles_[slot] = p;
}

void PlayerAnime::showSkillIcon5_1(int type) {
    showSkillIcon1_1(type);
    // Slot 2 takes the first rising z; slot 3 stays free for the one that update adds, which
    // drifts twice as far.
    risingZ(2, eng::Vec2(9.6f, 8));
    showSkillIcon1_2(type);
}

void PlayerAnime::showSkillIcon5_2(int) {
    risingZ(3, eng::Vec2(19.2f, 16));
}

void PlayerAnime::update(float dt) {
    timer_ += dt;
    // Does its work once: the first frame at or past 0.2 seconds adds the second z and ends the
    // updates. The type is checked again because skillType can change before appearSkillIcon is
    // called.
    if (timer_ >= 0.2f && skillType == 5) {
        showSkillIcon5_2(skillType);
        unscheduleUpdate();
    }
}

void PlayerAnime::showSkillIcon4_1(int type) {
    // The system becomes a child of the glow, so there is nothing to attach it to without
    // glows_[0]. Slot 4 is used by this effect alone.
    if (particles_[4] || !glows_[0]) return;
    const char* file = type == 7 ? "vampire.plist" : "absorb.plist";
    eng::Ptr<eng::ParticleSystem> system = eng::ParticleSystem::createFromFile(playerPicture(file));
    if (!system) {
        pq::logWarn(kArea, "no particle file ", file);
        return;
    }
    system->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size glow = glows_[0]->contentSize();
    // The position is in the glow's own coordinates: a glow of 100 by 80 puts the system at (50,
    // 40), its middle.
    system->setPosition(eng::Vec2(glow.width / 2, glow.height / 2));
    system->setAutoRemoveOnFinish(true);
    glows_[0]->addChild(system, 2);
    particles_[4] = system;
}

void PlayerAnime::showSkillIcon8_1(int) {
    if (particles_[0]) return;
    // Marks the first slot as used; the picture is never shown.
    particles_[0] = eng::Sprite::create();
}

void PlayerAnime::showSkillIcon7_1(int type) {
    // Types 8 and 14 keep their animation in extra_, apart from the particle slots, because it is
    // a zrQoxSprite that plays frames and follows no path.
    if (extra_) return;
    eng::Ptr<zrQoxSprite> anime =
        createAnime("baptize", type == 8 ? "small_thunder" : "small_tree", -1, 0.1f);
    anime->setPosition(glowCentre_);
    addChild(anime, 0);
    extra_ = anime;
}

// Fills two neighbouring slots with a white spot and a bomb on the same path; only the bomb turns
// as it moves. The given start must be the point that the matching cycle end returns to, or later
// rounds would run somewhere else than the first.
void PlayerAnime::whiteAndBomb(size_t firstSlot, eng::Vec2 start, bool toTheRight) {
    // Mirroring makes the two pairs cross: the left one runs from x 207 to 149.4, the right one
    // from 140 to 197.6.
    const eng::BezierPoints out = toTheRight ? mirrored(kLegL1) : kLegL1;
    const eng::BezierPoints back = toTheRight ? mirrored(kLegL2) : kLegL2;
    for (size_t slot : {firstSlot, firstSlot + 1}) {
        if (particles_[slot]) continue;
        const bool bomb = slot == firstSlot + 1;
        auto p = particle(playerPicture(bomb ? "bomb.png" : "white.png"), start, 100);
        if (!p) continue;
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        p->setScale(bomb ? 0.1f : 0.33f);
        forever(p.get(),
                {fadeAlong(true, 0.4f, out, 0.4f, bomb), fadeAlong(false, 0.4f, back, 0.4f, bomb),
                 cycleEnd(toTheRight ? &PlayerAnime::showSkillIconCallfuncN2_2
                                     : &PlayerAnime::showSkillIconCallfuncN2_1)});
        particles_[slot] = p;
    }
}

void PlayerAnime::showSkillIcon2_1(int) {
    particleStart_ = kPairLeft;
    whiteAndBomb(0, particleStart_, false);
}

void PlayerAnime::showSkillIcon2_2(int) {
    // Uses slots 2 and 3, since showSkillIcon2_1 has taken 0 and 1 for the other pair.
    whiteAndBomb(2, kPairRight, true);
}

void PlayerAnime::showSkillIcon6_1(int) {
    for (size_t slot : {size_t(0), size_t(1)}) {
        if (particles_[slot]) continue;
        const bool first = slot == 0;
        auto p = particle(playerPicture(first ? "small_immuno01.png" : "small_immuno02.png"),
                          kImmunoAt, 100);
        if (!p) continue;
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        p->setOpacity(first ? 180 : 255);
        // The two pictures turn in opposite directions, once a second. A full turn ends where it
        // began, so no cycle end is needed here.
        p->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, first ? 360 : -360)));
        particles_[slot] = p;
    }
}

// The ends of the particles' rounds: each goes back to the start of its path for the next one.

eng::Ptr<eng::CallFunc> PlayerAnime::cycleEnd(void (PlayerAnime::*end)(eng::Node*)) {
    // The callback holds a plain pointer to the avatar and must not run after the avatar is gone.
    // The particles that run it are the avatar's own children, and cleanSkillIcon takes them off.
    // The curves are relative, so without this step each round would begin where the last one
    // ended.
    return eng::CallFunc::create([this, end](eng::Node* particle) { (this->*end)(particle); });
}

void PlayerAnime::showSkillIconCallfuncN1_1(eng::Node* particle) {
    particle->setPosition(particleStart_);
}

void PlayerAnime::showSkillIconCallfuncN1_2(eng::Node* particle) {
    // The same sum as in showSkillIcon1_2, so the particle returns exactly to where it was
    // created.
    particle->setPosition(particleStart_ + kSecondPathOffset);
}

void PlayerAnime::showSkillIconCallfuncN2_1(eng::Node* particle) {
    particle->setPosition(particleStart_);
}

void PlayerAnime::showSkillIconCallfuncN2_2(eng::Node* particle) {
    // Goes back to a constant and not to particleStart_, which holds the start of the other pair
    // at this time.
    particle->setPosition(kPairRight);
}

void PlayerAnime::showSkillIconCallfuncN5_1(eng::Node* particle) {
    particle->setPosition(kPathStart);
}

void PlayerAnime::showSkillIconCallfuncN5_2(eng::Node* particle) {
    // A rising z starts its drift again fully shown.
    particle->setPosition(kPathStart + kRisingOffset);
    particle->setOpacity(255);
}

// ----- stage and touch --------------------------------------------------------------------------

void PlayerAnime::onExit() {
    // The effects loop without end, so they are taken down when the avatar leaves the stage; body,
    // wing, weapon and badges stay.
    cleanSkillIcon();
    WuiLayer::onExit();
}

bool PlayerAnime::touchBegan(eng::Touch* touch) {
    if (!body_ || !touchOpensInfo) return WuiLayer::touchBegan(touch);
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    // The body's position is used as the lower left corner of the area that reacts, so a body of
    // 80 by 120 at (100, 20) covers x 100 to 180 and y 20 to 140.
    const eng::Rect rect(body_->position(), body_->contentSize());
    if (!rect.contains(at)) return WuiLayer::touchBegan(touch);
    eng::Scene* running = eng::Director::instance().runningScene();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    // The panel opens only while the running scene has a child with the shop popup tag and the
    // role record is there to supply the player id.
    if (running && running->childByTag(kShopPopupTag) && role) {
        if (eng::Ptr<eng::Node> panel = pq::navigation().selfInfoPanel(role->playerId))
            running->addChild(panel, 0, kInfoPanelTag);
    }
    // A touch on the body is taken even when no panel was opened; only touches outside it go on to
    // WuiLayer.
    return true;
}

// ----- the card variant
// ---------------------------------------------------------------------------

eng::Ptr<PlayerShow> PlayerShow::node() {
    auto show = eng::Ptr<PlayerShow>::adopt(new PlayerShow());
    show->setIsTouchEnabled(true, false);
    show->InitData();
    return show;
}

void PlayerShow::InitData() {
    setContentSize(eng::Size(kWidth, 640));
    // The captions hang from their upper left corners at heights 620, 560, 500 and 440.
    float y = 620;
    for (const char* caption : {"information_name.png", "information_id.png",
                                "information_community.png", "information_EXP.png"}) {
        WuiHelper::addSprite(this, eng::Vec2(0, 1), eng::Vec2(20, y), playerPicture(caption), -1,
                             0);
        y -= 60;
    }
    // Without a role record the card shows its captions and no values.
    if (const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get()) {
        setMoney(role->ticket, role->gold, role->honor);
        setPlayerLevel(role->level);
        setPlayerID(role->playerId);
        setPlayerName(role->playerName);
        setPlayerCommunity(role->communityName);
        setPlayerExp(role->exp, role->level);
    }
}

void PlayerShow::setMoney(int ticks, int gold, int honor) {
    setPlayerTicks(ticks);
    setPlayerGold(gold);
    setPlayerHonor(honor);
}
