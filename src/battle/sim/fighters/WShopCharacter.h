#pragma once
/// The large still figure of a fighter that screens show outside the battlefield: loading
/// plates, result and reward rows, the big-skill cut-in. A tile sprite with two poses, standing
/// (0) and beaten (1, heroes only), and for heroes with wings a wing sprite behind it that
/// flutters exactly while the standing pose is shown.
#include "spritekit/zrQoxIWCO.h"
#include "spritekit/zrQoxSprite.h"

#include <string>
#include <string_view>

class WShopCharacter : public zrQoxSprite {
public:
    enum Pose { Standing = 0, Beaten = 1 };
    /// Where the wing sits on the figure, in pixels.
    static constexpr float kWingY = 100;
    static constexpr float kWingStartX = 120, kWingStartY = 160;
    static constexpr float kWingScale = 2.0f;
    static constexpr float kFrameDelay = 0.2f;

    /// An empty figure: scale 1, no wing, `sex` 0; its anchor comes from the pose shown.
    static eng::Ptr<WShopCharacter> node();
    /// A hero's figure from its equipment map (the weapon is never shown); none when it cannot
    /// be made. No pose is current yet: callers choose one with `setAnimation`.
    static eng::Ptr<WShopCharacter> shopCharaWithDesc(zrQoxEquipMap partMap, int sex);
    /// A monster's figure: the standing pose "stand" of its set, worn with the map.
    static eng::Ptr<WShopCharacter> shopCharaForGuai(std::string_view setName,
                                                     const zrQoxEquipMap& partMap);

    /// A second figure made the same way as this one, for a screen that shows it while this one
    /// stays where it is (a node has one parent); none when it cannot be made.
    eng::Ptr<WShopCharacter> copy() const;

    /// The pose; the wing flutters and shows for the standing pose, stops and hides otherwise.
    void setAnimation(int id);
    /// Mirrors the figure and its wing; the wing keeps the same place either way.
    void setFlipX(bool flip);
    /// Dims the wing and the figure alike.
    void setOpacity(uint8_t opacity) override;

    zrQoxSprite* wing() const { return wingSprite.get(); }
    /// The animation set the figure was made from ("shopBoy" or "shopGirl").
    static std::string_view setNameFor(int sex) { return sex != 0 ? "shopGirl" : "shopBoy"; }
    std::string describe() const override { return "WShopCharacter"; }

    eng::Ptr<zrQoxSprite> wingSprite;
    int sex = 0;

private:
    /// How the figure was made, for `copy`: a hero's map, or a monster's set and map.
    zrQoxEquipMap recipeParts_;
    std::string monsterSet_;

protected:
    WShopCharacter() = default;
    bool init();
};
