// The engine's frame cost: many moving sprites of one texture, batched.
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

namespace {
// Constant-initialised, so allocations made by static constructors are counted before main as
// well.
std::atomic<long> gAllocations{0};
} // namespace

// Counts every allocation of the program, so that a steady frame can show it makes none.
void* operator new(std::size_t size) {
    // Relaxed order is enough, since the count orders no other data. Allocations on other threads
    // are counted too.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Must stay paired with the malloc above; the default array forms of new and delete forward to
// these.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kSprites = 2000;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Moves the listed sprites by hand on each update. The pointers don't own the sprites, and the
// list stays empty when actions do the moving.
struct Mover : eng::Node {
    std::vector<eng::Sprite*> sprites;
    float t = 0;
    void update(float dt) override {
        t += dt;
        for (size_t i = 0; i < sprites.size(); ++i) {
            eng::Sprite* s = sprites[i];
            // Whole-number steps that wrap at the stage's edge: sprite 3 at t = 2 stands at x =
            // (21 + 120) % 960 = 141, y = 39.
            s->setPosition(float((int(i) * 7 + int(t * 60)) % 960), float((int(i) * 13) % 640));
            s->setRotation(t * 10);
        }
    }
};

void run(benchmark::State& state, bool rasterize, bool byActions) {
    eng::Director& director = eng::Director::instance();
    director.reset();
    std::string error;
    auto context = eng::HeadlessContext::create(960, 640, &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    director.renderer().attach(context.get());
    director.renderer().setRasterizing(rasterize);
    eng::Image image(16, 16);
    for (auto& b : image.pixels())
        b = 255;
    auto texture = eng::Texture::create(std::move(image));
    auto scene = eng::Scene::create();
    auto mover = eng::Ptr<Mover>::adopt(new Mover());
    scene->addChild(mover);
    for (int i = 0; i < kSprites; ++i) {
        auto s = eng::Sprite::createWithTexture(texture);
        s->setPosition(float(i % 960), float(i % 640));
        scene->addChild(s);
        // Each action goes 50 right in a second and 50 back in the next, so sprites never drift
        // away however long the run.
        if (byActions)
            s->runAction(eng::RepeatForever::create(
                eng::Sequence::create({eng::MoveBy::create(1, eng::Vec2(50, 0)),
                                       eng::MoveBy::create(1, eng::Vec2(-50, 0))})));
        else
            mover->sprites.push_back(s);
    }
    if (!byActions) mover->scheduleUpdate();
    director.runWithScene(scene);
    for (int i = 0; i < 10; ++i)
        director.mainLoop(); // warm up: buffers reach their size
    long allocations = 0;
    double cpu = 0;
    int frames = 0;
    for (auto _ : state) {
        // Both readings sit tight around the frame, which keeps the benchmark loop's own work out
        // of the figures.
        long before = gAllocations.load();
        double start = threadCpuMs();
        director.mainLoop();
        cpu += threadCpuMs() - start;
        allocations += gAllocations.load() - before;
        ++frames;
    }
    // This is the last frame alone, while the next two are averages over the timed frames.
    state.counters["draw_calls"] = director.renderer().lastFrameStats().drawCalls;
    state.counters["cpu_ms_per_frame"] = frames ? cpu / frames : 0;
    state.counters["allocations_per_frame"] = frames ? double(allocations) / frames : 0;
    // The scene goes and the renderer lets go of the context before the local context is destroyed
    // on return.
    mover.reset();
    scene.reset();
    director.reset();
    director.renderer().attach(nullptr);
}

void BM_MovingSprites(benchmark::State& state) {
    run(state, false, false);
}
void BM_MovingSpritesByActions(benchmark::State& state) {
    run(state, false, true);
}
void BM_MovingSpritesRasterised(benchmark::State& state) {
    run(state, true, false);
}

// No iteration count is fixed, so the library may call run several times, each building its scene
// afresh.
BENCHMARK(BM_MovingSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingSpritesByActions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingSpritesRasterised)->Unit(benchmark::kMillisecond);

} // namespace
