/*
 * Connects the battle code to navigation and the game state hooks, mostly through lambdas that
 * build a scene or node on request. Both loading entries share one template: it checks the type of
 * the pairing reply, saves it in the shared WBattleGlobal and then switches scenes.
 */
#include "app/BattleScreens.h"

#include "base/Log.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/scenes/hud/WBossHud.h"
#include "battle/scenes/loading/WBattleLoading.h"
#include "battle/scenes/loading/WBossBattleLoading.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/scenes/result/WorldBossSettlementScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "engine/Geometry.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "tutorial/guide/WFinger.h"
#include "ui/zrQoxDirector.h"

namespace pq {

namespace {

/// A loading entry: the pairing reply goes into the battle state record and the loading scene
/// replaces the running one.
template <typename Pairing, typename Loading, typename Entry, typename Keep>
void fillLoading(Entry& entry, const char* refusal, Keep keep) {
    // The message is captured as a bare pointer, so it must outlive the entry; the string literals
    // passed below do.
    entry.fill([refusal, keep](std::unique_ptr<AbstractData> pairing) {
        // The lambda owns the reply and frees it on return, so keep must copy whatever is needed
        // later. An empty pointer or a reply of another type fails the cast, and the running scene
        // stays.
        auto* paired = dynamic_cast<Pairing*>(pairing.get());
        if (!paired) {
            logWarn("battle", refusal);
            return;
        }
        // Saved before the scene is created, so that the record is already filled while the scene
        // is built. If scene() returns null, the record stays saved but no scene is replaced.
        keep(*paired);
        if (eng::Ptr<Loading> loading = Loading::scene())
            zrQoxDirector::sharedDirector()->replaceScene(loading.get());
    });
}

} // namespace

void fillBattleScreens() {
    gameStateHooks().makeBattleRecord = [] { return std::make_unique<WBattleGlobal>(); };
    navigation().battleTips.fill([] { return eng::Ptr<eng::Node>(WTips::node()); });
    guai::registerFactory();
    fillLoading<RoomMakePairOk, WBattleLoading>(
        navigation().pvpLoading, "the loading scene was given no pairing reply",
        [](const RoomMakePairOk& pair) { WBattleGlobal::shared().saveRoomMakePairOk(pair); });
    navigation().bossHud.fill([] { return eng::Ptr<eng::Node>(WBossHud::node()); });
    fillLoading<BossmapRoomMakePairOk, WBossBattleLoading>(
        navigation().bossLoading, "the boss loading scene was given no boss pairing reply",
        [](const BossmapRoomMakePairOk& pair) {
            WBattleGlobal::shared().saveBossmapRoomMakePairOk(pair);
        });
    navigation().worldBossSettlement.fill(
        [](int tag) { return WorldBossSettlementScene::scene(tag); });
    navigation().tutorialFinger.fill(
        [](int action, const eng::Vec2& direction) -> eng::Ptr<eng::Node> {
            // The address is that of the caller's vector, which is only sure to exist during this
            // call.
            return WFinger::fingerWithActionId(action, &direction);
        });
}

} // namespace pq
