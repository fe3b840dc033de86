// The end-of-battle pieces: the victory and defeat panels, the bursting stars, the fireworks and
// the particle fire.
#include "BattleWidgetFixture.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/WBLose.h"
#include "battle/scenes/WBWin.h"
#include "battle/scenes/WParticleSun.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/WeakPtr.h"

#include <algorithm>

using namespace battletest;

namespace {

class BannersTest : public BattleWidgetTest {};

/// The nodes seen so far, without keeping them alive (a freed node's address may come again).
struct Tracker {
    std::vector<eng::WeakPtr<eng::Node>> seen;
    bool isNew(eng::Node* node) {
        for (const auto& s : seen)
            if (s.get() == node) return false;
        seen.emplace_back(node);
        return true;
    }
    size_t alive() const {
        return size_t(
            std::count_if(seen.begin(), seen.end(), [](const auto& s) { return bool(s); }));
    }
};

template <typename T>
std::vector<T*> childrenOf(eng::Node* node) {
    std::vector<T*> out;
    for (const auto& child : node->children())
        if (auto* hit = dynamic_cast<T*>(child.get())) out.push_back(hit);
    return out;
}

TEST_F(BannersTest, TheVictoryBannerReadsTutorialCompleteAtTheGuidesLastStage) {
    auto scene = stage();
    for (bool tutorial : {false, true}) {
        WKVT_GLOBAL.teachRunning = tutorial;
        WKVT_GLOBAL.teachStep = 20;
        eng::Ptr<WBWin> win = WBWin::node();
        ASSERT_TRUE(win && win->banner());
        // The tutorial's banner is the wider, lower picture.
        EXPECT_EQ(win->banner()->contentSize(),
                  tutorial ? eng::Size(460, 96) : eng::Size(400, 110));
        EXPECT_EQ(win->banner()->position(), eng::Vec2(15, 10));
    }
    WKVT_GLOBAL.teachRunning = true;
    WKVT_GLOBAL.teachStep = 19;
    EXPECT_EQ(WBWin::node()->banner()->contentSize(), eng::Size(400, 110));
    WKVT_GLOBAL.teachRunning = false;
}

TEST_F(BannersTest, StarsBurstOftenToBothSidesAndGoAfterThreeSeconds) {
    auto scene = stage();
    eng::Ptr<WBWin> win = WBWin::node();
    scene->addChild(win);
    Tracker stars;
    int left = 0, right = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        for (WBWinStar* star : childrenOf<WBWinStar>(win.get())) {
            if (!stars.isNew(star)) continue;
            EXPECT_EQ(star->zOrder(), -1) << "behind the banner";
            EXPECT_LT(std::abs(star->position().x), 100.0f);
            EXPECT_EQ(star->position().y, 10.0f);
            left += star->position().x < 0;
            right += star->position().x > 0;
        }
    }
    // A star at most every 0.4 s over two seconds, the first on the first frame.
    EXPECT_GE(stars.seen.size(), 5u);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // Three seconds after the last of them, all are gone.
    seconds(3.1);
    EXPECT_EQ(stars.alive(), 0u);
}

TEST_F(BannersTest, TheDefeatPanelStacksItsPiecesAndSwallowsTouches) {
    auto scene = stage();
    int pressed = 0;
    auto item = eng::MenuItem::create([&](eng::MenuItem*) { ++pressed; });
    item->setContentSize(eng::Size(960, 640));
    item->setAnchorPoint(eng::Vec2(0, 0));
    auto menu = eng::Menu::create({item});
    menu->setPosition(eng::Vec2(0, 0));
    scene->addChild(menu);
    frames(1);
    tap(300, 300);
    ASSERT_EQ(pressed, 1);

    eng::Ptr<WBLose> lose = WBLose::node();
    ASSERT_TRUE(lose && lose->banner());
    scene->addChild(lose);
    frames(1);
    EXPECT_EQ(lose->banner()->position(), eng::Vec2(0, 10));
    EXPECT_EQ(lose->banner()->contentSize(), eng::Size(400, 110));
    // The sobbing figure stands at (-50, 80), the swirl at the origin, both playing.
    ASSERT_EQ(lose->children().size(), 3u);
    EXPECT_EQ(lose->children()[0]->position(), eng::Vec2(-50, 80));
    EXPECT_EQ(lose->children()[0]->contentSize(), eng::Size(130, 160));
    EXPECT_EQ(lose->children()[1]->position(), eng::Vec2(0, 0));
    EXPECT_EQ(lose->children()[1]->contentSize(), eng::Size(380, 100));
    tap(300, 300);
    EXPECT_EQ(pressed, 1) << "the panel takes every touch";
    // The banner hops: within the first second it has left its place.
    seconds(0.5);
    EXPECT_GT(lose->banner()->position().y, 10.0f);
}

TEST_F(BannersTest, FireworksStartInsideTheirAreaEveryEightTenthsOfASecond) {
    auto scene = stage();
    eng::Ptr<WBFireWorks> area = WBFireWorks::fireWorksWithBounderInPixel(eng::Size(300, 100));
    scene->addChild(area);
    Tracker started;
    for (int frame = 0; frame < 200; ++frame) {
        frames(1);
        for (WBFireWork* firework : childrenOf<WBFireWork>(area.get())) {
            if (!started.isNew(firework)) continue;
            const eng::Vec2 at = firework->position();
            EXPECT_TRUE(at.x >= 0 && at.x <= 299 && at.y >= 0 && at.y <= 99)
                << at.x << ", " << at.y;
        }
    }
    // Frames 1, 49, 97, 145 and 193 of 200 (48 frames apart).
    EXPECT_EQ(started.seen.size(), 5u);
    // Each removes itself once its animation is over.
    area->removeFromParent(true);
    auto lone = WBFireWork::node();
    scene->addChild(lone);
    EXPECT_TRUE(framesUntil([&] { return lone->parent() == nullptr; }, 300));

    // An empty area still sets its fireworks off, at its origin.
    auto empty = WBFireWorks::node();
    scene->addChild(empty);
    frames(1);
    ASSERT_EQ(childrenOf<WBFireWork>(empty.get()).size(), 1u);
    EXPECT_EQ(childrenOf<WBFireWork>(empty.get())[0]->position(), eng::Vec2(0, 0));
}

TEST_F(BannersTest, TheParticleFireBurnsSixtyParticlesAtTheCentre) {
    auto scene = stage();
    eng::Ptr<eng::ParticleSystem> sun = WParticleSun::node();
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->position(), eng::Vec2(480, 320));
    EXPECT_EQ(sun->settings().count, 60);
    EXPECT_TRUE(sun->settings().additive);
    EXPECT_EQ(sun->settings().duration, eng::ParticleSystem::kForever);
    scene->addChild(sun);
    seconds(3);
    EXPECT_GT(sun->particleCount(), 30u);
    EXPECT_LE(sun->particleCount(), 60u);
    EXPECT_TRUE(sun->isActive());
}

} // namespace
