#pragma once
/// The recharge-reward panel: a treasure chest of up to four items that the first recharge
/// unlocks, a lottery of six prizes whose draws the server grants, and four counters. From it
/// the player opens the recharge screen, claims the chest once it is unlocked, and runs the
/// lottery: the highlight steps from cell to cell for three seconds, then the server names the
/// prize. `RewareIcon` is its prize cell.
#include "core/ZevudPassportDelegateHandler.h"
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class LabelAtlas;
class MenuItemSprite;
} // namespace eng
struct RewardGetRewardListOk;

class RewareIcon : public eng::Node {
public:
    static eng::Ptr<RewareIcon> itemWithTarget();
    void setItemIcon(const std::string& path);
    void setItemName(const std::string& name);
    void setItemDesc(const std::string& description);
    void setItemCount(int count);
    void selected();
    void unselected();

    int prizeId = 0;
    bool highlighted() const;
    const std::string& name() const { return name_; }
    std::string describe() const override { return "RewareIcon"; }

private:
    RewareIcon() = default;
    void build();

    eng::Ptr<eng::Node> highlight_, picture_, lowerPlate_, upperPlate_;
    eng::Ptr<eng::Label> nameLabel_, descLabel_;
    eng::Ptr<eng::LabelAtlas> count_;
    std::string name_;
};

class Layer_Reward : public Layer_Frame, public PurchaseSMSProductDelegate {
public:
    enum Button : int { kReturn = 0, kRecharge = 1, kClaim = 2, kLottery = 3 };
    static constexpr int kChestCells = 4, kPrizeCells = 6;

    static eng::Ptr<Layer_Reward> node();

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onEnter() override;
    void onExit() override;
    /// A completed SMS purchase (the panel takes them while it shows): the list is asked again.
    void OnPurchaseSMSProductBuySuccess(AbstractData* message) override;

    const std::vector<eng::Ptr<RewareIcon>>& chestCells() const { return chest_; }
    const std::vector<eng::Ptr<RewareIcon>>& prizeCells() const { return prizes_; }
    bool lotteryAllowed() const { return lotteryAllowed_; }
    /// The first global button: recharge, or claim the chest once it can be claimed.
    eng::MenuItemSprite* rechargeButton() const { return recharge_.get(); }
    bool stepping() const { return stepping_; }
    std::string describe() const override { return "Layer_Reward"; }

private:
    Layer_Reward() = default;
    eng::Ptr<RewareIcon> addChestCell(int place);
    void loadList(const RewardGetRewardListOk& list);
    void runLottery();
    void step(float dt);
    void askPrize(float dt);
    void stopStepping();
    void setButtonsEnabled(bool enabled);
    void requestList();
    void setChestLook(bool claim);

    std::vector<eng::Ptr<RewareIcon>> chest_, prizes_;
    eng::Ptr<eng::Label> counters_[4];
    eng::Ptr<eng::MenuItemSprite> recharge_, lottery_;
    bool lotteryAllowed_ = false;
    bool stepping_ = false;
    bool built_ = false;
};
