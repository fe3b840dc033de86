#pragma once
// The harness of the benchmarks that open a long list and drag it: the pictures of the built
// package, a headless context drawn into with or without rasterizing, and the UI thread's own
// CPU for the opening and for each frame while a finger drags the list up, stroke after stroke.
#include "app/EngineAdapters.h"
#include "core/FileData.h"
#include "core/WGameCmUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double ownCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

/// What an opened list gives the drag: the height of what moves with it, a check after the drag
/// (a reason to skip, or empty) with its own counters, and its removal.
struct OpenedList {
    std::function<float()> boardY;
    std::function<std::string(benchmark::State&)> afterDrag;
    std::function<void()> remove;
};

struct ListDrag {
    /// Where the finger starts, in points of the design.
    eng::Vec2 fingerAt;
    /// The counters' name for the dragging frames ("drag" gives "drag_cpu_ms_p99").
    std::string frameCounter;
    int dragFrames = 600;
    /// Frames of one stroke of the finger, 4 points a frame.
    int strokeFrames = 75;
};

/// Runs one list benchmark: `open` builds the list on a fresh running scene (its CPU and that of
/// the first frame after it are the opening), then the finger drags.
inline void runListDrag(benchmark::State& state, bool rasterize, const ListDrag& drag,
                        const std::function<OpenedList(eng::Scene&)>& open) {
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
        const double start = ownCpuMs();
        OpenedList list = open(*scene);
        director.mainLoop();
        opens.push_back(ownCpuMs() - start);
        const float firstY = list.boardY();
        float furthest = 0;
        const eng::Vec2 at(drag.fingerAt.x, eng::Touch::kDesignHeight - drag.fingerAt.y);
        for (int i = 0; i < drag.dragFrames; ++i) {
            const int step = i % drag.strokeFrames;
            const eng::Vec2 finger = at - eng::Vec2(0, float(step) * 4);
            if (step == 0)
                director.queueTouchInView(eng::TouchPhase::Began, 1, finger);
            else if (step == drag.strokeFrames - 1)
                director.queueTouchInView(eng::TouchPhase::Ended, 1, finger);
            else
                director.queueTouchInView(eng::TouchPhase::Moved, 1, finger);
            const double t = ownCpuMs();
            director.mainLoop();
            frames.push_back(ownCpuMs() - t);
            furthest = std::max(furthest, std::abs(list.boardY() - firstY));
        }
        if (const std::string reason = list.afterDrag(state); !reason.empty())
            state.SkipWithError(reason.c_str());
        if (furthest < 100) state.SkipWithError("the drag did not scroll the list");
        state.counters["scrolled_points"] = furthest;
        list.remove();
        director.mainLoop();
    }
    director.reset();
    director.renderer().attach(nullptr);
    eng::setFiles(nullptr);
    if (frames.empty() || opens.empty()) return;
    std::sort(frames.begin(), frames.end());
    std::sort(opens.begin(), opens.end());
    auto at = [&](double q) {
        return frames[std::min(frames.size() - 1, size_t(q * double(frames.size())))];
    };
    state.counters["open_cpu_ms"] = opens[opens.size() / 2];
    state.counters[drag.frameCounter + "_cpu_ms_p50"] = at(0.5);
    state.counters[drag.frameCounter + "_cpu_ms_p99"] = at(0.99);
    state.counters[drag.frameCounter + "_cpu_ms_max"] = frames.back();
}

} // namespace bench
