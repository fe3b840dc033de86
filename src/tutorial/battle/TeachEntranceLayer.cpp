/*
 * Lays a welcome panel over the middle of the window and, when its button is pressed, hands over
 * to the picture guide. The first onEnter builds the children through initial, and built_ keeps
 * later entries from adding them twice. The button calls back into onBeginClick, which prepares
 * the guide's first page before it replaces the running scene. A picture that does not load is
 * left out and the rest of the panel is still laid out.
 */
#include "tutorial/battle/TeachEntranceLayer.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "tutorial/battle/Scene_Teach.h"
#include "ui/Pictures.h"
#include "ui/zrQoxDirector.h"

#include <tuple>

namespace {

constexpr const char* kTitle = "gameResources/ui/bulletin/bulletin_board_title.png";
constexpr const char* kBegin = "gameResources/ui/teach/began_teaching_nor.png";
constexpr const char* kBeginPressed = "gameResources/ui/teach/began_teaching_sel.png";
constexpr const char* kBeginLight = "gameResources/ui/teach/light_button_begin.png";
constexpr float kAboveCentre = 20;
constexpr float kWelcomeY = 320, kStartY = 270, kButtonY = 140;
constexpr eng::Color3B kInk{94, 48, 6};
constexpr float kWelcomeFont = 32, kStartFont = 24;
constexpr int kLightFrames = 3;

/// The greeting with the product's name in it.
std::string welcome() {
    // The first "%s" in the text gives way to the name, two characters cut out and the whole name
    // put in. A text without the marker is returned as it is.
    std::string text = lookupClientText("E_TEACH_WELCOME");
    const std::string name = WUtil::getProductName();
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    return text;
}

} // namespace

eng::Ptr<TeachEntranceLayer> TeachEntranceLayer::node() {
    return eng::Ptr<TeachEntranceLayer>::adopt(new TeachEntranceLayer());
}

void TeachEntranceLayer::onEnter() {
    if (!built_) initial();
    // The panel takes every touch; it is registered before its button, which comes first.
    setIsTouchEnabled(true, true);
    WuiLayer::onEnter();
}

void TeachEntranceLayer::initial() {
    built_ = true;
    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Node> panel = pq::plistSprite(kPanel);
    // Without the panel picture a size of 640 by 420 stands in, since the title, texts and button
    // are all placed from it.
    const eng::Size size = panel ? panel->contentSize() : eng::Size(640, 420);
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    // In a window of 960 by 640 the panel's middle lands at (480, 340), 20 above the centre.
    setPosition(eng::Vec2(win.width / 2, win.height / 2 + kAboveCentre));
    if (panel) {
        panel->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        addChild(panel, 0);
    }
    if (eng::Ptr<eng::Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(eng::Vec2(size.width / 2, size.height));
        addChild(title, 1);
    }
    const float textWidth = size.width - 80;
    for (auto [text, y, font] :
         {std::tuple{welcome(), kWelcomeY, kWelcomeFont},
          std::tuple{lookupClientText("E_TEACH_START"), kStartY, kStartFont}}) {
        eng::Ptr<eng::Label> label = eng::Label::create(
            text, "Helvetica", font, eng::Size(textWidth, 0), eng::TextAlign::Center);
        label->setColor(kInk);
        label->setPosition(eng::Vec2(size.width / 2, y));
        addChild(label, 1);
    }
    if (eng::Ptr<eng::MenuItemSprite> begin =
            pq::plistItem(kBegin, kBeginPressed, {}, [this](eng::MenuItem*) { onBeginClick(); })) {
        eng::Ptr<eng::Menu> menu = eng::Menu::create({begin});
        menu->setPosition(eng::Vec2(size.width / 2, kButtonY));
        addChild(menu, 2);
        // The blinking frame: its picture cut into thirds side by side.
        if (eng::Texture* sheet = eng::TextureCache::instance().addImage(kBeginLight)) {
            const eng::Size whole = sheet->contentSize();
            // A sheet 300 wide gives three frames of 100 each. The light sits at the button's own
            // position, one layer above the menu, and is made only when the button was.
            if (eng::Ptr<eng::Node> light = pq::sheetLoop(
                    kBeginLight, kLightFrames, eng::Size(whole.width / kLightFrames, whole.height),
                    0.1f, false)) {
                light->setPosition(eng::Vec2(size.width / 2, kButtonY));
                addChild(light, 3);
            }
        }
    }
}

void TeachEntranceLayer::onBeginClick() {
    WMusic::shareMusic().PlaySound(Scene_Teach::kButtonSound);
    eng::Ptr<eng::Scene> first = Scene_Teach::scene(Scene_Teach::kFirstTag);
    // With no guide scene the panel simply stays up, and neither the music nor the running scene
    // changes.
    if (!first) return;
    for (const auto& child : first->children())
        if (auto* screen = dynamic_cast<Scene_Teach*>(child.get())) {
            // The page is set before the screen is shown, and both happen before the scene is put
            // on stage.
            screen->initScene(Scene_Teach::page(0));
            screen->show();
        }
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    zrQoxDirector::sharedDirector()->replaceScene(first.get());
}
