#pragma once
/// The lottery screen's ticket purchase: the buy dialog's price options for the ticket, and on a
/// purchase the player's stored items asked again, whose ticket row becomes the screen's
/// chances. Any failed purchase offers the recharge box, whatever the chosen currency.
#include "base/Lifeline.h"
#include "widgets/Shop_Buy.h"

class Scene_Lottery;
struct PlayerGetStoreEquipmentOk;

class Lottery_Buy : public Shop_Buy {
public:
    /// The item the dialog buys, and the bag page the stored items are asked for.
    static constexpr int32_t kTicketItem = 284;
    static constexpr int32_t kStoreType = 3;

    static eng::Ptr<Lottery_Buy> node();
    ~Lottery_Buy() override;
    /// The screen that opened the dialog; it is not told once it has gone.
    void setLottery(Scene_Lottery* lottery);
    /// Kept and never called: the new chances reach the screen from the stored items.
    void registerBuySuccessCallback(SuccessCallback fn, std::optional<pq::WeakLifeline> target);
    /// The gold answer of the shared dialog has no place here: it is only logged.
    void goldReplaceCallback(int code);

    void InitProtocol() override;
    std::string describe() const override { return "Lottery_Buy"; }

private:
    Lottery_Buy();
    void onBought(const TrateBuyItemsOk& reply);
    void onStoredItems(const PlayerGetStoreEquipmentOk& items);

    Scene_Lottery* lottery_ = nullptr;
    pq::WeakLifeline lotteryLife_;
    SuccessCallback kept_;
    std::optional<pq::WeakLifeline> keptTarget_;
};
