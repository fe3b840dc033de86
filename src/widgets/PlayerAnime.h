#pragma once
/// The player's avatar as many screens show it: a 200 x 400 touch layer with the hero's body put
/// together from equipment parts, the wing behind it, the equipped weapon with its strengthen
/// level and proficiency, the VIP, qualifying and double-experience badges and a looping preview
/// of the weapon's skill effect. Screens create it, set `sex` (and `skillType`), then hand it the
/// part texts of an equipment reply, or let it show the logged-in player (`ResetData`).
#include "spritekit/zrQoxIWCO.h"
#include "ui/TextLayoutCheck.h"
#include "ui/WuiLayer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class zrQoxSprite;
namespace eng {
class Sprite;
class CallFunc;
} // namespace eng

/// The extras that travel with the parts.
struct PlayerAnimeProperty {
    bool showWeapon = false;
    int strengthenLevel = 0;
    /// In hundredths of a percent; -1 shows none.
    int proficiency = -1;
    int vipLevel = 0;
    int qualifyingTier = 0;
    bool doubleExpCard = false;
};

class PlayerAnime : public WuiLayer, public pq::CharacterFigure {
public:
    static constexpr float kWidth = 200, kHeight = 400;
    /// Tags of the weapon group.
    enum Tag { kWeaponTag = 100, kProficiencyTextTag = 101, kProficiencyBackTag = 102 };
    /// Tags the touch looks for and gives: the shop popup, the information panel.
    static constexpr int kShopPopupTag = 108, kInfoPanelTag = 109;
    enum Sex { kNoSex = -1, kBoy = 0, kGirl = 1 };

    static eng::Ptr<PlayerAnime> node();
    ~PlayerAnime() override;

    /// One "key=value" text a worn item (the animation-name column of an equipment reply).
    void setAinmeShow(const std::vector<std::string>& parts, const PlayerAnimeProperty& property);
    void setAinmeShow(const zrQoxEquipMap& parts, const PlayerAnimeProperty& property);
    void setAinmeShowBase(const zrQoxEquipMap& parts, const PlayerAnimeProperty& property);
    /// The body alone.
    void setAinmeShow(zrQoxEquipMap parts);
    /// Changes one of "bhead", "bface", "bbody", "weapon", "wing"; other keys are ignored.
    void setAnimePart(std::string_view key, std::string_view resource,
                      const PlayerAnimeProperty& property);
    /// The logged-in player's own avatar from the role record.
    void ResetData();

    void appearSkillIcon();
    void cleanSkillIcon();
    void showVipIcon(int level);
    void showQualifyingIcon(int tier);
    void showDoubleExperienceCard(bool on);

    /// A tile sprite playing one animation of a set in its default parts: forever for play mode
    /// -1, once for 1, not at all otherwise; at (0, 0), not added.
    static eng::Ptr<zrQoxSprite> createAnime(std::string_view set, std::string_view name,
                                             int playMode, float delay);

    void update(float dt) override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "PlayerAnime"; }

    const zrQoxEquipMap& partMap() const { return parts_; }
    zrQoxSprite* body() const { return body_.get(); }
    zrQoxSprite* wing() const { return wing_.get(); }
    int shownSkillType() const { return shownSkillType_; }

    int skillType = 0;
    int sex = kNoSex;
    bool touchOpensInfo = false;

protected:
    PlayerAnime();
    void initAnimeShow();

    // The skill preview: glows first, then particles; each member fills its own slot once.
    void fadeInFadeOutSkillIconSwitch(int type);
    void showSkillIconSwitch(int type);
    void fadeInFadeOutSkillIcon1_1(int type); // colour glow
    void fadeInFadeOutSkillIcon2_1(int type); // white and bomb glows
    void fadeInFadeOutSkillIcon4_1(int type); // seal glow
    void fadeInFadeOutSkillIcon5_1(int type); // white glow of the z particles
    void fadeInFadeOutSkillIcon6_1(int type); // immunity pulse
    void fadeInFadeOutSkillIcon7_1(int type); // seal glow with a particle system
    void fadeInFadeOutSkillIcon8_1(int type); // seal glow with a tile animation
    void showSkillIcon1_1(int type);          // path P1
    void showSkillIcon1_2(int type);          // path P2
    void showSkillIcon2_1(int type);          // white and bomb pair to the left
    void showSkillIcon2_2(int type);          // ... and to the right
    void showSkillIcon4_1(int type);          // particle system in the seal glow
    void showSkillIcon5_1(int type);          // first rising z
    void showSkillIcon5_2(int type);          // second rising z, 0.2 s later
    void showSkillIcon6_1(int type);          // spinning immunity rings
    void showSkillIcon7_1(int type);          // tile animation at the glow centre
    void showSkillIcon8_1(int type);          // first particle slot marked used
    // The ends of the particles' rounds, each given its particle.
    void showSkillIconCallfuncN1_1(eng::Node* particle);
    void showSkillIconCallfuncN1_2(eng::Node* particle);
    void showSkillIconCallfuncN2_1(eng::Node* particle);
    void showSkillIconCallfuncN2_2(eng::Node* particle);
    void showSkillIconCallfuncN5_1(eng::Node* particle);
    void showSkillIconCallfuncN5_2(eng::Node* particle);

private:
    void showWeaponGroup(const zrQoxEquipMap& parts, const PlayerAnimeProperty& property);
    void showWing(zrQoxEquipMap& parts);
    eng::Ptr<eng::Sprite> particle(std::string_view picture, eng::Vec2 at, int z);
    eng::Ptr<eng::CallFunc> cycleEnd(void (PlayerAnime::*end)(eng::Node*));
    void risingZ(size_t slot, eng::Vec2 drift);
    /// A white light and a turning bomb that fly one way and back, in two particle slots.
    void whiteAndBomb(size_t firstSlot, eng::Vec2 start, bool toTheRight);

    zrQoxEquipMap parts_;
    int shownSkillType_ = 0;
    static constexpr size_t kGlowSlots = 2, kParticleSlots = 6;
    std::array<eng::Ptr<eng::Node>, kGlowSlots> glows_;
    std::array<eng::Ptr<eng::Node>, kParticleSlots> particles_;
    eng::Ptr<eng::Node> extra_;
    eng::Vec2 particleStart_;
    eng::Vec2 glowCentre_;
    float timer_ = 0;
    float particleScale_ = 1;
    eng::Ptr<zrQoxSprite> body_;
    eng::Ptr<zrQoxSprite> wing_;
    eng::Ptr<eng::Node> vipBadge_, qualifyingBadge_, doubleExpBadge_;
};

/// The avatar with a column of caption pictures (name, id, community, experience). Its value
/// setters change nothing that the card shows; no screen creates it.
class PlayerShow : public PlayerAnime {
public:
    static eng::Ptr<PlayerShow> node();
    void InitData();
    void setPlayerTicks(int) {}
    void setPlayerGold(int) {}
    void setPlayerHonor(int) {}
    void setMoney(int ticks, int gold, int honor);
    void setPlayerLevel(int) {}
    void setPlayerName(const std::string&) {}
    void setPlayerID(int) {}
    void setPlayerCommunity(const std::string&) {}
    void setPlayerExp(int, int) {}
    std::string describe() const override { return "PlayerShow"; }

protected:
    PlayerShow() = default;
};
