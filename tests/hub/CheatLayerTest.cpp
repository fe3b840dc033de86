// The hidden touch-sequence panel's bookkeeping: corners, the opening sequence, registered
// sequences and the limits.
#include "hub/CheatLayer.h"
#include "HubFixture.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

using pq::CornerSequences;

namespace {

const std::vector<int> kOpening{1, 2, 3, 4, 1, 2, 3, 4, 1};

struct Calls {
    std::vector<int> ids;
    CornerSequences::Callback record() {
        return [this](int id) { ids.push_back(id); };
    }
};

void touchAll(CornerSequences& s, const std::vector<int>& codes) {
    for (int code : codes)
        s.touch(code);
}

} // namespace

TEST(CornerCode, CornersAreStrictThirds) {
    const eng::Size window(960, 640);
    struct Case {
        float x, y;
        int code;
    };
    const Case cases[] = {
        {10, 630, 1},    {10, 10, 2},  {950, 630, 3},   {950, 10, 4}, {480, 630, 0},
        {10, 320, 0},    {320, 10, 0}, {319.9f, 10, 2}, {640, 10, 0}, {640.1f, 10, 4},
        {10, 213.3f, 2}, {10, 427, 1}, {10, 426.6f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pq::cornerCode({c.x, c.y}, window), c.code) << c.x << "," << c.y;
}

TEST(CornerSequences, OpeningTogglesAndGatesTheRegisteredSequences) {
    CornerSequences s(kOpening);
    Calls calls;
    s.registerCheat({s.getIndex(), 4, 4, 4, 4, 4}, &calls, calls.record());
    // Off: the registered sequence is not tested.
    touchAll(s, {4, 4, 4, 4, 4});
    EXPECT_TRUE(calls.ids.empty());
    touchAll(s, kOpening);
    EXPECT_TRUE(s.hiddenMode());
    // A middle touch breaks a sequence in progress.
    touchAll(s, {4, 4, 0, 4, 4, 4});
    EXPECT_TRUE(calls.ids.empty());
    touchAll(s, {4, 4});
    EXPECT_EQ(calls.ids, std::vector<int>{0});
    EXPECT_TRUE(s.history().empty());
    // The opening sequence switches it off again, even while on.
    touchAll(s, kOpening);
    EXPECT_FALSE(s.hiddenMode());
}

TEST(CornerSequences, TheLastRegisteredWinsAndGoneOwnersAreNotCalled) {
    CornerSequences s(kOpening);
    Calls first, second;
    auto owner = std::make_shared<const char>(0);
    s.registerCheat({s.getIndex(), 3, 3, 3, 3, 3}, &first, first.record());
    s.registerCheat({s.getIndex(), 3, 3, 3, 3, 3}, &second, second.record(), owner);
    touchAll(s, kOpening);
    touchAll(s, {3, 3, 3, 3, 3});
    EXPECT_TRUE(first.ids.empty());
    EXPECT_EQ(second.ids, std::vector<int>{1});

    // Its screen is gone: the sequence still matches (and ends the history) but calls nothing.
    owner.reset();
    touchAll(s, {3, 3, 3, 3, 3});
    EXPECT_EQ(second.ids, std::vector<int>{1});
    EXPECT_TRUE(first.ids.empty());

    // A leaving screen takes its registrations along; the earlier one is reached again.
    s.unregisterTarget(&second);
    touchAll(s, {3, 3, 3, 3, 3});
    EXPECT_EQ(first.ids, std::vector<int>{0});
}

TEST(CornerSequences, Limits) {
    CornerSequences s(kOpening);
    touchAll(s, std::vector<int>(1000, 0));
    EXPECT_EQ(s.history().size(), 1000u);
    s.touch(0);
    EXPECT_TRUE(s.history().empty());

    Calls calls;
    for (int i = 0; i <= 1000; ++i)
        s.registerCheat({s.getIndex(), 2, 2, 2, 2, 2}, &calls, calls.record());
    EXPECT_EQ(s.getIndex(), 1001);
    // The next touch drops every registration and the ids start again.
    s.touch(0);
    EXPECT_EQ(s.registrationCount(), 0u);
    EXPECT_EQ(s.getIndex(), 0);
}

namespace {

class CheatPanelTest : public hubtest::HubTest {};

TEST_F(CheatPanelTest, SeesEveryTouchAndLeavesItToTheScreenBelow) {
    auto scene = stage();
    int pressed = 0;
    auto button = pq::plistItem("gameResources/ui/common/close.png", "", "",
                                [&](eng::MenuItem*) { ++pressed; });
    button->setPosition(eng::Vec2(40, 40));
    auto menu = eng::Menu::create({button});
    menu->setPosition(eng::Vec2(0, 0));
    auto screen = eng::Node::create();
    scene->addChild(menu);
    scene->addChild(screen);

    CheatLayer* panel = CheatLayer::sharedCheat();
    panel->attachTo(screen);
    frames(1);
    const size_t before = panel->sequences().history().size();
    tap(40, 40);
    EXPECT_EQ(pressed, 1);
    ASSERT_EQ(panel->sequences().history().size(), before + 1);
    EXPECT_EQ(panel->sequences().history().back(), 2);

    // Put on another screen, it leaves the first.
    auto other = eng::Node::create();
    scene->addChild(other);
    panel->attachTo(other);
    EXPECT_EQ(panel->parent(), other.get());
    EXPECT_EQ(screen->childCount(), 0u);
    panel->removeFromParent(true);
}

} // namespace
