// The equipment hall's strengthening screen with a thousand pieces of equipment: how much of the
// UI thread's own CPU opening it takes (the screen enters the stage, the list arrives and fills
// the grid, and the first frame runs), and what one frame costs while a finger drags the grid.
// The pictures come from the built package, headless, with and without rasterizing the frames.
#include "ListDrag.h"
#include "engine/Director.h"
#include "equipment/strengthen/Scene_Strengthen.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "ui/TouchableSprite.h"

#include <vector>

namespace {

constexpr int kItems = 1000;
/// Weapons at every level and star grade, some with gems, and a few stones.
StrengthenGetItemListOk thousandItems() {
    StrengthenGetItemListOk list;
    for (int i = 0; i < kItems; ++i) {
        pq::StrengthenItemRow row;
        row.itemId = 1000 + i;
        row.name = "Weapon " + std::to_string(i);
        row.icon = i % 2 ? "shopitems/weapon1a.png" : "shopitems/weapon2a.png";
        row.kind = 0;
        row.count = 1;
        row.strengthenLevel = i % 13;
        row.starLevel = i % 4;
        row.attackHoleState = i % 3 == 0 ? 1 : -1;
        row.attackStoneLevel = i % 6;
        row.attack = 40;
        row.extraAttack = 40;
        list.appendRow(row);
    }
    return list;
}

void runHall(benchmark::State& state, bool rasterize) {
    bench::runListDrag(state, rasterize, {{690, 400}, "drag"}, [](eng::Scene& scene) {
        StrengthenGetItemListOk list = thousandItems();
        eng::Ptr<Scene_Strengthen> screen = Scene_Strengthen::node();
        scene.addChild(screen, 1);
        eng::Director::instance().mainLoop();
        screen->receiveItemList(list);
        const std::vector<TouchableSprite*> cells = screen->gridCells();
        // The cells move with the board they stand on.
        eng::Node* board = cells.empty() ? nullptr : cells.front()->parent();
        return bench::OpenedList{[board] { return board ? board->position().y : 0.0f; },
                                 [count = cells.size()](benchmark::State& state) {
                                     state.counters["cells"] = double(count);
                                     return count < size_t(kItems) ? std::string("cells missing")
                                                                   : std::string();
                                 },
                                 [screen] { screen->removeFromParent(true); }};
    });
}

/// Frames drawn into the headless context as the game draws them.
void BM_HallThousandItems(benchmark::State& state) {
    runHall(state, true);
}
/// The screen's own work and the draw list it submits, without rasterizing.
void BM_HallThousandItemsSubmitted(benchmark::State& state) {
    runHall(state, false);
}
BENCHMARK(BM_HallThousandItems)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HallThousandItemsSubmitted)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
