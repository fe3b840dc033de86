// The battle camera: bounds, bottom room, zoom limits, pinch, scroll easing and stepwise moves.
#include "battle/scenes/loading/PanZoomController.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh camera over a 2000 x 1000 map in a 960 x 640 window, so at scale 1 there
// is room to scroll both ways. The camera moves and scales the field node itself, and the tests
// read the outcome back from that node's position and scale. The director is one shared instance,
// which is why it is reset both before and after a test.
class PanZoomControllerTest : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::instance();
    eng::Ptr<eng::Layer> field = eng::Layer::create();
    eng::Ptr<PanZoomController> camera;

    void SetUp() override {
        director.reset();
        field->setContentSize(eng::Size(2000, 1000));
        // With the anchor at the corner, scaling leaves the map's corner at the node's position,
        // so expected positions need no correction.
        field->setAnchorPoint(eng::Vec2(0, 0));
        camera = PanZoomController::controllerWithNode(field);
    }
    void TearDown() override { director.reset(); }
};

TEST_F(PanZoomControllerTest, PositionsStayInsideTheMapAtAnyScale) {
    struct Case {
        float scale, anchor;
        eng::Vec2 wanted, bounded;
    } cases[] = {
        // Scale 1: x in [960 - 2000, 0], y in [640 - 1000, 0].
        {1, 0, {100, 50}, {0, 0}},
        {1, 0, {-2000, -900}, {-1040, -360}},
        {1, 0, {-500, -100}, {-500, -100}},
        // Half size about the centre: the corner moves by (500, 250). x in [-540, -500];
        // the map is lower than the window, so y has no room: above -250 gives -250, any
        // other y the lower limit -110.
        {0.5f, 0.5f, {0, -200}, {-500, -250}},
        {0.5f, 0.5f, {-520, -300}, {-520, -110}},
        {0.5f, 0.5f, {-900, -250}, {-540, -110}},
    };
    for (const Case& c : cases) {
        // Scale and anchor both shift the limits, so they are set before the call. In the last row
        // the corner may go down to 960 - 2000 x 0.5 = -40, and taking off the 500 that the centre
        // anchor adds gives -540.
        field->setScale(c.scale);
        field->setAnchorPoint(eng::Vec2(c.anchor, c.anchor));
        eng::Vec2 got = camera->boundPos(c.wanted);
        EXPECT_FLOAT_EQ(got.x, c.bounded.x) << c.wanted.x << "," << c.wanted.y << " @" << c.scale;
        EXPECT_FLOAT_EQ(got.y, c.bounded.y) << c.wanted.x << "," << c.wanted.y << " @" << c.scale;
    }
}

TEST_F(PanZoomControllerTest, BottomRoomOnlyWhileExpanded) {
    camera->addBottomExpand();
    // The extra room raises the upper y from 0 to 80: 50 passes and 200 is cut to 80. The flag is
    // set by a y above 0 and cleared by a later call that ends below it.
    EXPECT_EQ(camera->boundPos({-10, 50}).y, 50);
    EXPECT_TRUE(camera->m_isOverBottom);
    EXPECT_EQ(camera->boundPos({-10, 200}).y, 80);
    EXPECT_EQ(camera->boundPos({-10, -20}).y, -20);
    EXPECT_FALSE(camera->m_isOverBottom);

    camera->resetBottomExpand();
    EXPECT_EQ(camera->boundPos({-10, 50}).y, 0);
    EXPECT_FALSE(camera->m_isOverBottom);
}

TEST_F(PanZoomControllerTest, ZoomOutLimitCoversTheWindow) {
    EXPECT_FLOAT_EQ(camera->getOptimalZoomOutLimit(), 0.64f); // max(960/2000, 640/1000)
    // An empty side is not divided by; its ratio is taken as 1, so the result is max(1, 640/320) =
    // 2. The stored rect keeps its width of 0.
    camera->setBoundingRect(eng::Rect(0, 0, 0, 320));
    EXPECT_FLOAT_EQ(camera->getOptimalZoomOutLimit(), 2.0f); // width 0 counts as 1
    EXPECT_EQ(camera->getBoundingRect(), eng::Rect(0, 0, 0, 320));
}

TEST_F(PanZoomControllerTest, PinchIgnoresSmallChangesAndKeepsTheLimits) {
    camera->m_zoomInLimit = 1.2f;
    camera->m_zoomOutLimit = 0.5f;
    field->setScale(0.8f);
    camera->beginZoom({100, 100}, {200, 100});
    camera->moveZoom({100, 100}, {202.9f, 100}); // below 3 points
    EXPECT_FLOAT_EQ(field->scale(), 0.8f);
    // The change is measured from the starting distance of 100, not from the ignored 102.9: 150 -
    // 100 = 50. Small moves therefore add up until they pass the threshold.
    camera->moveZoom({100, 100}, {250, 100}); // 0.8 + 50 x 0.005 x 0.9
    EXPECT_FLOAT_EQ(field->scale(), 1.025f);
    // A distance of 300 asks for 1.7, so the upper limit holds; the next move, down to 10, runs
    // into the lower one.
    camera->moveZoom({100, 100}, {400, 100});
    EXPECT_FLOAT_EQ(field->scale(), 1.2f);
    camera->moveZoom({150, 100}, {160, 100});
    EXPECT_FLOAT_EQ(field->scale(), 0.5f);
}

TEST_F(PanZoomControllerTest, ScrollEasesAfterTheFingerAndStopsOnRelease) {
    field->setPosition(-100, -100);
    camera->beginScroll({500, 300});
    EXPECT_TRUE(camera->isScrolling());
    // The finger moved by (10, -10), so the node follows by (4, -4).
    camera->moveScroll({510, 290}); // 0.4 of the way
    EXPECT_FLOAT_EQ(field->positionX(), -96);
    EXPECT_FLOAT_EQ(field->positionY(), -104);
    camera->endScroll({510, 290});
    EXPECT_FALSE(camera->isScrolling());
}

TEST_F(PanZoomControllerTest, CentringArrivesAndStepwiseZoomNeverReachesBeyondTheLimit) {
    field->setPosition(-500, -200);
    // The window centre (480, 320) is at node point (980, 520); bring (700, 400) there.
    EXPECT_FALSE(camera->centerOnPoint({700, 400}));
    EXPECT_FLOAT_EQ(field->positionX(), -220);
    EXPECT_FLOAT_EQ(field->positionY(), -80);
    EXPECT_TRUE(camera->centerOnPoint({700, 400}));

    // The wanted scale of 2 lies beyond the limit, so the call goes on returning false. A caller
    // that waits for true needs a way out such as this frame cap.
    camera->m_zoomInLimit = 1.2f;
    bool arrived = false;
    for (int frame = 0; frame < 600 && !arrived; ++frame)
        arrived = camera->zoomToScaleAndPoint(2.0f, {700, 400});
    EXPECT_FALSE(arrived);
    EXPECT_FLOAT_EQ(field->scale(), 1.2f);

    int frames = 0;
    while (!camera->zoomToScaleAndPointQuickly(0.7f, {1000, 500}) && frames < 600)
        ++frames;
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(field->scale(), 0.7f, 0.1f);
}

TEST_F(PanZoomControllerTest, TimedZoomEndsWithThePointInTheCentre) {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    scene->addChild(field);
    director.runWithScene(scene);
    director.mainLoop();
    camera->m_zoomInLimit = 1.2f;
    camera->zoomInOnPoint({1000, 500}, 0.2f);
    for (int i = 0; i < 20; ++i)
        director.mainLoop();
    EXPECT_FLOAT_EQ(field->scale(), 1.2f);
    // The last step moves by the node-space offset: from the centre (400, 266.7) at scale
    // 1.2 the node goes to (-600, -233.3), which puts (900, 461.1) in the centre; repeated
    // jumps close in on the point.
    eng::Vec2 centre = camera->getCurScreanCenter();
    EXPECT_NEAR(centre.x, 900, 0.1);
    EXPECT_NEAR(centre.y, 461.1, 0.1);
    int jumps = 0;
    // At scale 1.2 a jump by the node-space offset covers 1/1.2 of the distance and leaves a
    // sixth: 100 in x shrinks to 16.7, 2.8, then 0.5.
    while (!camera->centerOnPoint({1000, 500}) && jumps < 20)
        ++jumps;
    centre = camera->getCurScreanCenter();
    EXPECT_NEAR(centre.x, 1000, 1.5);
    EXPECT_NEAR(centre.y, 500, 1.5);
}

TEST_F(PanZoomControllerTest, OwnTouchesScrollWithOneFingerAndPinchWithTwo) {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    scene->addChild(field);
    director.runWithScene(scene);
    field->setPosition(-500, -200);
    camera->m_zoomInLimit = 1.2f;
    camera->enableWithTouchPriority(0, true);
    director.queueTouchInView(eng::TouchPhase::Began, 1, {400, 300});
    director.mainLoop();
    EXPECT_TRUE(camera->isScrolling());
    director.queueTouchInView(eng::TouchPhase::Moved, 1, {420, 300});
    director.mainLoop();
    EXPECT_GT(field->positionX(), -500);

    // The second finger turns the scroll into a pinch. The distance then grows from 180 to 280,
    // which raises the scale from 1.
    director.queueTouchInView(eng::TouchPhase::Began, 2, {600, 300});
    director.mainLoop();
    EXPECT_FALSE(camera->isScrolling());
    director.queueTouchInView(eng::TouchPhase::Moved, 2, {700, 300});
    director.mainLoop();
    EXPECT_GT(field->scale(), 1.0f);
    director.queueTouchInView(eng::TouchPhase::Ended, 2, {700, 300});
    director.mainLoop();
    EXPECT_TRUE(camera->isScrolling()); // the remaining finger scrolls again
    // Finger 1 is still down here, so its end arrives after the controller is gone and must find
    // no delegate left behind.
    camera.reset();                     // unregisters
    director.queueTouchInView(eng::TouchPhase::Ended, 1, {420, 300});
    director.mainLoop();
}

} // namespace
