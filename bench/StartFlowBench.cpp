// The start flow as a player meets it: the real client, headless, against the local server of
// the process, on the real clock. One benchmark times a launch up to the first scene after the
// log-in; the other runs the start flow again fifty times, as the reconnect button does, and
// shows what stays behind (nodes, threads, open files).
#include "GuestSeed.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "host/LocalServer.h"
#include "host/Startup.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::steady_clock;

/// What the Parts make the start flow wait for on purpose: the splash's half second before it
/// asks the directory.
constexpr double kPrescribedWaitMs = 500;
constexpr int kRestarts = 50;
constexpr double kGiveUpMs = 20000;

size_t entriesIn(const char* folder) {
    std::error_code error;
    size_t n = 0;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error))
        ++n;
    return n;
}

/// A launched client whose first scene after the log-in is a marker, so that the run knows
/// when it got there whatever that scene is made of.
class StartFlow {
public:
    StartFlow() {
        root_ = fs::temp_directory_path() / ("pq-bench-start-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The device's own guest account already has an actor past the tutorial, so the
        // launch goes straight through.
        bench::writeGuestSeed(root_ / "seed.json", root_ / "data",
                              R"({"name": "Sampo", "level": 5, "tutorialDone": true})");
        const fs::path seed = root_ / "seed.json";
        options_.launch.dataDir = (root_ / "data").string();
        options_.launch.resourceDir = PQ_SOURCE_DIR "/resources";
        options_.launch.headless = true;
        options_.server.seedFile = seed.string();
        std::string error;
        context_ = eng::HeadlessContext::create(960, 640, &error);
        eng::Director::instance().renderer().attach(context_.get());
        eng::Director::instance().renderer().setRasterizing(false);
        if (!pq::localServerLauncher()) pq::setLocalServerLauncher(pq::makeInProcessServer());
    }
    ~StartFlow() {
        eng::Director::instance().reset();
        app_.reset();
        pq::stopServices();
        eng::Director::instance().renderer().attach(nullptr);
        std::error_code error;
        fs::remove_all(root_, error);
    }

    bool launch(std::string& error) {
        app_ = pq::startApplication(options_, error);
        if (!app_) return false;
        pq::navigation().island.fill([this](int tag) {
            arrived_ = true;
            auto marker = eng::Scene::create();
            marker->setTag(tag);
            return marker;
        });
        return true;
    }
    /// Frames until the first scene after the log-in is asked for; its wall milliseconds, or
    /// a negative number when it never came.
    double runToFirstScene(Wall::time_point since) {
        arrived_ = false;
        eng::Director& director = eng::Director::instance();
        for (;;) {
            director.mainLoop();
            const double ms =
                std::chrono::duration<double, std::milli>(Wall::now() - since).count();
            if (arrived_) return ms;
            if (ms > kGiveUpMs) return -1;
        }
    }
    void end() {
        eng::Director::instance().reset();
        app_.reset();
    }

private:
    fs::path root_;
    pq::HostOptions options_;
    std::unique_ptr<eng::HeadlessContext> context_;
    std::unique_ptr<eng::Application> app_;
    bool arrived_ = false;
};

void BM_LaunchToFirstScene(benchmark::State& state) {
    StartFlow flow;
    double worstBeyond = 0;
    for (auto _ : state) {
        const auto start = Wall::now();
        std::string error;
        if (!flow.launch(error)) return state.SkipWithError(error.c_str());
        const double ms = flow.runToFirstScene(start);
        flow.end();
        if (ms < 0) return state.SkipWithError("the first scene never came");
        state.SetIterationTime(ms / 1000);
        worstBeyond = std::max(worstBeyond, ms - kPrescribedWaitMs);
    }
    state.counters["beyond_waits_ms_worst"] = worstBeyond;
}
BENCHMARK(BM_LaunchToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RestartsLeaveNothingBehind(benchmark::State& state) {
    StartFlow flow;
    std::string error;
    if (!flow.launch(error)) return state.SkipWithError(error.c_str());
    if (flow.runToFirstScene(Wall::now()) < 0)
        return state.SkipWithError("the first scene never came");
    // One restart first, so that what every start flow builds once (caches, the task worker)
    // is in place before counting.
    WKVT_GLOBAL.gotoFirstScene();
    flow.runToFirstScene(Wall::now());
    const size_t nodes = eng::Node::liveCount();
    const size_t threads = entriesIn("/proc/self/task"), files = entriesIn("/proc/self/fd");
    for (auto _ : state) {
        for (int i = 0; i < kRestarts; ++i) {
            WKVT_GLOBAL.gotoFirstScene();
            if (flow.runToFirstScene(Wall::now()) < 0)
                return state.SkipWithError("a restart never reached the first scene");
        }
    }
    state.counters["nodes_added"] = double(eng::Node::liveCount()) - double(nodes);
    state.counters["threads_added"] = double(entriesIn("/proc/self/task")) - double(threads);
    state.counters["files_added"] = double(entriesIn("/proc/self/fd")) - double(files);
    flow.end();
}
BENCHMARK(BM_RestartsLeaveNothingBehind)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
