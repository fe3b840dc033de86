#include "app/TutorialScreens.h"

#include "core/Navigation.h"
#include "tutorial/battle/WBattleNewTeachLoading.h"

namespace pq {

void fillTutorialScreens() {
    navigation().teach.fill(
        [](int) -> eng::Ptr<eng::Scene> { return WBattleNewTeachLoading::scene(); });
}

} // namespace pq
