// What a blast costs the terrain: the crater cut into the byte map and into the picture of the
// piece it hits, with the changed rectangle handed to the texture. Across map sizes the cost
// should stay level (it follows the crater's own area); across crater sizes it should grow
// with the square of the radius.
#include "battle/sim/WBMemoryImage.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WMover.h"
#include "spritekit/WImage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

CraterMask disc(int radius) {
    CraterMask mask;
    mask.width = mask.height = 2 * radius + 1;
    mask.bytes.resize(size_t(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.bytes[size_t(y) * mask.width + x] =
                (x - radius) * (x - radius) + (y - radius) * (y - radius) <= radius * radius;
    return mask;
}

// Args: map width (height is half of it), crater radius.
void BM_Crater(benchmark::State& state) {
    const int w = int(state.range(0)), h = w / 2, radius = int(state.range(1));
    WBPixelByte map;
    map.initWithCells(0, 0, w, h, std::vector<uint8_t>(size_t(w) * h, WBPixelByte::kBreakable));
    WImage picture(w, h);
    for (size_t i = 3; i < picture.pixels().size(); i += 4)
        picture.pixels()[i] = 255;
    WBMemoryImage image(picture, false);
    const CraterMask mask = disc(radius);
    WImage burn(mask.width, mask.height);
    map.setBreakCircleImage(&burn, &mask);
    std::vector<uint8_t> upload;
    int shot = 0;
    for (auto _ : state) {
        // Blasts walk across the middle of the map, each on fresh ground where it can.
        const float x = float((shot * 2 * radius) % (w - 2 * radius) + radius);
        const float y = float(h / 2);
        ++shot;
        map.drawBreaken(x, y);
        WBPixelRect rect = image.cutCrater(int(x) - radius, h - int(y) - radius, mask, burn);
        image.copyRect(rect, upload);
        benchmark::DoNotOptimize(upload.data());
    }
    state.counters["crater_px"] = double(mask.width) * mask.height;
    state.counters["map_px"] = double(w) * h;
}
BENCHMARK(BM_Crater)
    ->Args({500, 40})
    ->Args({2000, 40})
    ->Args({8000, 40})
    ->Args({2000, 10})
    ->Args({2000, 20})
    ->Args({2000, 80});

// A shell's per-frame terrain test on a 2000 x 1000 map: a point falling onto flat ground.
void BM_PointContact(benchmark::State& state) {
    const int w = 2000, h = 1000;
    std::vector<uint8_t> cells(size_t(w) * h, 0);
    for (int r = h / 2; r < h; ++r)
        for (int c = 0; c < w; ++c)
            cells[size_t(r) * w + c] = WBPixelByte::kBreakable;
    WBPixelByte map;
    map.initWithCells(0, 0, w, h, std::move(cells));
    WMover shell;
    shell.prevPos = b2Vec2(1000.5f, 512.5f);
    shell.pos = b2Vec2(1003.5f, 496.5f);
    b2Vec2 point, tangent;
    bool stuck = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.CheckCollision(shell, &point, &tangent, &stuck, false));
}
BENCHMARK(BM_PointContact);

} // namespace
