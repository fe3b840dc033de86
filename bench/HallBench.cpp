// The equipment hall's strengthening screen with a thousand pieces of equipment: how much of the
// UI thread's own CPU opening it takes (the screen enters the stage, the list arrives and fills
// the grid, and the first frame runs), and what one frame costs while a finger drags the grid.
// The pictures come from the built package, headless, with and without rasterizing the frames.
#include "app/EngineAdapters.h"
#include "core/FileData.h"
#include "core/WGameCmUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "equipment/strengthen/Scene_Strengthen.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "ui/TouchableSprite.h"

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
        StrengthenGetItemListOk list = thousandItems();
        const double start = ownCpuMs();
        eng::Ptr<Scene_Strengthen> screen = Scene_Strengthen::node();
        scene->addChild(screen, 1);
        director.mainLoop();
        screen->receiveItemList(list);
        director.mainLoop();
        opens.push_back(ownCpuMs() - start);
        const std::vector<TouchableSprite*> cells = screen->gridCells();
        if (cells.size() < size_t(kItems)) state.SkipWithError("cells missing");
        // The cells move with the board they stand on.
        eng::Node* board = cells.front()->parent();
        const float firstY = board->position().y;
        float furthest = 0;
        // A finger drags the grid up, stroke after stroke.
        const eng::Vec2 at(690, eng::Touch::kDesignHeight - 400);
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
            furthest = std::max(furthest, std::abs(board->position().y - firstY));
        }
        if (furthest < 100) state.SkipWithError("the drag did not scroll the grid");
        state.counters["cells"] = double(cells.size());
        state.counters["scrolled_points"] = furthest;
        screen->removeFromParent(true);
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
    state.counters["drag_cpu_ms_p50"] = at(0.5);
    state.counters["drag_cpu_ms_p99"] = at(0.99);
    state.counters["drag_cpu_ms_max"] = frames.back();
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
