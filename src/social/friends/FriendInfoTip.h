#pragma once
/// The small panel that describes one worn item: its picture, its stars, its name, the gems set
/// in it with their effects and, for a weapon, one or two weapon skills with their lock marks.
/// All of it comes from one list of texts the server prepared; the tip sizes itself from it and
/// takes no touches (its opener removes it on the next touch).
#include "social/friends/ViewPlayerRules.h"
#include "ui/WuiLayer.h"

#include <string>
#include <vector>

class FriendInfoTip : public WuiLayer {
public:
    static constexpr const char* kBackground = "gameResources/ui/property/property_bg.png";
    static constexpr const char* kStar = "gameResources/ui/property/property_star.png";
    static constexpr const char* kLine = "gameResources/ui/property/player_line.png";
    static constexpr const char* kSkillFrame =
        "gameResources/ui/property/proprrty_equipment_bg.png";
    static constexpr const char* kLock = "gameResources/ui/property/property_lock.png";
    static constexpr float kMargin = 20;

    static eng::Ptr<FriendInfoTip> node();

    /// Keeps the texts and the weapon flag; call before the tip enters the stage.
    void initFriendInfoTip(const std::vector<std::string>& texts, bool isWeapon);
    /// Keeps a worn-item row of the own information panel (its own order of texts).
    void initPanelTip(const std::vector<std::string>& row, bool isWeapon);

    void onEnter() override;

    /// The background's size once built.
    float backgroundHeight() const { return size_.height; }
    float backgroundWidth() const { return size_.width; }
    int starCount() const { return stars_; }
    const pq::viewplayer::TipTexts& texts() const { return texts_; }
    int stoneNum() const;
    int skillNum() const;
    std::string describe() const override { return "FriendInfoTip"; }

protected:
    FriendInfoTip() = default;

private:
    void build();
    void addBgSprite();
    void addHeadMessage();
    void addAllStone();
    void addStone(int group, const pq::viewplayer::GemGroup& gem);
    void addAllLines();
    void addAllSkill();
    void addSkill(const std::string& title, const std::string& text, bool locked);
    void addLine(float y);

    bool weapon_ = false;
    pq::viewplayer::TipTexts texts_;
    std::array<pq::viewplayer::GemGroup, 3> gems_{};
    pq::viewplayer::TipSize size_{0, 0};
    int stars_ = 0;
    float x_ = 0, y_ = 0;
    bool built_ = false;
};
