#pragma once
// The widgets' test bench: a fresh director on a virtual clock, pictures of chosen sizes in a
// scratch folder, and fingers that go through the real touch dispatcher, one event a frame.
#include "base/Clock.h"
#include "engine/EngineFixture.h"
#include "engine/FileSource.h"
#include "engine/Image.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace widgettest {

class WidgetTest : public enginetest::EngineTest {
protected:
    static constexpr int64_t kFrameMs = 17;
    pq::ManualClock clock{1000};
    std::filesystem::path root;
    eng::Ptr<eng::Scene> scene;

    void SetUp() override {
        EngineTest::SetUp();
        pq::setClock(&clock);
        root = std::filesystem::temp_directory_path() /
               ("pq-ui-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(root.string()));
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        EngineTest::TearDown();
        eng::setFiles(nullptr);
        pq::setClock(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// A picture file of one colour under a resource name.
    void picture(const std::string& name, int w, int h, eng::Color4B c = {200, 120, 40, 255}) {
        eng::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image.pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        auto path = root / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(image.savePng(path.string()));
    }
    /// The three pieces of the scroll bar: 8 wide, caps 6 high, middle 10 high.
    void scrollBarPictures() {
        picture("gameResources/ui/common/scrollbar_top.png", 8, 6);
        picture("gameResources/ui/common/scrollbar_mid.png", 8, 10);
        picture("gameResources/ui/common/scrollbar_end.png", 8, 6);
    }

    /// Frames on the virtual clock.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(kFrameMs);
            director.mainLoop();
        }
    }
    void seconds(float s) { step(int(s * 60) + 1); }

    // Fingers, in design points with y up; each event takes a frame.
    void touch(eng::TouchPhase phase, eng::Vec2 gl, int id = 1) {
        director.queueTouchInView(phase, id, eng::Vec2(gl.x, 640 - gl.y));
        step();
    }
    void press(eng::Vec2 p, int id = 1) { touch(eng::TouchPhase::Began, p, id); }
    void moveTo(eng::Vec2 p, int id = 1) { touch(eng::TouchPhase::Moved, p, id); }
    void lift(eng::Vec2 p, int id = 1) { touch(eng::TouchPhase::Ended, p, id); }
    void cancel(eng::Vec2 p, int id = 1) { touch(eng::TouchPhase::Cancelled, p, id); }
    void tap(eng::Vec2 p) {
        press(p);
        lift(p);
    }
    /// Presses at `from`, moves to `to` in `steps` even steps (one a frame) and lifts there.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps, bool release = true) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (float(i) / float(steps)));
        if (release) lift(to);
    }
};

} // namespace widgettest
