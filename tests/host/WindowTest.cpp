// The real window: opened on the display, clicked and wheeled with xdotool, resized
// (letterbox), closed.
// Skipped without a display or without xdotool. With PQ_WINDOW_SHOT set, the screen is saved
// there after the click.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "host/Options.h"
#include "host/WindowHost.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

bool gClicked = false;
int gPinchFrames = 0; // frames in which two fingers were down at once

class WindowApplication : public eng::Application {
public:
    bool launch() override {
        auto scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({30, 60, 90, 255}));
        auto face = eng::LayerColor::create({240, 200, 40, 255}, 300, 120);
        auto caption = eng::Label::create("Press me", "Helvetica", 40);
        caption->setColor({20, 20, 20});
        caption->setPosition(150, 60);
        face->addChild(caption);
        auto button =
            eng::MenuItemSprite::create(face, nullptr, nullptr, [caption](eng::MenuItem*) {
                gClicked = true;
                caption->setString("Clicked!");
            });
        scene->addChild(eng::Menu::create({button}));
        auto clock = eng::Node::create();
        scene->addChild(clock);
        clock->schedule(eng::TimerKey::named("script"), [this](float) { step(); });
        eng::Director::instance().runWithScene(scene);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}

private:
    void step() {
        ++frame_;
        if (frame_ == 30)
            std::system("xdotool search --sync --name PelloQuin mousemove --window %1 480 320 "
                        "click 1 >/dev/null 2>&1");
        if (frame_ == 35) // a wheel notch away from the button: a pinch of two fingers
            std::system("xdotool search --name PelloQuin mousemove --window %1 100 100 "
                        "click 4 >/dev/null 2>&1");
        int down = 0;
        for (const auto& touch : eng::Director::instance().activeTouches())
            down += touch ? 1 : 0;
        if (down == 2) ++gPinchFrames;
        if (frame_ == 60)
            std::system("xdotool search --name PelloQuin windowsize %1 1200 640 >/dev/null 2>&1");
        if (frame_ == 100) {
            if (const char* shot = std::getenv("PQ_WINDOW_SHOT"))
                std::system(
                    ("import -window root " + std::string(shot) + " >/dev/null 2>&1").c_str());
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        if (frame_ > 600) eng::Director::instance().end(); // never hang a test run
    }
    int frame_ = 0;
};

} // namespace

namespace eng {
Application* createApplication(const LaunchOptions&) {
    return new WindowApplication();
}
} // namespace eng

namespace {

TEST(WindowHost, OpensTakesAClickAndClosesCleanly) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs a display and xdotool";
    pq::HostOptions options;
    options.launch.dataDir = ::testing::TempDir() + "pq-window-data";
    options.launch.resourceDir = ".";
    EXPECT_EQ(pq::runWindowed(options), 0);
    EXPECT_TRUE(gClicked);
    EXPECT_GE(gPinchFrames, 3); // held over frames: pressed, held, moved, then lifted
}

} // namespace
