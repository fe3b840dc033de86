/*
 * Turns the gold price into diamonds and shows one of two boxes on the running scene, depending on
 * whether the player can afford that amount. The offer reports back through `accept`, while the
 * shortage box has no callback to the caller. The return value tells the caller which way it went.
 */
#include "equipment/hall/GoldOfferBox.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/system/DiamondOffer.h"
#include "ui/UiState.h"
#include "widgets/RechargeTipLayer.h"

namespace pq::hall {

namespace {

constexpr const char* kTickets = "gameResources/ui/payment/information_tickets.png";
constexpr int kNotEnoughZOrder = 10;

eng::Node* runningScene() {
    return eng::Director::instance().runningScene();
}

} // namespace

int32_t offerDiamondsForGold(int64_t price, int32_t rate, int64_t diamonds, WeakLifeline owner,
                             std::function<void()> accept, int offerZOrder) {
    const auto offer = diamond_offer::wholePrice(price, rate);
    const int32_t shown = offer ? offer->shown : 0;
    const std::string gold = lookupClientText("E_REWARD_GOLD");
    eng::Node* scene = runningScene();
    // Without a running scene there is nowhere to put a box, so the result is 0 as for a trade
    // that cannot be made.
    if (!scene) return 0;
    if (!diamond_offer::affordable(diamonds, offer)) {
        // Without a rate the box names no amount: the trade cannot be made at all.
        const std::string missing = Format(lookupClientText("E_NOENOUGH_TOBUY6"), gold, shown);
        // Japanese puts the shortage sentence above the icon with a second text after it; other
        // languages put the diamond heading first and the shortage sentence second.
        const bool japanese = ui::language() == "ja";
        eng::Ptr<RechargeTipLayer> box = RechargeTipLayer::createTipsBox(
            japanese ? missing : lookupClientText("E_BUY_DIAMOND"), kTickets,
            japanese ? lookupClientText("E_NOENOUGH_TOBUY6_2") : missing,
            japanese ? RechargeTipLayer::kMessageAboveIconSecond
                     : RechargeTipLayer::kMessageIconSecond,
            RechargeTipLayer::kRechargeButton, std::nullopt, nullptr);
        if (box) scene->addChild(box, kNotEnoughZOrder);
        return 0;
    }
    // `accept` is moved into the box's callback because the answer comes after this function has
    // returned. It runs on close code 0, and an empty function is skipped.
    eng::Ptr<RechargeTipLayer> box = RechargeTipLayer::createTipsBox(
        Format(lookupClientText("E_NOENOUGH_TOBUY5_1"), gold, shown), kTickets,
        lookupClientText("E_NOENOUGH_TOBUY5_2"), RechargeTipLayer::kMessageIconSecond,
        RechargeTipLayer::kOkButton, owner, [accept = std::move(accept)](int, int closed, int) {
            if (closed == 0 && accept) accept();
        });
    if (box) scene->addChild(box, offerZOrder);
    return shown;
}

} // namespace pq::hall
