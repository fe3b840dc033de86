// The player-versus-player battle's frame budget: six fighters on the meadow map, every one of
// them shooting once a battle (the blasts cut craters and shake the camera), the whole battle
// scene with its background, HUD and overlay driven frame by frame as the server's turn and
// shot messages arrive.
//  - BM_BattleFrames: the client's own CPU a frame (no rasterising), its 50th and 99th
//    percentiles and worst frame, the draw calls a frame, and how many times faster than real
//    time (60 frames a second) the simulation runs.
//  - BM_BattleSoftwareGL: the same battles drawn by the software GL driver at 1280 x 720 with
//    the driver's own rasterizer threads, as a player's machine runs it, one seeded battle an
//    iteration, 20 battles. Each frame waits until it is drawn, as a buffer swap would, so the
//    frame times are what a player sees: frames a second, the 50th and 99th percentile and the
//    worst frame after each battle's first second (a hitch shows there), the peak resident
//    size sampled during these battles and its growth over their second half.
//  - BM_BattleSoftwareGLOneThread: the same on one thread, the slowest machine a player may
//    have (and the way the tests draw).
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/SixFighters.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"
#include "core/FileData.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "engine/GLContext.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "net/GamePeer.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxTexturePool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kRoom = 7;
constexpr int kFighters = pqtest::kSixFighters;
constexpr int kFirstId = 11;
/// Frames a turn may take before the battle is declared stuck.
constexpr int kTurnFrameLimit = 4000;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

/// Resident set size now, in MiB.
double rssMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

std::filesystem::path packageAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
           "assets";
}

template <typename T>
std::unique_ptr<AbstractData> message(T value) {
    return std::make_unique<T>(std::move(value));
}

struct FrameLog {
    std::vector<double> cpuMs;
    /// Wall time of each frame, its drawing finished.
    std::vector<double> frameMs;
    std::vector<int> drawCalls;
    double wallSeconds = 0;
    bool stuck = false;
    /// Frames of the battle under way, and the worst frame of any battle after its first second.
    int battleFrames = 0;
    double worstSettledMs = 0;
    /// The highest resident size seen, sampled every few frames.
    double peakRssMiB = 0;

    static double percentile(std::vector<double> values, double p) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
        return values[at];
    }
};

/// One battle: the record's six fighters, the scene on stage, and the turns played out.
class Battle {
public:
    explicit Battle(unsigned seed) : seed_(seed) {}

    bool start(std::string* error, FrameLog* log = nullptr) {
        if (log) log->battleFrames = 0;
        eng::Director& director = eng::Director::instance();
        srand48(long(seed_));
        std::optional<WMap> map = WMap::GetMapFromResource("meadow");
        if (!map) {
            *error = "the meadow map does not load";
            return false;
        }
        WBattleGlobal& rec = WBattleGlobal::shared();
        pqtest::addSixFighters(rec, *map, kRoom, kFirstId);
        scene_ = BattleScene::scene();
        scene_->LoadingResource(*map);
        layer_ = scene_->m_battleLayer;
        if (!layer_) {
            *error = "the battle scene has no battle layer";
            return false;
        }
        director.runWithScene(scene_);
        director.mainLoop();
        return true;
    }

    /// Every fighter's turn once: the turn starts, the fighter fires at a seeded angle and
    /// strength, and the frames run until the layer waits for the next turn.
    void play(FrameLog& log) {
        WBattleGlobal& rec = WBattleGlobal::shared();
        for (int turn = 0; turn < kFighters && !log.stuck; ++turn) {
            WHero* hero = rec.heroes[size_t(turn)].get();
            BATTLE_CanStartCurRound start;
            start.roomId = kRoom;
            start.wind = int(lrand48() % 13) - 6;
            start.currentPlayerId = hero->playerId;
            start.round = turn == 0;
            start.randomNumbers1 = {int32_t(lrand48() % 1000), int32_t(lrand48() % 1000)};
            start.randomNumbers2 = {int32_t(lrand48() % 100000), int32_t(lrand48() % 100000)};
            layer_->receiveMessage(message(start));
            if (!runUntil(log, [&] {
                    return layer_->m_screenState == GameFrontLayer::ScreenInput &&
                           rec.curActorId == hero->playerId && layer_->m_eventQueue.empty();
                }))
                return;
            const float side = hero->pos.x < layer_->contentSize().width / 2 ? 1.0f : -1.0f;
            const b2Vec2 velocity(side * (2.5f + float(lrand48() % 300) / 100.0f),
                                  3.0f + float(lrand48() % 300) / 100.0f);
            const b2Vec2 muzzle = hero->pos + b2Vec2(side * 40, 60);
            if (hero->ctrlType == WHero::OwnPlayer) {
                layer_->SendMsgShoot(muzzle, velocity, side > 0 ? 1 : 0);
            } else {
                BATTLE_OtherShoot shot;
                shot.roomId = kRoom;
                shot.playerId = hero->playerId;
                shot.facing = side > 0 ? 1 : 0;
                shot.setPointFloat(muzzle.x, muzzle.y);
                shot.setVelocityFloat(velocity.x, velocity.y);
                layer_->receiveMessage(message(shot));
            }
            // The turn's own frames run until the next one is awaited, then a short pause as
            // the server's next turn takes its time.
            if (!runUntil(log, [&] {
                    return layer_->m_screenState == GameFrontLayer::ScreenWaitNextTurn;
                }))
                return;
            runFrames(log, 10);
        }
        BATTLE_GameOver over;
        over.winnerCamp = 0;
        layer_->receiveMessage(message(over));
        runFrames(log, 60);
    }

    void stop() {
        eng::Director& director = eng::Director::instance();
        layer_ = nullptr;
        scene_.reset();
        director.reset();
        eng::ReleasePool::instance().drain();
        WKVT_GLOBAL.battleGlobal.reset();
    }

private:
    void frame(FrameLog& log) {
        constexpr int kFramesASecond = 60, kRssEvery = 30;
        eng::Director& director = eng::Director::instance();
        const double cpu = threadCpuMs();
        const auto wall = std::chrono::steady_clock::now();
        director.mainLoop();
        const double frameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
                .count();
        log.cpuMs.push_back(threadCpuMs() - cpu);
        log.frameMs.push_back(frameMs);
        log.drawCalls.push_back(director.renderer().lastFrameStats().drawCalls);
        if (++log.battleFrames > kFramesASecond)
            log.worstSettledMs = std::max(log.worstSettledMs, frameMs);
        if (log.battleFrames % kRssEvery == 0) log.peakRssMiB = std::max(log.peakRssMiB, rssMiB());
    }
    void runFrames(FrameLog& log, int n) {
        for (int i = 0; i < n; ++i)
            frame(log);
    }
    template <typename Done>
    bool runUntil(FrameLog& log, Done done) {
        for (int i = 0; i < kTurnFrameLimit; ++i) {
            if (done()) return true;
            frame(log);
        }
        log.stuck = true;
        const WBattleGlobal& rec = WBattleGlobal::shared();
        std::fprintf(stderr,
                     "stuck: screen state %d, actor %d, events %zu (first %d), current %d, server "
                     "queue %zu\n",
                     int(layer_->m_screenState), rec.curActorId, layer_->m_eventQueue.size(),
                     layer_->m_eventQueue.empty() ? -1 : layer_->m_eventQueue.front()->type,
                     layer_->m_currentEvent ? layer_->m_currentEvent->type : -1,
                     layer_->m_serverQueue.size());
        return false;
    }

    unsigned seed_;
    eng::Ptr<BattleScene> scene_;
    GameFrontLayer* layer_ = nullptr;
};

/// The package's files and the fighters' animation sets, as the battle's loading leaves them.
bool prepare(benchmark::State& state) {
    eng::Director::instance().reset();
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>(packageAssets().string()));
    jovcommon::FileData::setResourcePath(
        (packageAssets().parent_path() / "pelloquin.apk").string());
    WKVT_GLOBAL.language = "en";
    WKVT_GLOBAL.teachRunning = false;
    // The layer runs only while connected: a loopback peer stands in for the server.
    static pqtest::CountingServices services;
    static std::unique_ptr<pqtest::GamePeer> peer;
    peer = std::make_unique<pqtest::GamePeer>();
    WKVT_GLOBAL.setConnection(
        std::make_unique<NetSocketConnection>("127.0.0.1", peer->port(), 0, 0, &services));
    if (!peer->accept()) {
        state.SkipWithError("the loopback peer takes no connection");
        return false;
    }
    auto& pool = zrQoxAnimationPool::sharedAnimationPool();
    pool.reset();
    for (const char* set : {"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "face",
                            "first", "Wing", "shopBoy", "shopEfficients"})
        if (!pool.loadIWCO(WAnimationManager::kFolder, set)) {
            state.SkipWithError((std::string("animation set missing: ") + set).c_str());
            return false;
        }
    return true;
}

void release() {
    eng::Director::instance().reset();
    eng::Director::instance().renderer().attach(nullptr);
    eng::ReleasePool::instance().drain();
    zrQoxAnimationPool::sharedAnimationPool().reset();
    zrQoxTexturePool::sharedTexturePool().purge();
    eng::TextureCache::instance().reset();
    eng::setFiles(nullptr);
    jovcommon::FileData::setResourcePath("");
    WKVT_GLOBAL.setConnection(nullptr);
}

void report(benchmark::State& state, const FrameLog& log) {
    std::vector<double> draws(log.drawCalls.begin(), log.drawCalls.end());
    state.counters["frames"] = double(log.cpuMs.size());
    state.counters["cpu_ms_p50"] = FrameLog::percentile(log.cpuMs, 0.50);
    state.counters["cpu_ms_p99"] = FrameLog::percentile(log.cpuMs, 0.99);
    state.counters["cpu_ms_max"] = FrameLog::percentile(log.cpuMs, 1.0);
    state.counters["draw_calls_p50"] = FrameLog::percentile(draws, 0.50);
    state.counters["draw_calls_p99"] = FrameLog::percentile(draws, 0.99);
    state.counters["draw_calls_max"] = FrameLog::percentile(draws, 1.0);
    if (log.wallSeconds > 0) {
        const double fps = double(log.cpuMs.size()) / log.wallSeconds;
        state.counters["fps"] = fps;
        state.counters["x_real_time"] = fps / 60.0;
    }
    if (log.stuck) state.SkipWithError("a turn never reached the wait for the next one");
}

void BM_BattleFrames(benchmark::State& state) {
    if (!prepare(state)) return;
    eng::Director::instance().renderer().attach(nullptr);
    FrameLog log;
    unsigned seed = 1;
    for (auto _ : state) {
        Battle battle(seed++);
        std::string error;
        if (!battle.start(&error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto wall = std::chrono::steady_clock::now();
        battle.play(log);
        log.wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        battle.stop();
        if (log.stuck) break;
    }
    report(state, log);
    state.counters["peak_rss_mib"] = peakRssMiB();
    release();
}
BENCHMARK(BM_BattleFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void drawnBattles(benchmark::State& state, eng::HeadlessContext::Rasterizer rasterizer) {
    std::string error;
    auto context = eng::HeadlessContext::create(1280, 720, &error, rasterizer);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!prepare(state)) return;
    eng::Renderer& renderer = eng::Director::instance().renderer();
    FrameLog log;
    std::vector<double> rss;
    unsigned seed = 1;
    for (auto _ : state) {
        renderer.attach(context.get());
        renderer.setWindowSize(1280, 720);
        renderer.setRasterizing(true);
        Battle battle(seed);
        if (!battle.start(&error, &log)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const auto wall = std::chrono::steady_clock::now();
        battle.play(log);
        log.wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        battle.stop();
        rss.push_back(rssMiB());
        log.peakRssMiB = std::max(log.peakRssMiB, rss.back());
        std::fprintf(stderr,
                     "battle %2u (seed %u): rss %.1f MiB, peak %.1f MiB, textures %.1f MiB, %.0f "
                     "fps\n",
                     seed, seed, rss.back(), log.peakRssMiB,
                     double(eng::Texture::liveBytes()) / (1024.0 * 1024.0),
                     double(log.cpuMs.size()) / log.wallSeconds);
        ++seed;
        if (log.stuck) break;
    }
    report(state, log);
    state.counters["frame_ms_p50"] = FrameLog::percentile(log.frameMs, 0.50);
    state.counters["frame_ms_p99"] = FrameLog::percentile(log.frameMs, 0.99);
    state.counters["frame_ms_worst_settled"] = log.worstSettledMs;
    state.counters["peak_rss_mib"] = log.peakRssMiB;
    if (!rss.empty()) {
        state.counters["rss_first_mib"] = rss.front();
        state.counters["rss_last_mib"] = rss.back();
        // Level: what the second half of the battles added.
        state.counters["rss_growth_second_half_mib"] = rss.back() - rss[rss.size() / 2];
    }
    release();
    context.reset();
}

void BM_BattleSoftwareGL(benchmark::State& state) {
    drawnBattles(state, eng::HeadlessContext::Rasterizer::DriverThreads);
}
void BM_BattleSoftwareGLOneThread(benchmark::State& state) {
    drawnBattles(state, eng::HeadlessContext::Rasterizer::CallingThread);
}
/// PQ_BENCH_BATTLES sets another number of drawn battles (for a quick look at the frame rate).
int drawnBattleCount() {
    const char* text = std::getenv("PQ_BENCH_BATTLES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 20;
}
BENCHMARK(BM_BattleSoftwareGL)->Unit(benchmark::kMillisecond)->Iterations(drawnBattleCount());
BENCHMARK(BM_BattleSoftwareGLOneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(drawnBattleCount());

} // namespace
