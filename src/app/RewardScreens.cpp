/*
 * Supplies six reward entries of the navigation table. The daily rewards, exchange and lottery
 * entries open whole scenes and pass the caller's tag on, while the other three return nodes and
 * take no argument.
 */
#include "app/RewardScreens.h"

#include "core/Navigation.h"
#include "economy/exchange/Convertible_code.h"
#include "economy/exchange/Scene_Exchange.h"
#include "economy/lottery/Scene_Lottery.h"
#include "economy/rewards/DailyRewardsLayer.h"
#include "economy/rewards/Layer_Reward.h"
#include "economy/rewards/Scene_DailyRewardsBg.h"
#include "engine/Scene.h"

namespace pq {

void fillRewardScreens() {
    navigation().dailyRewards.fill(
        [](int tag) -> eng::Ptr<eng::Scene> { return Scene_DailyRewardsBg::scene(tag); });
    navigation().exchange.fill(
        [](int tag) -> eng::Ptr<eng::Scene> { return Scene_Exchange::scene(tag); });
    navigation().lottery.fill(
        [](int tag) -> eng::Ptr<eng::Scene> { return Scene_Lottery::scene(tag); });
    // The declared return type converts the pointer to the concrete layer into the base node
    // pointer, so callers need not know the layer's class.
    navigation().firstRecharge.fill([]() -> eng::Ptr<eng::Node> { return Layer_Reward::node(); });
    navigation().giftCode.fill([]() -> eng::Ptr<eng::Node> { return Convertible_code::node(); });
    navigation().dailyGift.fill([]() -> eng::Ptr<eng::Node> { return DailyRewardsLayer::node(); });
}

} // namespace pq
