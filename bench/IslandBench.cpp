// The island's frame cost as a player meets it: the real client, headless, against the local
// server of the process, with a reborn actor, so that every building is open and the pet house
// throws its eggs. Once every picture batch has arrived, each frame's CPU time on the UI thread
// is taken; the figures are the whole frame (the island's updates, actions, the message pump
// and the drawing it submits), so they bound what the island itself costs. The drawn variants
// draw at 1280 x 720, with the rasterizer's own threads or on one thread, and wait for each
// frame to be drawn, as a buffer swap would: their wall time a frame is what a player sees.
#include "GuestSeed.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "host/LocalServer.h"
#include "host/Startup.h"
#include "hub/Scene_IsLand.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Wall seconds the launch may take to reach a loaded island.
constexpr double kGiveUpSeconds = 30;
constexpr int kWarmUpFrames = 120;
/// Frames measured: fewer when every frame is rasterized in software.
constexpr int kMeasuredFrames = 1200, kMeasuredDrawnFrames = 300;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

Scene_IsLand* runningIsland() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->tag() != Scene_IsLand::kSceneTag) return nullptr;
    for (const auto& child : scene->children())
        if (auto* island = dynamic_cast<Scene_IsLand*>(child.get())) return island;
    return nullptr;
}

double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum class Drawing { None, DriverThreads, OneThread };

void runIsland(benchmark::State& state, Drawing drawing) {
    const bool rasterize = drawing != Drawing::None;
    const fs::path root =
        fs::temp_directory_path() / ("pq-bench-island-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path seed = root / "seed.json";
    bench::writeGuestSeed(
        seed, root / "data",
        R"({"name": "Sampo", "level": 5, "rebirthRank": 1, "tutorialDone": true})");
    pq::HostOptions options;
    options.launch.dataDir = (root / "data").string();
    options.launch.resourceDir = PQ_SOURCE_DIR "/resources";
    options.launch.headless = true;
    options.server.seedFile = seed.string();
    std::string error;
    const int width = rasterize ? 1280 : 960, height = rasterize ? 720 : 640;
    auto context = eng::HeadlessContext::create(
        width, height, &error,
        drawing == Drawing::DriverThreads ? eng::HeadlessContext::Rasterizer::DriverThreads
                                          : eng::HeadlessContext::Rasterizer::CallingThread);
    if (!context) return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    director.renderer().attach(context.get());
    director.renderer().setWindowSize(width, height);
    director.renderer().setRasterizing(rasterize);
    if (!pq::localServerLauncher()) pq::setLocalServerLauncher(pq::makeInProcessServer());
    auto app = pq::startApplication(options, error);
    if (!app) return state.SkipWithError(error.c_str());

    const auto start = std::chrono::steady_clock::now();
    auto waited = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Scene_IsLand* island = nullptr;
    while (waited() < kGiveUpSeconds && !((island = runningIsland()) && island->fullyLoaded()))
        director.mainLoop();
    if (island && !island->fullyLoaded()) island = nullptr;
    std::vector<double> costs, walls, drawCalls, quads, opaqueCalls, nearestCalls;
    int clearsSkipped = 0;
    double peakRss = 0, wallSeconds = 0;
    if (island) {
        for (int i = 0; i < kWarmUpFrames; ++i)
            director.mainLoop();
        for (auto _ : state) {
            costs.clear();
            for (auto* column : {&walls, &drawCalls, &quads, &opaqueCalls, &nearestCalls})
                column->clear();
            clearsSkipped = 0;
            const auto begun = std::chrono::steady_clock::now();
            for (int i = 0; i < (rasterize ? kMeasuredDrawnFrames : kMeasuredFrames); ++i) {
                const double start = threadCpuMs();
                const auto wall = std::chrono::steady_clock::now();
                director.mainLoop();
                costs.push_back(threadCpuMs() - start);
                walls.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - wall)
                                    .count());
                if (i % 30 == 0) peakRss = std::max(peakRss, rssMiB());
                const eng::FrameStats& drawn = director.renderer().lastFrameStats();
                drawCalls.push_back(drawn.drawCalls);
                quads.push_back(drawn.quads);
                opaqueCalls.push_back(drawn.opaqueDrawCalls);
                nearestCalls.push_back(drawn.nearestDrawCalls);
                clearsSkipped += drawn.clearSkipped ? 1 : 0;
            }
            wallSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        }
    }
    director.reset();
    app.reset();
    pq::stopServices();
    director.renderer().attach(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    if (costs.empty()) return state.SkipWithError("the island never finished loading");
    const size_t frames = costs.size();
    auto at = [](std::vector<double>& values, double q) {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
    };
    state.counters["cpu_ms_p50"] = at(costs, 0.5);
    state.counters["cpu_ms_p99"] = at(costs, 0.99);
    state.counters["cpu_ms_max"] = costs.back();
    // What a frame asks of the rasterizer: draw calls, quads, how many calls went without
    // blending or with nearest sampling, and the share of frames whose clear was left out.
    state.counters["draw_calls_p50"] = at(drawCalls, 0.5);
    state.counters["quads_p50"] = at(quads, 0.5);
    state.counters["opaque_calls_p50"] = at(opaqueCalls, 0.5);
    state.counters["nearest_calls_p50"] = at(nearestCalls, 0.5);
    state.counters["clear_skipped_share"] = double(clearsSkipped) / double(frames);
    if (rasterize) {
        state.counters["frame_ms_p50"] = at(walls, 0.5);
        state.counters["frame_ms_p99"] = at(walls, 0.99);
        state.counters["frame_ms_max"] = walls.back();
        state.counters["fps"] = wallSeconds > 0 ? double(frames) / wallSeconds : 0;
        state.counters["peak_rss_mib"] = peakRss;
    }
}
/// The frame as the game runs it, drawn by the rasterizer's own threads.
void BM_IslandFrame(benchmark::State& state) {
    runIsland(state, Drawing::DriverThreads);
}
/// The same on one thread, the slowest machine a player may have.
void BM_IslandFrameOneThread(benchmark::State& state) {
    runIsland(state, Drawing::OneThread);
}
/// The same without rasterizing: the island's own work and the draw list it submits.
void BM_IslandFrameSubmitted(benchmark::State& state) {
    runIsland(state, Drawing::None);
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IslandFrameOneThread)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IslandFrameSubmitted)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
