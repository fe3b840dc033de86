// The information panel's bag list with a thousand items on one page: how much of the UI
// thread's own CPU building the list takes (the page arrives, the entries are made and laid
// out, and the first frame runs), and what one frame costs while a finger drags the list. The
// pictures come from the built package, headless, with and without rasterizing the frames.
#include "ListDrag.h"
#include "player/PlayerItemsScrollMenu.h"
#include "protocol/player/PlayerMessages.h"

#include <memory>

namespace {

constexpr int kItems = 1000;
/// A page of weapons, dress and other items in turn, time-limited, stacked and permanent.
PlayerGetStoreEquipmentOk thousandItems() {
    PlayerGetStoreEquipmentOk page;
    page.count = kItems;
    page.page = 1;
    page.pageCount = 1;
    const char* icons[] = {"shopitems/weapon1a.png", "shopitems/coat_captain.png",
                           "shopitems/rename_card.png"};
    for (int i = 0; i < kItems; ++i) {
        page.itemIds.push_back(1000 + i);
        page.itemDescs.push_back("Item " + std::to_string(i));
        page.itemIcons.push_back(icons[i % 3]);
        page.itemDetails.push_back("A thing worth having.");
        page.itemKinds.push_back(static_cast<uint8_t>(i % 3 == 0 ? 0 : i % 3 == 1 ? 2 : 8));
        page.itemSubkinds.push_back(1);
        page.levels.push_back(i % 10);
        page.timeTexts.push_back("3 days");
        page.itemCounts.push_back(i % 3 == 2 ? 5 : -1);
        page.hasStrengthenInfo.push_back(i % 2 == 0);
        page.starLevels.push_back(i % 4);
        page.mosaic1.push_back(i % 6);
        page.mosaic2.push_back(0);
        page.mosaic3.push_back(0);
        page.requiredLevels.push_back(1);
        page.remainingDays.push_back(i % 5 == 0 ? 3 : -1);
        page.takenOn.push_back(i == 0 ? 1 : 0);
        page.bagDescs.push_back("Item " + std::to_string(i));
    }
    return page;
}

void runBag(benchmark::State& state, bool rasterize) {
    bench::runListDrag(state, rasterize, {{200, 150}, "scroll"}, [](eng::Scene& scene) {
        // Opening: the list enters the stage, takes the page as a reply is kept, lays it out,
        // and the first frame runs.
        auto page = std::make_unique<PlayerGetStoreEquipmentOk>(thousandItems());
        eng::Ptr<PlayerItemsScrollMenu> list = PlayerItemsScrollMenu::node();
        scene.addChild(list, 1);
        keepStoreList(std::move(page));
        list->BuildItemList(mutableKeptStoreList(), 1);
        return bench::OpenedList{
            [list] {
                return list->entries().empty() ? 0.0f : list->entries().front()->position().y;
            },
            [list](benchmark::State& state) {
                size_t built = 0;
                for (PlayerItemMenu* entry : list->entries())
                    built += entry->isBuilt();
                state.counters["entries_built"] = double(built);
                return list->entries().size() != size_t(kItems) ? std::string("entries missing")
                                                                : std::string();
            },
            [list] { list->removeFromParent(true); }};
    });
}

/// Frames drawn into the headless context as the game draws them.
void BM_BagThousandItems(benchmark::State& state) {
    runBag(state, true);
}
/// The list's own work and the draw list it submits, without rasterizing.
void BM_BagThousandItemsSubmitted(benchmark::State& state) {
    runBag(state, false);
}
BENCHMARK(BM_BagThousandItems)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BagThousandItemsSubmitted)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
