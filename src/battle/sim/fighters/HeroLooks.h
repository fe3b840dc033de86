#pragma once
/// The looks every hero is built with, whichever battle it fights: the body animations from its
/// avatar parts and attack style, its shells' animations, its crater pair, its display figure,
/// the avatar without weapon for the HUD, the overlay of its special effects and the rage badge.
#include "engine/Ref.h"
#include "spritekit/zrQoxSprite.h"

#include <memory>
#include <string>
#include <vector>

class WImage;
class WShopCharacter;
struct CraterMask;

struct HeroLooks {
    eng::Ptr<zrQoxAnimation> flyAnim, bigFlyAnim, blastAnim, frozenAnim;
    std::unique_ptr<WImage> craterBurn;
    std::unique_ptr<CraterMask> craterMask;
    eng::Ptr<WShopCharacter> portrait;
    eng::Ptr<zrQoxSprite> plainAvatar, effectSprite, angrySprite;
    /// Radii of the blast reach and of a direct hit, from the body's width.
    float blastReachRadius = 0, directHitRadius = 0;

    /// Builds the looks onto `body` (its animations by id, the effect sprite and the badge as
    /// its children). `allEffects` false keeps the effect overlay to the first six effects (the
    /// boss-map hero's).
    static HeroLooks build(zrQoxSprite& body, const std::vector<std::string>& parts, int sex,
                           int attackStyle, bool allEffects);
};
