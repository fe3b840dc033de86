#include "server/HandlerRegistry.h"

namespace pq::server {

void registerAccountHandlers(HandlerRegistry& registry);
void registerBagHandlers(HandlerRegistry& registry);
void registerBattleHandlers(HandlerRegistry& registry);
void registerBossBattleHandlers(HandlerRegistry& registry);
void registerBulletinHandlers(HandlerRegistry& registry);
void registerChallengeHandlers(HandlerRegistry& registry);
void registerChatHandlers(HandlerRegistry& registry);
void registerErrorHandlers(HandlerRegistry& registry);
void registerFriendHandlers(HandlerRegistry& registry);
void registerLoadoutHandlers(HandlerRegistry& registry);
void registerMailHandlers(HandlerRegistry& registry);
void registerInviteHandlers(HandlerRegistry& registry);
void registerPlayerHandlers(HandlerRegistry& registry);
void registerProfileHandlers(HandlerRegistry& registry);
void registerRecycleHandlers(HandlerRegistry& registry);
void registerQualifyingHandlers(HandlerRegistry& registry);
void registerRoomHandlers(HandlerRegistry& registry);
void registerShopHandlers(HandlerRegistry& registry);
void registerMapHandlers(HandlerRegistry& registry);
void registerBossmapRoomHandlers(HandlerRegistry& registry);
void registerWorldBossHallHandlers(HandlerRegistry& registry);
void registerSquareHandlers(HandlerRegistry& registry);
void registerStrengthenHandlers(HandlerRegistry& registry);
void registerSystemHandlers(HandlerRegistry& registry);
void registerTaskHandlers(HandlerRegistry& registry);
void registerWeddingHandlers(HandlerRegistry& registry);
void registerShareHandlers(HandlerRegistry& registry);

void registerAllHandlers(HandlerRegistry& registry) {
    registerAccountHandlers(registry);
    registerBattleHandlers(registry);
    registerBossBattleHandlers(registry);
    registerBulletinHandlers(registry);
    registerChallengeHandlers(registry);
    registerChatHandlers(registry);
    registerErrorHandlers(registry);
    registerFriendHandlers(registry);
    registerMailHandlers(registry);
    registerInviteHandlers(registry);
    registerPlayerHandlers(registry);
    registerShopHandlers(registry);
    registerProfileHandlers(registry);
    registerBagHandlers(registry);
    registerRecycleHandlers(registry);
    registerRoomHandlers(registry);
    registerQualifyingHandlers(registry);
    registerLoadoutHandlers(registry);
    registerMapHandlers(registry);
    registerBossmapRoomHandlers(registry);
    registerWorldBossHallHandlers(registry);
    registerSquareHandlers(registry);
    registerStrengthenHandlers(registry);
    registerSystemHandlers(registry);
    registerTaskHandlers(registry);
    registerWeddingHandlers(registry);
    registerShareHandlers(registry);
}

} // namespace pq::server
