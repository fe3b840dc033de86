// The information panel's bag list with a thousand items on one page: how much of the UI
// thread's own CPU building the list takes (the page arrives, the entries are made and laid
// out, and the first frame runs), and what one frame costs while a finger drags the list. The
// pictures come from the built package, headless, with and without rasterizing the frames.
#include "app/EngineAdapters.h"
#include "core/FileData.h"
#include "core/WGameCmUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "player/PlayerItemsScrollMenu.h"
#include "protocol/player/PlayerMessages.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

constexpr int kItems = 1000;
constexpr int kDragFrames = 600;
/// Frames of one stroke of the finger, 4 points a frame.
constexpr int kStrokeFrames = 75;

double ownCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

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
    namespace fs = std::filesystem;
    const fs::path package = fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                             "package" / "pelloquin.apk";
    if (!fs::exists(package)) return state.SkipWithError("the resource package is not built");
    std::string error;
    auto context = eng::HeadlessContext::create(960, 640, &error);
    if (!context) return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.renderer().attach(context.get());
    director.renderer().setRasterizing(rasterize);
    jovcommon::FileData::setResourcePath(package.string());
    eng::setFiles(std::make_shared<pq::ClientFileSource>());
    WGameCmUtil::lockLanguage("en");
    WKVT_GLOBAL.language = "en";

    std::vector<double> opens, frames;
    for (auto _ : state) {
        eng::Ptr<eng::Scene> scene = eng::Scene::create();
        director.runWithScene(scene);
        director.mainLoop();
        auto page = std::make_unique<PlayerGetStoreEquipmentOk>(thousandItems());
        // Opening: the list enters the stage, takes the page as a reply is kept, lays it out,
        // and the first frame runs.
        const double start = ownCpuMs();
        eng::Ptr<PlayerItemsScrollMenu> list = PlayerItemsScrollMenu::node();
        scene->addChild(list, 1);
        keepStoreList(std::move(page));
        list->BuildItemList(mutableKeptStoreList(), 1);
        director.mainLoop();
        opens.push_back(ownCpuMs() - start);
        // A finger drags the list up, stroke after stroke, as a player pages through it.
        const float firstY = list->entries().front()->position().y;
        float furthest = 0;
        const eng::Vec2 at(200, eng::Touch::kDesignHeight - 150);
        for (int i = 0; i < kDragFrames; ++i) {
            const int step = i % kStrokeFrames;
            const eng::Vec2 finger = at - eng::Vec2(0, float(step) * 4);
            if (step == 0)
                director.queueTouchInView(eng::TouchPhase::Began, 1, finger);
            else if (step == kStrokeFrames - 1)
                director.queueTouchInView(eng::TouchPhase::Ended, 1, finger);
            else
                director.queueTouchInView(eng::TouchPhase::Moved, 1, finger);
            const double t = ownCpuMs();
            director.mainLoop();
            frames.push_back(ownCpuMs() - t);
            furthest = std::max(furthest, std::abs(list->entries().front()->position().y - firstY));
        }
        if (list->entries().size() != size_t(kItems)) state.SkipWithError("entries missing");
        if (furthest < 100) state.SkipWithError("the drag did not scroll the list");
        size_t built = 0;
        for (PlayerItemMenu* entry : list->entries())
            built += entry->isBuilt();
        state.counters["entries_built"] = double(built);
        state.counters["scrolled_points"] = furthest;
        list->removeFromParent(true);
        director.mainLoop();
    }
    director.reset();
    director.renderer().attach(nullptr);
    eng::setFiles(nullptr);
    std::sort(frames.begin(), frames.end());
    std::sort(opens.begin(), opens.end());
    auto at = [&](double q) {
        return frames[std::min(frames.size() - 1, size_t(q * frames.size()))];
    };
    state.counters["open_cpu_ms"] = opens[opens.size() / 2];
    state.counters["scroll_cpu_ms_p50"] = at(0.5);
    state.counters["scroll_cpu_ms_p99"] = at(0.99);
    state.counters["scroll_cpu_ms_max"] = frames.back();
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
