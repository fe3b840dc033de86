/*
 * Builds a figure by giving one sprite its poses through the animation manager and, for a hero,
 * hanging a second sprite behind it as a child for the wing. A hero's wing starts hidden; a later
 * setAnimation call picks the pose and starts or stops the wing with it. The pose, flip and
 * opacity setters act on the wing first and then on the base sprite. The factories also store
 * their inputs, so that copy can run the same construction again.
 */
#include "battle/sim/fighters/WShopCharacter.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

namespace {
constexpr const char* kArea = "figure";
constexpr const char* kWingSet = "Wing";
constexpr const char* kWingAnimation = "wing";
constexpr const char* kWingPart = "wing";
/// A wing entry of this name means the hero wears no wing.
constexpr const char* kNoWing = "null";

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}
} // namespace

eng::Ptr<WShopCharacter> WShopCharacter::node() {
    auto figure = eng::Ptr<WShopCharacter>::adopt(new WShopCharacter());
    if (!figure->init()) return nullptr;
    return figure;
}

bool WShopCharacter::init() {
    wingSprite = nullptr;
    sex = 0;
    return true;
}

eng::Ptr<WShopCharacter> WShopCharacter::shopCharaWithDesc(zrQoxEquipMap partMap, int sex) {
    eng::Ptr<WShopCharacter> figure = node();
    if (!figure) return nullptr;
    figure->sex = sex;
    // Stored before the weapon is erased and the beaten face is added, so copy starts from the
    // caller's map and repeats both edits itself.
    figure->recipeParts_ = partMap;
    const std::string_view set = setNameFor(sex);

    // The figure never holds a weapon.
    partMap.erase("weapon");
    // A pose that cannot be added is only logged; the figure is still returned without it.
    if (!WAnimationManagerQox::addAnimationToCharater(set, "room", figure.get(), Standing, partMap,
                                                      kFrameDelay, true))
        pq::logWarn(kArea, "no standing pose in ", set);
    // Added after the standing pose is built, so only the beaten pose is requested with this part.
    partMap["bface"] = "bface";
    if (!WAnimationManagerQox::addAnimationToCharater(set, "lose", figure.get(), Beaten, partMap,
                                                      kFrameDelay, false))
        pq::logWarn(kArea, "no beaten pose in ", set);

    auto wing = partMap.find(kWingPart);
    const std::string wingPart = wing == partMap.end() ? std::string() : wing->second;
    if (wingPart != kNoWing) {
        eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
        if (sprite) {
            const zrQoxEquipMap wingMap{{kWingPart, wingPart}};
            eng::Ptr<zrQoxAnimation> flutter = zrQoxAnimationPool::sharedAnimationPool().animation(
                kWingSet, kWingAnimation, wingMap, false);
            // Without an animation the sprite is still attached below, so wingSprite being set
            // does not prove that a flutter was found.
            if (flutter) {
                sprite->addAnimationToDict(0, flutter);
                sprite->setAnimation(0);
            }
            sprite->setScale(kWingScale);
            sprite->setVisible(false);
            // Pixels become points here: at a content scale of 2, (120, 160) is placed at (60,
            // 80).
            sprite->setPosition(eng::Vec2(kWingStartX, kWingStartY) * (1 / contentScale()));
            figure->addChild(sprite, -1);
            figure->wingSprite = sprite;
        }
    }
    return figure;
}

eng::Ptr<WShopCharacter> WShopCharacter::shopCharaForGuai(std::string_view setName,
                                                          const zrQoxEquipMap& partMap) {
    eng::Ptr<WShopCharacter> figure = node();
    if (!figure) return nullptr;
    figure->monsterSet_ = std::string(setName);
    figure->recipeParts_ = partMap;
    if (!WAnimationManagerQox::addAnimationToCharater(setName, "stand", figure.get(), Standing,
                                                      partMap, kFrameDelay, false))
        pq::logWarn(kArea, "no standing pose in ", setName);
    return figure;
}

eng::Ptr<WShopCharacter> WShopCharacter::copy() const {
    // Only the monster factory fills the set name, so it decides which factory runs. Pose, flip
    // and opacity are not carried over.
    if (!monsterSet_.empty()) return shopCharaForGuai(monsterSet_, recipeParts_);
    return shopCharaWithDesc(recipeParts_, sex);
}

void WShopCharacter::setAnimation(int id) {
    if (wingSprite) {
        if (id == Standing) {
            wingSprite->playRepeat();
            wingSprite->setVisible(true);
        } else {
            wingSprite->stopPlay();
            wingSprite->setVisible(false);
        }
    }
    zrQoxSprite::setAnimation(id);
}

void WShopCharacter::setFlipX(bool flip) {
    if (wingSprite) {
        wingSprite->setFlipX(flip);
        // The x comes from the figure's anchor, which depends on the pose shown, so choose the
        // pose before flipping.
        wingSprite->setPosition(eng::Vec2(anchorPointInPixels().x, kWingY) * (1 / contentScale()));
    }
    zrQoxSprite::setFlipX(flip);
}

void WShopCharacter::setOpacity(uint8_t opacity) {
    if (wingSprite) wingSprite->setOpacity(opacity);
    zrQoxSprite::setOpacity(opacity);
}
