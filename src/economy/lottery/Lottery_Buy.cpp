/*
 * Turns a ticket purchase into chances on the lottery screen. Three kinds of purchase reply end in
 * onBought, which on success asks for the stored items. Their reply reaches onStoredItems, which
 * passes on the ticket count and finishes with onOk. The screen is kept as a bare pointer beside
 * its lifeline, so the lifeline has to be tested before the pointer is used.
 */
#include "economy/lottery/Lottery_Buy.h"

#include "base/Log.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "economy/lottery/Scene_Lottery.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/RadioMenuItems.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/ShopIconItem.h"

#include <algorithm>

using namespace eng;

Lottery_Buy::Lottery_Buy() = default;
Lottery_Buy::~Lottery_Buy() = default;

Ptr<Lottery_Buy> Lottery_Buy::node() {
    Ptr<Lottery_Buy> dialog = Ptr<Lottery_Buy>::adopt(new Lottery_Buy());
    dialog->setIsTouchEnabled(true, true);
    return dialog;
}

void Lottery_Buy::setLottery(Scene_Lottery* lottery) {
    lottery_ = lottery;
    lotteryLife_ = lottery ? lottery->lifeline() : pq::WeakLifeline();
}

void Lottery_Buy::registerBuySuccessCallback(SuccessCallback fn,
                                             std::optional<pq::WeakLifeline> target) {
    kept_ = std::move(fn);
    keptTarget_ = std::move(target);
}

void Lottery_Buy::goldReplaceCallback(int code) {
    pq::logInfo("lottery", "the ticket purchase leaves the gold answer ", code, " alone");
}

void Lottery_Buy::InitProtocol() {
    subscribePriceList();
    auto bought = [this](TrateBuyItemsOk& reply) { onBought(reply); };
    on<TrateBuyItemsOk>(bought);
    on<TrateBuyPromotionItemsOk>(bought);
    on<TrateBuyExchangeOk>(bought);
    on<PlayerGetStoreEquipmentOk>(
        [this](PlayerGetStoreEquipmentOk& items) { onStoredItems(items); });
}

// The loading sign and the buy button are released before success is looked at, so a failed
// purchase leaves a dialog that can buy again. The hold keeps this object alive until the handler
// returns.
void Lottery_Buy::onBought(const TrateBuyItemsOk& reply) {
    Ptr<Lottery_Buy> hold(this);
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    setBuyEnabled(true);
    WMusic::shareMusic().PlaySound(kBuySound, false);
    if (!reply.success) {
        // Whatever the option's currency, the box offers diamonds; the dialog stays.
        if (Scene* scene = Director::instance().runningScene())
            scene->addChild(RechargeTipLayer::node(), zOrder());
        return;
    }
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(reply.message,
                                                           WNotifyManager::kFadingText);
    auto stored = std::make_unique<PlayerGetStoreEquipment>();
    stored->storeType = kStoreType;
    Send(std::move(stored), true, true);
}

// Items and counts are matched by index, and a ticket row without a count is passed over. A
// negative count becomes 0, and of several ticket rows the last one stands. With no ticket row the
// chances stay as they are. When the screen has gone, the count goes straight into the role
// record.
void Lottery_Buy::onStoredItems(const PlayerGetStoreEquipmentOk& items) {
    Ptr<Lottery_Buy> hold(this);
    for (size_t i = 0; i < items.itemIds.size(); ++i) {
        if (items.itemIds[i] != kTicketItem || i >= items.itemCounts.size()) continue;
        const int32_t chances = std::max(items.itemCounts[i], 0);
        if (lottery_ && pq::alive(lotteryLife_))
            lottery_->takeChances(chances);
        else if (AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get())
            role->heart = chances;
    }
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    onOk();
}
