// The battle's frame budget in the busiest boss fight: Ember Hollow, whose boss summons until
// some sixteen monsters stand, with their shells and blasts, fought by the client's AI from the
// island to its end against the local server of this process (bench/scripts/boss-busiest.txt).
//  - BM_BossFightFrames: the client's own CPU a frame of the boss battle (no rasterising), its
//    50th and 99th percentiles and worst frame, the draw calls a frame, how many times faster
//    than real time (60 frames a second) the battle's frames ran, and the most monsters
//    standing at once. The limits are the player-versus-player battle's (BattleBench.cpp).
//  - BM_BossFightDrawn, BM_BossFightDrawnOneThread: the same fight drawn every frame at
//    1280 x 720, with the rasterizer's own threads or on one thread, each frame waited for as a
//    buffer swap would: the wall time a frame (50th, 99th percentile, worst), frames a second
//    and the peak resident size.
//  - BM_TutorialBattleFrames: the new-player tutorial battle against the same boss kind, played
//    by touch from a new guest's first launch to the win (tests/journeys/tutorial.txt): the
//    client's own CPU a frame of the battle, with the same limits.
#include "drive/ScriptDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

/// The numbers of the driver's last battle figures line, by name.
std::map<std::string, double> battleFigures(const std::string& output) {
    std::map<std::string, double> figures;
    const size_t at = output.rfind("{\"battle_frames\"");
    if (at == std::string::npos) return figures;
    const std::string line = output.substr(at, output.find('\n', at) - at);
    static const std::regex pair("\"([a-z_0-9]+)\":([-0-9.e+]+)");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair);
         it != std::sregex_iterator(); ++it)
        figures[(*it)[1]] = std::stod((*it)[2]);
    return figures;
}

/// Runs a drive script (with a seed, when one is given) and reports its battle's figures.
void driveFight(benchmark::State& state, const std::string& script, const std::string& seed,
                const char* drawing) {
    std::map<std::string, double> figures;
    for (auto _ : state) {
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("pelloquin-boss-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        const std::string dataDir = data.string();
        const char* argv[] = {"pelloquin-drive", script.c_str(), "--data-dir",
                              dataDir.c_str(),   "--seed",       seed.c_str()};
        const int argc = seed.empty() ? 4 : 6;
        if (drawing)
            setenv("PQ_DRIVE_DRAW", drawing, 1);
        else
            unsetenv("PQ_DRIVE_DRAW");
        std::ostringstream captured;
        std::streambuf* before = std::cout.rdbuf(captured.rdbuf());
        const int code = pq::runDriveTool(argc, argv);
        std::cout.rdbuf(before);
        unsetenv("PQ_DRIVE_DRAW");
        std::filesystem::remove_all(data);
        figures = battleFigures(captured.str());
        // Pictures the package lacks fail a drive at its end; the figures still stand.
        if (figures.empty()) {
            state.SkipWithError(
                ("the fight gave no figures (drive exit " + std::to_string(code) + ")").c_str());
            return;
        }
    }
    for (const char* name :
         {"battle_frames", "cpu_ms_p50", "cpu_ms_p99", "cpu_ms_max", "draw_calls_p50",
          "draw_calls_p99", "draw_calls_max", "x_real_time", "most_monsters"})
        state.counters[name] = figures[name];
    if (drawing)
        for (const char* name :
             {"frame_ms_p50", "frame_ms_p99", "frame_ms_max", "fps", "peak_rss_mib"})
            state.counters[name] = figures[name];
}

void bossFight(benchmark::State& state, const char* drawing) {
    const std::filesystem::path source(PQ_SOURCE_DIR);
    driveFight(state, (source / "bench" / "scripts" / "boss-busiest.txt").string(),
               (source / "tests" / "journeys" / "bossmap-lost.seed.json").string(), drawing);
}

void BM_BossFightFrames(benchmark::State& state) {
    bossFight(state, nullptr);
}
void BM_BossFightDrawn(benchmark::State& state) {
    bossFight(state, "threads");
}
void BM_BossFightDrawnOneThread(benchmark::State& state) {
    bossFight(state, "one");
}
BENCHMARK(BM_BossFightFrames)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_BossFightDrawn)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_BossFightDrawnOneThread)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TutorialBattleFrames(benchmark::State& state) {
    const std::filesystem::path source(PQ_SOURCE_DIR);
    driveFight(state, (source / "tests" / "journeys" / "tutorial.txt").string(), "", nullptr);
}
BENCHMARK(BM_TutorialBattleFrames)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
