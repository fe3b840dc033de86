#pragma once
// The guides' bench: the UI bench with the guides' own pictures at their real sizes, a screen
// layer standing in for the one a guided step runs on, and buttons that count their presses.
#include "ui/UiFixture.h"

#include "core/GameStateHooks.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

#include <filesystem>

namespace guidetest {

/// Writes one plain picture into the bench's picture folder (once per program).
inline void extraPicture(const std::string& name, int w, int h) {
    namespace fs = std::filesystem;
    fs::path file = fs::path(uitest::pictureFolder()) / name;
    if (fs::exists(file)) return;
    fs::create_directories(file.parent_path());
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = image.pixel(x, y);
            px[0] = 90, px[1] = 160, px[2] = 220, px[3] = 255;
        }
    image.savePng(file.string());
}

class GuideTest : public uitest::UiTest {
protected:
    eng::Ptr<eng::Scene> scene;
    eng::Ptr<eng::Layer> screen;

    void SetUp() override {
        UiTest::SetUp();
        extraPicture("gameResources/ui/teach/teach_finger_1.png", 60, 80);
        extraPicture("gameResources/ui/teach/teach_finger_2.png", 60, 80);
        extraPicture("gameResources/ui/teach/teach_point.png", 12, 12);
        extraPicture("gameResources/ui/teach/teach_circle.png", 80, 80);
        extraPicture("gameResources/ui/teach/light_button13.png", 651, 244);
        extraPicture("gameResources/ui/teach/light_button15.png", 639, 296);
        extraPicture("gameResources/ui/teach/dialog_box_3.png", 360, 210);
        extraPicture("gameResources/ui/teach/linght_nor_blue2.png", 64, 64);
        scene = stage();
        screen = eng::Layer::create();
        scene->addChild(screen);
        frames(1);
    }
    void TearDown() override {
        WKVT_GLOBAL.optionalTeach.reset();
        screen.reset();
        scene.reset();
        UiTest::TearDown();
    }

    /// A button of the given size at a point of the screen, counting its presses.
    eng::MenuItem* button(eng::Vec2 at, int* presses) {
        auto item = pq::plistItem("gameResources/ui/common/button_ok.png", "", "",
                                  [presses](eng::MenuItem*) { ++*presses; });
        auto menu = eng::Menu::create({item});
        menu->setPosition(at);
        screen->addChild(menu);
        frames(1);
        return item.get();
    }

    /// Frames for about that many seconds of the fixed tick.
    void seconds(float s) { frames(int(s * 60) + 1); }
};

} // namespace guidetest
