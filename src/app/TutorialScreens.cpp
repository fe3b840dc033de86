/*
 * Connects the tutorial battle, its message popup, its entrance layer and its dialog bubbles to
 * the navigation table.
 */
#include "app/TutorialScreens.h"

#include "core/Navigation.h"
#include "tutorial/battle/ObriTeachMesLayer.h"
#include "tutorial/battle/TeachEntranceLayer.h"
#include "tutorial/battle/WBattleNewTeachLoading.h"
#include "tutorial/battle/WTeachDialogGlobal.h"

namespace pq {

void fillTutorialScreens() {
    // The entry's signature carries a tag, but the loading scene takes none, so it is dropped.
    navigation().teach.fill(
        [](int) -> eng::Ptr<eng::Scene> { return WBattleNewTeachLoading::scene(); });
    navigation().teachMessage.fill(
        []() -> eng::Ptr<eng::Node> { return ObriTeachMesLayer::layerWithString("", true, true); });
    navigation().teachEntrance.fill(
        []() -> eng::Ptr<eng::Node> { return TeachEntranceLayer::node(); });
    navigation().teachDialogs.fill([]() -> eng::Ptr<eng::Node> {
        eng::Ptr<WTeachDialogGlobal> bubbles = WTeachDialogGlobal::node();
        // This call has already run on the node when the caller receives it.
        bubbles->setNextTeachDialog();
        return bubbles;
    });
}

} // namespace pq
