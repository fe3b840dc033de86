#pragma once
/// The community skills: the player's contribution, gold and diamonds and thirty skill tiles in
/// five tiers of six. A tier opens at its community level; a tapped tile opens the purchase box,
/// which shows the description and the three prices and buys the skill, which then runs for a
/// while with a countdown on its tile.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/community/CommunityMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/TouchableSprite.h"

#include <functional>

class WuiScrollLayer;
class CRadioMenuItem;
namespace eng {
class Label;
}

/// A skill tile: icon, grade and, while the skill runs, its countdown.
class CommunitySkillItem : public TouchableSprite {
public:
    static eng::Ptr<CommunitySkillItem> ItemWithFile(std::string_view background,
                                                     std::string_view icon, std::string_view grade,
                                                     int32_t seconds);
    /// The tile of a listed skill: the icon under "gameResources/ui/", the grade from the
    /// skill's name, its countdown; it answers taps inside `clip` with `tapped`. Null when the
    /// background picture is missing.
    static eng::Ptr<CommunitySkillItem> tile(std::string_view background, const std::string& icon,
                                             const std::string& name, int32_t seconds,
                                             eng::Rect clip,
                                             std::function<void(TouchableSprite*)> tapped);
    /// A skill's grade: the last character of its name ("" for an empty name).
    static std::string gradeOf(const std::string& name);
    std::string describe() const override { return "CommunitySkillItem"; }

protected:
    CommunitySkillItem() = default;

private:
    void initItem(std::string_view icon, std::string_view grade, int32_t seconds);
};

class Scene_CommunitySkill : public Layer_Frame {
public:
    static constexpr int kGoldLabelTag = 100, kDiamondLabelTag = 101;
    static constexpr int kSkills = 30, kTiers = 5, kPlaces = 6;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CommunitySkill> node();
    static Scene_CommunitySkill* running();

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void refreshItem();
    void onItemClickCallBack(TouchableSprite* tile);
    void onReturnClick();
    /// Shows the player's gold and diamonds of the role record.
    void showMoney();

    const CommunityGetSkillOk& skills() const { return kept_; }
    WuiScrollLayer* skillArea() const { return area_.get(); }
    std::string describe() const override { return "Scene_CommunitySkill"; }

protected:
    Scene_CommunitySkill() = default;

private:
    void inital();
    void addCommunityPlayerInfo();
    void addLevelSprite(int tier);
    void addSkillItem(int tier, int place);
    bool built_ = false;
    CommunityGetSkillOk kept_;
    eng::Ptr<WuiScrollLayer> area_;
    eng::Ptr<eng::Label> contribution_;
};

namespace pq::community {
/// The scrolling description of a skill's box: an area of `size` at `at`, clipped from
/// `clipOrigin` over `clip`, holding an empty multi-line label `labelX` from its left edge.
void addSkillDescription(eng::Node* box, eng::Size size, eng::Vec2 at, eng::Vec2 clipOrigin,
                         eng::Size clip, float labelX, eng::Ptr<WuiScrollLayer>& area,
                         eng::Ptr<eng::Label>& label);
/// Shows a description in that area.
void showSkillDescription(WuiScrollLayer* area, eng::Label* label, const std::string& text);
/// Asks for a skill's description and prices with the loading notice.
void requestSkillInfo(Layer_Frame& box, int32_t skillId);
} // namespace pq::community

/// The purchase box of one skill.
class BuySkillLayer : public Layer_Frame {
public:
    static constexpr int kChooseWayNotice = 65, kBoughtNotice = 56;
    static eng::Ptr<BuySkillLayer> node();
    void setSkillId(int32_t id) { skillId_ = id; }
    void setCanBuy(bool can) { canBuy_ = can; }
    bool canBuy() const { return canBuy_; }
    int32_t purchaseWay() const { return way_; }

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onBuySkillClick();
    void onGoldBuySelected();
    void onDiamondBuySelected();
    void onContributionBuySelected();
    void onCloseClick();
    void TheWayButCommunitySkill(int32_t way) { way_ = way; }
    eng::MenuItemSprite* buyButton() const { return buy_.get(); }
    std::string describe() const override { return "BuySkillLayer"; }

protected:
    BuySkillLayer() = default;

private:
    void initial();
    void loadData();
    bool built_ = false;
    int32_t skillId_ = 0;
    bool canBuy_ = true;
    int32_t way_ = 0;
    std::string goldPrice_, diamondPrice_, contributionPrice_, icon_;
    eng::Ptr<eng::MenuItemSprite> buy_;
    eng::Ptr<WuiScrollLayer> area_;
    eng::Ptr<eng::Label> description_;
};
