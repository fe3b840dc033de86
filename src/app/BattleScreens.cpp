#include "app/BattleScreens.h"

#include "base/Log.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/loading/WBattleLoading.h"
#include "battle/scenes/loading/WBossBattleLoading.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/scenes/result/WorldBossSettlementScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/GameStateHooks.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "tutorial/guide/WFinger.h"
#include "ui/Navigation.h"
#include "ui/zrQoxDirector.h"

namespace pq {

void fillBattleScreens() {
    gameStateHooks().makeBattleRecord = [] { return std::make_unique<WBattleGlobal>(); };
    WBattleGlobal::tipsFactory() = [] { return eng::Ptr<eng::Node>(WTips::node()); };
    guai::registerFactory();
    navigation().pvpLoading.fill([](std::unique_ptr<AbstractData> pairing) {
        auto* paired = dynamic_cast<RoomMakePairOk*>(pairing.get());
        if (!paired) {
            logWarn("battle", "the loading scene was given no pairing reply");
            return;
        }
        WBattleGlobal::shared().saveRoomMakePairOk(*paired);
        if (eng::Ptr<WBattleLoading> loading = WBattleLoading::scene())
            zrQoxDirector::sharedDirector()->replaceScene(loading.get());
    });
    BossBattleScene::hudFactory() = [] { return eng::Ptr<eng::Node>(WBossHud::node()); };
    navigation().bossLoading.fill([](std::unique_ptr<AbstractData> pairing) {
        auto* paired = dynamic_cast<BossmapRoomMakePairOk*>(pairing.get());
        if (!paired) {
            logWarn("battle", "the boss loading scene was given no boss pairing reply");
            return;
        }
        WBattleGlobal::shared().saveBossmapRoomMakePairOk(*paired);
        if (eng::Ptr<WBossBattleLoading> loading = WBossBattleLoading::scene())
            zrQoxDirector::sharedDirector()->replaceScene(loading.get());
    });
    navigation().worldBossSettlement.fill(
        [](int tag) { return WorldBossSettlementScene::scene(tag); });
    GameFrontLayer::fingerFactory() = [](int action, b2Vec2 direction) -> eng::Ptr<eng::Node> {
        const eng::Vec2 towards(direction.x, direction.y);
        return WFinger::fingerWithActionId(action, &towards);
    };
}

} // namespace pq
