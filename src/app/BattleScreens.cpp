#include "app/BattleScreens.h"

#include "base/Log.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/loading/WBattleLoading.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/GameStateHooks.h"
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
    GameFrontLayer::fingerFactory() = [](int action, b2Vec2 direction) -> eng::Ptr<eng::Node> {
        const eng::Vec2 towards(direction.x, direction.y);
        return WFinger::fingerWithActionId(action, &towards);
    };
}

} // namespace pq
