// What a shell's blast costs the terrain: its crater cut into the byte map and into every
// terrain piece of the map, the pieces it misses rejected by their rectangles. Across map
// widths (more pieces) the cost should stay nearly level, following the crater's own area.
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/shells/ShellFlight.h"
#include "spritekit/WImage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kPieceWidth = 500, kHeight = 800;

CraterMask disc(int radius) {
    CraterMask mask;
    mask.width = mask.height = 2 * radius + 1;
    mask.bytes.resize(size_t(mask.width) * size_t(mask.height));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.bytes[size_t(y) * size_t(mask.width) + size_t(x)] =
                (x - radius) * (x - radius) + (y - radius) * (y - radius) <= radius * radius;
    return mask;
}

// Args: map width (pieces of 500 side by side), crater radius.
void BM_BlastCrater(benchmark::State& state) {
    const int width = int(state.range(0)), radius = int(state.range(1));
    WBPixelByte map;
    map.initWithCells(0, 0, width, kHeight,
                      std::vector<uint8_t>(size_t(width) * kHeight, WBPixelByte::kBreakable));
    WImage picture(kPieceWidth, kHeight);
    for (size_t i = 3; i < picture.pixels().size(); i += 4)
        picture.pixels()[i] = 255;
    std::vector<eng::Ptr<WBPixelSprite>> held;
    std::vector<WBPixelSprite*> pieces;
    for (int x = 0; x < width; x += kPieceWidth) {
        eng::Ptr<WBPixelSprite> piece = WBPixelSprite::createWithPicture(picture);
        piece->setBreakable(true);
        piece->setPosition(eng::Vec2(float(x), 0));
        pieces.push_back(piece.get());
        held.push_back(piece);
    }
    const CraterMask mask = disc(radius);
    WImage burn(mask.width, mask.height);
    int shot = 0;
    for (auto _ : state) {
        // Blasts walk along the middle row, each on fresh ground where it can.
        const float x = float((shot * 2 * radius) % (width - 2 * radius) + radius);
        ++shot;
        benchmark::DoNotOptimize(
            wb::cutCrater(&map, pieces, &burn, &mask, b2Vec2(x, kHeight / 2.0f), float(radius)));
    }
    state.counters["crater_px"] = double(mask.width) * mask.height;
    state.counters["pieces"] = double(pieces.size());
}
BENCHMARK(BM_BlastCrater)
    ->Args({1000, 40})
    ->Args({4000, 40})
    ->Args({16000, 40})
    ->Args({4000, 20})
    ->Args({4000, 80});

} // namespace
