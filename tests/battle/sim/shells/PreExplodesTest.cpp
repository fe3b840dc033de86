// The pre-explosion area: blasts at whole pixels inside its bounds, one every 0.4 s however
// long a frame is, an immediate blast on (re-)entering the scene, and blasts without their
// animation gone at once.
#include "battle/sim/shells/WBPreExplodes.h"

#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

std::vector<WBPreExplode*> blasts(const eng::Node& area) {
    std::vector<WBPreExplode*> out;
    for (const auto& child : area.children())
        if (auto* blast = dynamic_cast<WBPreExplode*>(child.get())) out.push_back(blast);
    return out;
}

TEST(PreExplodes, BlastsStayInsideTheBoundsAtWholePixels) {
    struct Case {
        float w, h;
        int maxX, maxY;
    } cases[] = {{100, 60, 99, 59}, {10.9f, 10.9f, 9, 9}, {0.5f, 0, 0, 0}};
    for (const Case& c : cases) {
        eng::Ptr<WBPreExplodes> area =
            WBPreExplodes::fireWorksWithBounderInPixel(eng::Size(c.w, c.h));
        area->onEnter();
        for (int i = 0; i < 200; ++i)
            area->update(0.5f);
        const auto all = blasts(*area);
        ASSERT_EQ(all.size(), 200u);
        for (WBPreExplode* blast : all) {
            const eng::Vec2 at = blast->positionInPixels();
            EXPECT_EQ(at.x, float(int(at.x)));
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, c.maxX) << c.w;
            EXPECT_GE(at.y, 0);
            EXPECT_LE(at.y, c.maxY) << c.h;
        }
        area->onExit();
    }
}

TEST(PreExplodes, OneBlastEveryIntervalAndAtOnceOnEntering) {
    eng::Ptr<WBPreExplodes> area = WBPreExplodes::fireWorksWithBounderInPixel(eng::Size(50, 50));
    area->onEnter();
    area->update(1.0f); // a long frame: one blast, not three
    EXPECT_EQ(blasts(*area).size(), 1u);
    EXPECT_FLOAT_EQ(area->countdown, 0.4f);
    area->update(0.3f);
    EXPECT_EQ(blasts(*area).size(), 1u);
    area->update(0.1f);
    EXPECT_EQ(blasts(*area).size(), 2u);
    area->update(0.1f);
    area->onExit();
    area->onEnter();
    area->update(0.01f);
    EXPECT_EQ(blasts(*area).size(), 3u);
    area->onExit();
}

TEST(PreExplodes, ABlastWithoutItsAnimationIsGoneAfterOneFrame) {
    eng::Ptr<eng::Node> holder = eng::Node::create();
    eng::Ptr<WBPreExplode> blast = WBPreExplode::node();
    ASSERT_TRUE(blast);
    holder->addChild(blast.get());
    blast->update(1.0f / 60);
    EXPECT_EQ(blast->parent(), nullptr);
    // The frame's end lets go of what left the tree during it.
    eng::ReleasePool::instance().drain();
}

} // namespace
