// Laying out a rich text costs about its length, not its length squared: each line's piece is
// found by measuring runs about a line long, a text too wide for any line is not drawn whole
// first, and the plain form stops once its lines are below the canvas. Texts of 256 to 4096
// bytes of words wrapped into a 240 x 120 label, in both forms.
#include "base/Log.h"
#include "engine/Ref.h"
#include "spritekit/WColorImageLabelTTF.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string words(size_t bytes) {
    static const char* const kWords[] = {"island",  "shell",        "wind", "hero",   "a",
                                         "bazooka", "\xE6\xB5\xB7", "turn", "crater", "wing"};
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i) {
        text += kWords[i % 10];
        text += ' ';
    }
    return text;
}

void layout(benchmark::State& state, bool xml) {
    pq::setLogThreshold(pq::LogLevel::Error);
    WColorImageLabelTTF::Params p;
    p.text = words(static_cast<size_t>(state.range(0)));
    p.size = eng::Size(240, 120);
    p.fontSize = 16;
    p.textColour = {20, 40, 60, 255};
    p.lineSpacing = 1;
    for (auto _ : state) {
        eng::Ptr<WColorImageLabelTTF> label = xml ? WColorImageLabelTTF::createWithImageTextXml(p)
                                                  : WColorImageLabelTTF::createWithImageText(p);
        benchmark::DoNotOptimize(label.get());
        eng::ReleasePool::instance().drain();
    }
    state.SetComplexityN(state.range(0));
}

void BM_RichTextPlain(benchmark::State& state) {
    layout(state, false);
}
void BM_RichTextXml(benchmark::State& state) {
    layout(state, true);
}

BENCHMARK(BM_RichTextPlain)->RangeMultiplier(4)->Range(256, 4096)->Complexity();
BENCHMARK(BM_RichTextXml)->RangeMultiplier(4)->Range(256, 4096)->Complexity();

} // namespace
