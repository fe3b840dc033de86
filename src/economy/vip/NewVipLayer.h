#pragma once
/// The VIP screen: the member's level and the growth bar towards the next one, the status of the
/// membership, the privileges the server writes, the way to buy (or renew) the membership and
/// the daily gift bag. It keeps its own copy of the last VIP reply and rebuilds its content from
/// each new one. Opened from the island hub's VIP entry; its close button returns to the island.
#include "core/ZevudPassportDelegateHandler.h"
#include "protocol/vip/VipMessages.h"
#include "ui/Layer_Frame.h"

#include <vector>

namespace eng {
class Label;
class MenuItem;
class Scene;
} // namespace eng

class NewVipLayer : public Layer_Frame, public PurchaseSMSProductDelegate {
public:
    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<NewVipLayer> node();

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    /// A monthly subscription's result, handed on by the SMS purchase handler while the screen
    /// is on stage.
    void OnPurchaseSMSProductBuySuccess(AbstractData* message) override;

    const VipGetVipInfoOk& vipInfo() const { return info_; }
    std::string describe() const override { return "NewVipLayer"; }

    /// What the gift-bag button does for a reply: ask for the bag, say it was taken, or offer
    /// the membership.
    enum class GiftAction { Ask, AlreadyTaken, NotMember };
    static GiftAction giftAction(const VipGetVipInfoOk& info);

private:
    NewVipLayer() = default;

    // What it shows.
    void buildStatic();
    void rebuild();
    void addMarker(float x, float y, int32_t value, bool top, bool pointDown);
    void addBuyButton();
    void addPrivileges();
    void addGiftBag();

    // What a touch does.
    void onClose();
    void onBuy();
    void onGiftBag();
    void openBuyDialog();
    void buyItemSuccessCallBack();
    void requestInfo();

    VipGetVipInfoOk info_;
    eng::Ptr<eng::Label> statusLabel_, levelLabel_;
    /// The nodes of the last rebuild, removed by the next.
    std::vector<eng::Ptr<eng::Node>> built_;
};
