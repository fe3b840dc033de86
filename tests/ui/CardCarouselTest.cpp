// The card row: neighbour indices for every list length, the gesture decision, and a row on
// stage that rotates, wraps, snaps back and acts on taps as a finger moves it.
#include "ui/CardCarousel.h"
#include "ui/TouchableSprite.h"

#include "UiFixture.h"
#include "base/Clock.h"
#include "engine/Layer.h"

using namespace pq::carousel;

TEST(CardCarouselRules, NeighboursWrapForEveryLength) {
    // The expected indices run from left to right across the row, two neighbours on each side of
    // the current card.
    struct Case {
        int current, count;
        int farLeft, left, centre, right, farRight;
    };
    const Case cases[] = {
        {0, 5, 3, 4, 0, 1, 2}, {4, 5, 2, 3, 4, 0, 1}, {1, 5, 4, 0, 1, 2, 3},
        {0, 3, 1, 2, 0, 1, 2}, // three cards: the row shows two of them twice
        {0, 2, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 0, 0, 0}, {0, 0, -1, -1, -1, -1, -1}, // no cards at all
    };
    // Indices wrap in both directions. With 4 of 5, the far right is 4 + 2 = 6, which wraps to 1;
    // with 0 of 2, the far left is -2, which wraps to 0. An empty list gives -1 for each slot
    // instead of a division by zero.
    for (const Case& c : cases) {
        EXPECT_EQ(slotIndex(c.current, c.count, FarLeft), c.farLeft) << c.current << "/" << c.count;
        EXPECT_EQ(slotIndex(c.current, c.count, Left), c.left);
        EXPECT_EQ(slotIndex(c.current, c.count, Centre), c.centre);
        EXPECT_EQ(slotIndex(c.current, c.count, Right), c.right);
        EXPECT_EQ(slotIndex(c.current, c.count, FarRight), c.farRight);
    }
    // An index that no longer fits falls back to the first card, not to the nearest valid one: 4
    // in a list of 2 gives 0 and not 1.
    EXPECT_EQ(clampIndex(4, 2), 0) << "a remembered index beyond a shorter list";
    EXPECT_EQ(clampIndex(1, 2), 1);
    EXPECT_EQ(clampIndex(-3, 2), 0);
}

TEST(CardCarouselRules, GestureDecision) {
    struct Case {
        const char* what;
        float dx, dy;
        int64_t ms;
        Gesture expected;
    };
    const float half = 200;
    // The limits are strict. A touch counts as quick below 300 ms and as a tap up to a distance of
    // 10. The distance takes in both axes: 6 sideways and 9 up is about 10.8, so it rotates
    // although 6 alone is a tap. The sign of dx picks the direction, and a slow drag must pass
    // half a card.
    const Case cases[] = {
        {"flick of 12 within 299 ms", -12, 0, 299, Gesture::RotateToNext},
        {"the same over 300 ms", -12, 0, 300, Gesture::SnapBack},
        {"slow drag beyond half a card", 201, 0, 2000, Gesture::RotateToPrevious},
        {"6 sideways and 9 up, quick", 6, 9, 100, Gesture::RotateToPrevious},
        {"6 sideways only", 6, 0, 100, Gesture::Tap},
        {"exactly 10", 0, 10, 50, Gesture::Tap},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classify(c.dx, c.dy, c.ms, half), c.expected) << c.what;
    // A quick gesture slides for as long as it took, so 150 ms gives 0.15 s. From 300 ms that no
    // longer holds: the result is 0.5 and not 0.3.
    EXPECT_FLOAT_EQ(slideSeconds(150), 0.15f);
    EXPECT_FLOAT_EQ(slideSeconds(300), 0.5f);
}

namespace {

class CardCarouselTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Gestures are timed by a clock that moves only when `drag` advances it, so the durations
        // in these tests are exact and do not depend on the machine.
        pq::setClock(&clock);
        scene = stage();
        CarouselLook look;
        look.tapBottomCut = 100;
        // The builder notes every index it is asked for and tags the card with it. `built` then
        // shows how many cards were made and in what order, and a card's tag tells which one it
        // is.
        row = CardCarousel::create(look, [this](int index) {
            built.push_back(index);
            auto card = eng::LayerColor::create(eng::Color4B{200, 200, 200, 255}, 400, 406);
            card->setTag(index);
            return eng::Ptr<eng::Node>(card);
        });
        row->setCardAction([this](int index) { tapped.push_back(index); });
        scene->addChild(row);
    }
    void TearDown() override {
        row.reset();
        scene.reset();
        // The clock is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed. The row goes first, while the clock is still in place.
        pq::setClock(nullptr);
        UiTest::TearDown();
    }
    /// A finger from one design point to another (y up) taking `ms`; false when not claimed.
    bool drag(eng::Vec2 from, eng::Vec2 to, int64_t ms) {
        auto view = [](eng::Vec2 p) { return eng::Vec2(p.x, 640 - p.y); };
        eng::Touch touch(1, view(from));
        // The row's handlers are called directly, without the dispatcher. A refused touch ends
        // here, before the clock moves.
        if (!row->touchBegan(&touch)) return false;
        // The time has to pass between the beginning and the end of the touch, as that span
        // decides between a flick and a drag.
        clock.advance(ms);
        touch.moveTo(view(to));
        row->touchMoved(&touch);
        row->touchEnded(&touch);
        return true;
    }
    int centreTag() const { return row->card(Centre) ? row->card(Centre)->tag() : -1; }

    pq::ManualClock clock;
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<CardCarousel> row;
    std::vector<int> built, tapped;
};

} // namespace

TEST_F(CardCarouselTest, RotatesBothWaysWithWrapAndBuildsOneCardEach) {
    row->setCards(4, 0);
    row->loadBossmapList();
    // Four cards fill five places, so card 2 is built twice, once for each outer place.
    EXPECT_EQ(built.size(), 5u);
    ASSERT_TRUE(drag({480, 320}, {520, 320}, 100));
    EXPECT_EQ(row->currentIndex(), 3) << "a move right from 0 shows the last card";
    EXPECT_EQ(centreTag(), 3);
    // A rotation reuses four of the cards and builds only the one that enters. Moving right with
    // card 3 in the centre, that is the far left one, 3 - 2 = 1.
    EXPECT_EQ(built.size(), 6u);
    EXPECT_EQ(built.back(), row->getFirstItemIndex());
    EXPECT_FALSE(drag({480, 320}, {400, 320}, 100)) << "no gesture while the slide plays";
    // Lets the slide finish, after which the row takes touches again. The move left then brings in
    // the far right card.
    frames(40);
    ASSERT_TRUE(drag({480, 320}, {400, 320}, 100));
    EXPECT_EQ(row->currentIndex(), 0) << "and back to 0 from the last";
    EXPECT_EQ(built.back(), row->getEndItemIndex());
    EXPECT_NE(row->childByTag(CardCarousel::kLeftShadeTag), nullptr);
    EXPECT_NE(row->childByTag(CardCarousel::kRightShadeTag), nullptr);
}

TEST_F(CardCarouselTest, TapsActOnTheCentreCardAboveItsBottomBand) {
    row->setCards(3, 1);
    row->loadBossmapList();
    ASSERT_TRUE(drag({480, 400}, {485, 400}, 50));
    EXPECT_EQ(tapped, std::vector<int>{1});
    // The card spans y 117..523 around the centre line; its lowest 100 units do not count.
    ASSERT_TRUE(drag({480, 150}, {480, 150}, 50));
    EXPECT_EQ(tapped.size(), 1u);
    ASSERT_TRUE(drag({100, 400}, {100, 400}, 50)) << "outside the tap box: claimed, no action";
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_FALSE(drag({480, 560}, {480, 560}, 50)) << "above the touch band";
    EXPECT_FALSE(drag({480, 100}, {480, 100}, 50)) << "below the touch band";
}

TEST_F(CardCarouselTest, ShortDragsSnapBackAndEmptyRowsRefuseTouches) {
    EXPECT_FALSE(drag({480, 320}, {300, 320}, 50)) << "before the list there are no cards";
    row->setCards(0, 0);
    row->loadBossmapList();
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(drag({480, 320}, {300, 320}, 50));
    // The remembered index 9 does not fit five cards and falls back to 0.
    row->setCards(5, 9);
    EXPECT_EQ(row->currentIndex(), 0);
    row->loadBossmapList();
    ASSERT_TRUE(drag({480, 320}, {580, 320}, 1000));
    EXPECT_EQ(row->currentIndex(), 0) << "100 units in a second: under half a card";
    // No frame has run since the drag ended, so this touch arrives while the row is still on its
    // way back. Only a rotation refuses touches.
    EXPECT_TRUE(drag({480, 320}, {480, 320}, 0)) << "a snap-back does not hold touches off";
    frames(30);
    EXPECT_FLOAT_EQ(row->card(Centre)->position().x, 480);
}

TEST_F(CardCarouselTest, TouchableSpriteReportsShortTapsInsideItsClip) {
    auto parent = eng::Node::create();
    scene->addChild(parent);
    auto cell = TouchableSprite::TouchableSpriteWithFile("gameResources/ui/common/close.png");
    ASSERT_NE(cell, nullptr);
    cell->setAnchorPoint(eng::Vec2(0, 0));
    cell->setPosition(eng::Vec2(100, 100));
    parent->addChild(cell);
    int taps = 0;
    cell->setTouchCallback([&taps](TouchableSprite*, void*) { ++taps; }, nullptr);
    auto press = [&](eng::Vec2 from, eng::Vec2 to) {
        // The sprite is driven directly too, from design points with y turned round for the view.
        // The result says whether the touch was claimed; `taps` says whether it counted.
        eng::Touch touch(2, eng::Vec2(from.x, 640 - from.y));
        if (!cell->touchBegan(&touch)) return false;
        touch.moveTo(eng::Vec2(to.x, 640 - to.y));
        cell->touchEnded(&touch);
        return true;
    };
    // A move of 7.9 is still a tap, while exactly 8 is not.
    EXPECT_TRUE(press({110, 110}, {117.9f, 110}));
    EXPECT_EQ(taps, 1);
    eng::Touch probe(3, eng::Vec2(110, 640 - 110));
    EXPECT_EQ(cell->getTouchLocation(&probe), eng::Vec2(110, 110)) << "in the screen's space";
    EXPECT_TRUE(press({110, 110}, {118, 110})) << "exactly 8 away";
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(press({300, 300}, {300, 300})) << "outside the picture";
    cell->setTapEnabled(false);
    EXPECT_TRUE(press({110, 110}, {110, 110})) << "claimed but inert";
    EXPECT_EQ(taps, 1);
    // Taps are enabled again first, so that the refusal below can only come from the clip.
    cell->setTapEnabled(true);
    cell->setClipRect(eng::Rect(0, 0, 105, 105));
    // The sprite starts at (100, 100) and the clip ends at 105 on both axes. The point (110, 110)
    // is on the picture but outside the clip, so the touch is not even claimed.
    EXPECT_FALSE(press({110, 110}, {110, 110})) << "scrolled under its layer's edge";
}
