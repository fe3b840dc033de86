// Every boss's figure and its hit rectangles agree: drawn on the field facing either way, nearly
// all of the figure lies in its rectangles (a shot on the body hurts it) and each rectangle is
// largely covered by the figure (a shot beside it does not). With PQ_SHOT_DIR set each drawn
// body is written there as fit-<set>-<facing>.png.
#include "BossFight.h"

#include "battle/bosses/WBoss5.h"
#include "engine/Layer.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

using FitTest = BossFightTest;

constexpr eng::Color4B kBackdrop{120, 170, 220, 255};

struct Fit {
    const char* set;
    int anim;
    /// Puts the body into the pose the case looks at (the boss's flight, for one).
    std::function<void(WBossGuai&)> pose;
};

bool inRects(const WBossGuai& g, eng::Vec2 p) {
    for (const eng::Rect& r : g.rects)
        if (p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY()) return true;
    return false;
}

bool isBackdrop(eng::Color4B c) {
    return c.r == kBackdrop.r && c.g == kBackdrop.g && c.b == kBackdrop.b;
}

TEST_F(FitTest, EveryBossFigureFillsItsHitRectangles) {
    useGL();
    if (!enginetest::sharedContext()) GTEST_SKIP() << "no headless GL";
    auto backdrop = eng::LayerColor::create(kBackdrop);
    scene->addChild(backdrop.get(), -1);
    const Fit fits[] = {
        {"boss", WBossGuai::AnimStand, {}},
        {"boss2-1", WBossGuai::AnimStand, {}},
        {"boss3-1", WBossGuai::AnimStand, {}},
        {"boss3-2", WBossGuai::AnimStand, {}},
        {"boss4", WBossGuai::AnimStand, {}},
        {"boss5", WBossGuai::AnimStand, {}},
        {"boss5", WBoss5::AnimAirborne,
         [](WBossGuai& g) { static_cast<WBoss5&>(g).onFlyStoped(); }},
        {"boss6", WBossGuai::AnimStand, {}},
        {"worldboss", WBossGuai::AnimStand, {}},
    };
    for (const Fit& fit : fits)
        for (int facing : {WBossGuai::FaceRight, WBossGuai::FaceLeft}) {
            SCOPED_TRACE(std::string(fit.set) +
                         (facing == WBossGuai::FaceLeft ? " left" : " right"));
            WBossGuai* g = monster(fit.set, 480, 60);
            ASSERT_TRUE(g);
            if (fit.pose) fit.pose(*g);
            // Only the figure is looked at: its effects stay hidden.
            for (const auto& child : g->children())
                child->setVisible(false);
            ASSERT_TRUE(g->setDisplayFrameWithAnimationName(fit.anim, 0));
            g->setScale(0.5f);
            g->SetLeftRight(facing);
            ASSERT_FALSE(g->rects.empty());
            frames(1);
            const eng::Image shot = director.renderer().readPixels();
            if (const char* dir = std::getenv("PQ_SHOT_DIR"))
                shot.savePng((std::filesystem::path(dir) /
                              (std::string("fit-") + fit.set + "-" + std::to_string(fit.anim) +
                               "-" + std::to_string(facing) + ".png"))
                                 .string());
            // The figure's pixels, in the body's own space.
            int drawn = 0, inside = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    if (isBackdrop(pixelAt(shot, x, y))) continue;
                    ++drawn;
                    inside += inRects(*g, g->convertToNodeSpace(eng::Vec2(x + 0.5f, y + 0.5f)));
                }
            ASSERT_GT(drawn, 1000);
            EXPECT_GE(double(inside) / drawn, 0.8) << inside << " of " << drawn;
            // Each rectangle, sampled on a grid, shows the figure on at least two points in five.
            for (const eng::Rect& r : g->rects) {
                int samples = 0, covered = 0;
                for (float v = r.minY() + 5; v < r.maxY(); v += 10)
                    for (float u = r.minX() + 5; u < r.maxX(); u += 10) {
                        const eng::Vec2 p = g->convertToWorldSpace(eng::Vec2(u, v));
                        ++samples;
                        covered += !isBackdrop(pixelAt(shot, int(p.x), int(p.y)));
                    }
                EXPECT_GE(double(covered) / samples, 0.4)
                    << "rectangle " << r.minX() << "," << r.minY() << " " << r.size.width << "x"
                    << r.size.height;
            }
            g->removeFromParent();
            record().guais.clear();
        }
}

} // namespace
} // namespace guaitest
