/*
 * Gathers the message handlers of the server's feature groups into one registry. Each group has a
 * free function that takes the shared HandlerRegistry by reference and adds its own handlers to
 * it, and registerAllHandlers calls these functions one after another. The registry is the one
 * thing passed between the groups here; nothing is returned or checked, so an exception thrown by
 * one group leaves the later ones unregistered. A new group needs both a declaration and a call
 * here.
 */
#include "server/HandlerRegistry.h"

namespace pq::server {

// These declarations stand in for one header per group. Each must match its definition in name,
// parameter and namespace: a definition inside an unnamed namespace or with another signature
// would still compile, and the mismatch would show up when linking.
void registerAccountHandlers(HandlerRegistry& registry);
void registerBagHandlers(HandlerRegistry& registry);
void registerBattleHandlers(HandlerRegistry& registry);
void registerBossBattleHandlers(HandlerRegistry& registry);
void registerBulletinHandlers(HandlerRegistry& registry);
void registerChallengeHandlers(HandlerRegistry& registry);
void registerChatHandlers(HandlerRegistry& registry);
void registerCommunityHandlers(HandlerRegistry& registry);
void registerErrorHandlers(HandlerRegistry& registry);
void registerExchangeHandlers(HandlerRegistry& registry);
void registerDrawHandlers(HandlerRegistry& registry);
void registerFriendHandlers(HandlerRegistry& registry);
void registerGrowUpHandlers(HandlerRegistry& registry);
void registerGiftCodeHandlers(HandlerRegistry& registry);
// This group also registers SystemGetItemPriceAndVip, although that message carries the System
// prefix, because the loadout reads the gold price from its answer. Look there, not in the system
// group, when changing it.
void registerLoadoutHandlers(HandlerRegistry& registry);
void registerLotteryHandlers(HandlerRegistry& registry);
void registerMailHandlers(HandlerRegistry& registry);
void registerInviteHandlers(HandlerRegistry& registry);
void registerPetHandlers(HandlerRegistry& registry);
void registerPlayerHandlers(HandlerRegistry& registry);
void registerProfileHandlers(HandlerRegistry& registry);
void registerRebirthHandlers(HandlerRegistry& registry);
void registerPurchaseHandlers(HandlerRegistry& registry);
void registerRecycleHandlers(HandlerRegistry& registry);
void registerRechargeRewardHandlers(HandlerRegistry& registry);
void registerRewardHandlers(HandlerRegistry& registry);
void registerQualifyingHandlers(HandlerRegistry& registry);
void registerRoomHandlers(HandlerRegistry& registry);
void registerShopHandlers(HandlerRegistry& registry);
void registerMapHandlers(HandlerRegistry& registry);
void registerBossmapRoomHandlers(HandlerRegistry& registry);
void registerWorldBossHallHandlers(HandlerRegistry& registry);
void registerSquareHandlers(HandlerRegistry& registry);
void registerStrengthenHandlers(HandlerRegistry& registry);
void registerMergeHandlers(HandlerRegistry& registry);
void registerGemHandlers(HandlerRegistry& registry);
void registerStarHandlers(HandlerRegistry& registry);
void registerRecastHandlers(HandlerRegistry& registry);
void registerTransferHandlers(HandlerRegistry& registry);
void registerSystemHandlers(HandlerRegistry& registry);
void registerTaskHandlers(HandlerRegistry& registry);
void registerVipHandlers(HandlerRegistry& registry);
void registerTutorialHandlers(HandlerRegistry& registry);
void registerWeddingHandlers(HandlerRegistry& registry);
void registerShareHandlers(HandlerRegistry& registry);

// Calls each function declared above once. Leaving a call out gives no compile error, since an
// uncalled function with external linkage is legal; the group's messages would simply have no
// handler from it. The call order differs from the declaration order, so compare the two lists by
// name, not by position.
void registerAllHandlers(HandlerRegistry& registry) {
    registerAccountHandlers(registry);
    registerBattleHandlers(registry);
    registerBossBattleHandlers(registry);
    registerBulletinHandlers(registry);
    registerChallengeHandlers(registry);
    registerChatHandlers(registry);
    registerCommunityHandlers(registry);
    registerErrorHandlers(registry);
    registerFriendHandlers(registry);
    registerGrowUpHandlers(registry);
    registerGiftCodeHandlers(registry);
    registerExchangeHandlers(registry);
    registerLotteryHandlers(registry);
    registerDrawHandlers(registry);
    registerRechargeRewardHandlers(registry);
    registerMailHandlers(registry);
    registerInviteHandlers(registry);
    registerPetHandlers(registry);
    registerPlayerHandlers(registry);
    registerShopHandlers(registry);
    registerProfileHandlers(registry);
    registerPurchaseHandlers(registry);
    registerBagHandlers(registry);
    registerRecycleHandlers(registry);
    registerRebirthHandlers(registry);
    registerRoomHandlers(registry);
    registerQualifyingHandlers(registry);
    registerLoadoutHandlers(registry);
    registerMapHandlers(registry);
    registerBossmapRoomHandlers(registry);
    registerWorldBossHallHandlers(registry);
    registerSquareHandlers(registry);
    registerStrengthenHandlers(registry);
    registerMergeHandlers(registry);
    registerGemHandlers(registry);
    registerStarHandlers(registry);
    registerRecastHandlers(registry);
    registerTransferHandlers(registry);
    registerSystemHandlers(registry);
    registerTaskHandlers(registry);
    registerVipHandlers(registry);
    registerRewardHandlers(registry);
    registerTutorialHandlers(registry);
    registerWeddingHandlers(registry);
    registerShareHandlers(registry);
}

} // namespace pq::server
