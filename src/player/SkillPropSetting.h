#pragma once
/// The battle loadout popup: the player chooses the skills and props to carry into battle. A
/// tab row switches the list between the skills and the props the player can use; pressing an
/// entry puts it into the first free slot, pressing a carried slot takes it out. Props cost
/// gold when they go into a slot; too little gold opens the not-enough box. The server's
/// answer to every change replaces the account's carried list, which the battle reads.
///
/// The room, the boss-map room, the team challenge and the world-boss hall open it over
/// themselves; closing asks for the carried lists again, then calls the exit callback.
#include "base/Lifeline.h"
#include "ui/RadioMenuItems.h"
#include "ui/UI_PushSceneFrame.h"

#include <array>
#include <functional>
#include <memory>

class PlayerMoney;
class WuiScrollMenu;
class WuiSelectItem;
class WuiTeachLayerLockTouch;
class WDialog;
class WuiButtonBackgroundAni;
struct PlayerGetSkillListOk;
namespace eng {
class Label;
class Menu;
class Sprite;
} // namespace eng

/// One entry of the list: a background that changes while pressed, the item's icon and its
/// description.
class SkillItem : public pq::TwoPictureItem {
public:
    static constexpr const char* kBackground = "gameResources/ui/skill/iteam_bg.png";
    static constexpr const char* kPressed = "gameResources/ui/skill/iteam_sel_bg.png";
    static constexpr const char* kDefaultIcon = "gameResources/ui/skill/Plyaer_Icon.png";
    static constexpr float kTextWidth = 260;
    static constexpr float kIconX = 60, kTextX = 120;

    static eng::Ptr<SkillItem> itemWithTarget(Callback callback);
    virtual void InitData();
    virtual void InitProtocol() {}
    /// The icon from "gameResources/" + path; the default one stays when that cannot be loaded.
    void setIcon(std::string_view path);
    void setText1(std::string_view text);
    void setItemId(int32_t id) { itemId_ = id; }
    int32_t itemId() const { return itemId_; }
    eng::Sprite* icon() const { return icon_.get(); }
    eng::Label* text() const { return text_.get(); }
    std::string describe() const override { return "SkillItem"; }

protected:
    SkillItem() = default;

private:
    void placeIcon();

    eng::Ptr<eng::Sprite> icon_;
    eng::Ptr<eng::Label> text_;
    int32_t itemId_ = 0;
};

class SkillPropSetting : public UI_PushSceneFrame {
public:
    enum Tab : int { NoTab = 0, SkillsTab = 1, PropsTab = 2 };
    /// The world-boss hall adds the popup with this tag.
    static constexpr int kWorldBossTag = 100;
    /// The tutorial stage at which the popup runs its guide step, and the stage after it.
    static constexpr int kGuideStage = 10, kStageAfterGuide = 12;
    /// The tutorial step reported when the guide moves to its last step, and when it closes.
    static constexpr int kGuideFullStep = 27, kGuideClosedStep = 3;
    /// The gold pack of the shop and the SMS offer of gold.
    static constexpr int kGoldItem = 26, kSmsGoldItem = 5, kSmsPurpose = 9;

    /// A reply that replaces one of the lists: of props or skills, carried or offered, after a
    /// change or not.
    struct ListReply {
        int sub;
        bool props, carried, change;
    };

    static eng::Ptr<SkillPropSetting> node();
    ~SkillPropSetting() override;

    /// `fn(user)` runs after the popup has closed.
    void registerExitClickCallback(void (*fn)(void*), void* user);
    /// The same for callers with state of their own.
    void setExitCallback(std::function<void()> callback) { exit_ = std::move(callback); }

    virtual void InitTopMenu();
    virtual void InitSkillPropList();
    virtual void BuildSkillPropList(const PlayerGetSkillListOk& list);

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onActionEnter() override {}
    void onEnter() override;
    void onClose() override;

    // What a touch does.
    void _onSelectTopMenu(Tab tab);
    void _onSelectItem(int row);
    void _onSelectSkill(int slot);
    void _onSelectProp(int slot);

    Tab tab() const { return tab_; }
    WuiScrollMenu* list() const { return list_.get(); }
    WuiSelectItem* skillSlot(int i) const { return skillSlots_[size_t(i)].get(); }
    WuiSelectItem* propSlot(int i) const { return propSlots_[size_t(i)].get(); }
    PlayerMoney* money() const { return money_.get(); }
    const PlayerGetSkillListOk* keptSkills() const { return skills_.get(); }
    const PlayerGetSkillListOk* keptProps() const { return props_.get(); }
    int pendingPrice() const { return pendingPrice_; }
    int changeCount() const { return changes_; }
    int goldPerDiamond() const { return goldPerDiamond_; }
    bool guideShown() const;
    std::string describe() const override { return "SkillPropSetting"; }

protected:
    SkillPropSetting() = default;

private:
    void InitPlayerSkillProp();
    void setMenuPlayerSkill();
    void setMenuPlayerProp();
    void onList(PlayerGetSkillListOk& list);
    void keepList(const ListReply& reply, PlayerGetSkillListOk* list);
    /// A press on a carried slot, of the props column or the skills column.
    void pressSlot(bool props, int slot);
    void showSlots(const std::array<eng::Ptr<WuiSelectItem>, 4>& slots,
                   const PlayerGetSkillListOk* carried);
    void refillList();
    void askList(Tab tab);
    void sendChange(bool skill, int32_t itemId, int slot);
    void openNotEnoughGold();
    /// The not-enough box's OK: the shop's buy dialog for the gold pack.
    void CreateGold();
    /// The not-enough box's OK where SMS payment is on: asks for an SMS serial id.
    void goldReplaceCallback();
    /// The gold pack was bought: the money bar follows the player-info reply.
    void Callbackbuysucceed() {}

    // The guide step of the new-player tutorial.
    void startGuide();
    void teachDialogCallback(int kind);
    void guideToLastStep();
    void guideNudge();
    /// Shows or hides the guide's bubble now, and the opposite after `seconds`.
    void flipBubble(bool shown, float seconds);
    void dialogShow();
    void dialogHide();
    void endGuide();

    Tab tab_ = NoTab;
    std::unique_ptr<PlayerGetSkillListOk> skills_, props_;
    eng::Ptr<eng::Menu> tabs_;
    std::array<eng::Ptr<eng::MenuItem>, 2> tabItems_;
    eng::Ptr<eng::Node> listBackground_;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<eng::Menu> skillMenu_, propMenu_;
    std::array<eng::Ptr<WuiSelectItem>, 4> skillSlots_, propSlots_;
    eng::Ptr<PlayerMoney> money_;
    int pendingPrice_ = 0;
    int changes_ = 0;
    int goldPerDiamond_ = 0;
    bool built_ = false;
    eng::Ptr<WuiTeachLayerLockTouch> lock_;
    eng::Ptr<WDialog> bubble_;
    eng::Ptr<WuiButtonBackgroundAni> glow_;
    std::function<void()> exit_;
};
