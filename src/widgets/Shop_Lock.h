#pragma once
/// Chooses which one of a strengthened item's skills stays locked when the item is strengthened
/// again. Built like the buy dialog, with the item's icon and a radio list, but its options are
/// the item's skills and its OK button asks for confirmation and sends the lock request. The
/// bag's item panel opens it with the item's skill list; the lock result goes to the screen below.
#include "ui/UI_BackgroundLayer.h"
#include "ui/UI_PushSceneFrame.h"

#include <functional>
#include <memory>
#include <vector>

class ShopIconItem;
class RadioMenuItemLock;
struct StrengthenSendSkillList;
namespace eng {
class Menu;
class MenuItemSprite;
} // namespace eng

class Shop_Lock : public UI_PushSceneFrame {
public:
    static constexpr const char* kTitle = "gameResources/ui/strengthen/skills_locked_title.png";
    static constexpr int kConfirmed = 2;

    static eng::Ptr<Shop_Lock> node();
    ~Shop_Lock() override;

    /// Takes the item's skill list and builds the icon and the options.
    void bulidList(std::unique_ptr<StrengthenSendSkillList> reply);
    void setStarLv(int level);
    void setMosaic(int a, int b, int c);

    /// Kept as the buy dialog keeps it; a lock is no purchase, so it is never called.
    void registerBuySuccessCallback(std::function<void()> fn) { success_ = std::move(fn); }
    /// The buy dialog's price request and discount note have no part in a lock.
    void InitBuy() {}
    void showDiscountText() {}
    void InitProtocol() override {}

    void InitData() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    /// The confirmation's answer: on OK the lock is sent; the dialog closes either way.
    void lock_skill_confirm(int code);

    int selectedSkill() const { return selected_; }
    eng::MenuItemSprite* lockButton() const { return lockButton_.get(); }
    ShopIconItem* iconCell() const { return iconCell_.get(); }
    const std::vector<eng::Ptr<RadioMenuItemLock>>& options() const { return options_; }
    std::string describe() const override { return "Shop_Lock"; }

protected:
    Shop_Lock();

private:
    void choose(int skillId);
    int lockedSkill() const;

    std::unique_ptr<StrengthenSendSkillList> reply_;
    int selected_ = 0;
    eng::MenuItem* pressed_ = nullptr;
    eng::Ptr<eng::Node> panel_;
    eng::Ptr<eng::Menu> list_;
    eng::Ptr<ShopIconItem> iconCell_;
    std::vector<eng::Ptr<RadioMenuItemLock>> options_;
    eng::Ptr<eng::MenuItemSprite> lockButton_;
    std::function<void()> success_;
};
