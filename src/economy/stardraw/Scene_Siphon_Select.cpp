/*
 * Asks the server for the list of draw types and turns the reply into a column of buttons beside a
 * scrolling introduction. The first onEnter builds the fixed parts and sends the request; the
 * handler set in InitProtocol then passes the reply to showTypes. introBack_ is the shared piece:
 * it marks the screen as built and is the parent of the introduction. A type's button leads to
 * openDraw, which lays the draw over the running scene, while the return button arrives through
 * onClickGlobalMenu.
 */
#include "economy/stardraw/Scene_Siphon_Select.h"

#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "economy/stardraw/Siphon_Layer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/draw/DrawMessages.h"
#include "protocol/draw/StarDraw.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/community/background_2";
constexpr const char* kBannerLeft = "gameResources/ui/community/banner_big_01.png";
constexpr const char* kBannerRight = "gameResources/ui/community/banner_big_02.png";
constexpr const char* kTitle = "gameResources/ui/siphon/siphon_title.png";
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr const char* kIntroBack = "gameResources/ui/siphon/siphon_bg2.png";
constexpr const char* kTypeButton = "gameResources/ui/siphon/siphon_button.png";
constexpr const char* kTypeButtonSel = "gameResources/ui/siphon/siphon_button_sel.png";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kWhite{255, 255, 255}, kIntroInk{94, 48, 6};
constexpr Size kIntroClip{524, 340};
constexpr Vec2 kIntroClipAt{28, 30};
constexpr int kSound = 3, kMusic = 2;
constexpr int kDrawZOrder = 10;
constexpr const char* kTypesLoading = "...";
} // namespace

Ptr<Scene> Scene_Siphon_Select::scene(int tag) {
    return pq::screenScene<Scene_Siphon_Select>(tag);
}

Ptr<Scene_Siphon_Select> Scene_Siphon_Select::node() {
    Ptr<Scene_Siphon_Select> layer = Ptr<Scene_Siphon_Select>::adopt(new Scene_Siphon_Select());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

void Scene_Siphon_Select::onEnter() {
    WuiHelper::setPageId(kPageId);
    Layer_Frame::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    // Entering again finds introBack_ set, so the parts are not added twice and the list is not
    // requested again.
    if (!introBack_) build();
    WUtil::setFPS();
}

// Pairs with the setFPS call in onEnter; a change to one needs the same change in the other.
void Scene_Siphon_Select::onExit() {
    Layer_Frame::onExit();
    WUtil::resetFPS();
}

// Sends the request as its last step, when everything showTypes relies on is in place.
void Scene_Siphon_Select::build() {
    const Size win = Director::instance().winSize();
    setContentSize(win);
    WuiHelper::addBackGround(this, kBackground);
    // showTypes reads this size back as the window's when it places the menu.
    setContentSize(win);
    const float scale = pq::ui::contentScale();
    // The right banner is a child of the left one, so one scale stretches both. From x = -10, 568
    // units of picture width become win.width + 20, ending 10 past the right edge.
    if (Ptr<Node> left = WuiHelper::addSprite(this, Vec2(0, 1), Vec2(-10, win.height + 20),
                                              kBannerLeft, -1, 1)) {
        const Size l = left->contentSize();
        left->setScaleX((win.width + 20) / 568);
        left->setScaleY(win.height / 568);
        WuiHelper::addSprite(left.get(), Vec2(0, 1), Vec2(l.width, l.height), kBannerRight, -1, 1);
    }
    WuiHelper::addSprite(this, Vec2(0.5f, 1), Vec2(win.width / 2, win.height - 10), kTitle, -1, 2);
    // The hook may be unset, and it may also return null; in both cases the screen goes without
    // the bar.
    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 0);
    // The item has no callback of its own: its press is told apart by kReturnTag in
    // onClickGlobalMenu.
    if (Ptr<MenuItemSprite> back = pq::stemItem(kReturnStem, true, nullptr)) {
        back->setAnchorPoint(Vec2(0, 0.5f));
        addGlobalItem(back.get(), kReturnTag, 808 / scale, 46 / scale);
    }
    introBack_ = WuiHelper::addSprite(
        this, Vec2(0.5f, 0.5f), Vec2(3 * win.width / 4 - 20, win.height / 2), kIntroBack, -1, 2);
    // An empty node stands in for a missing picture, because showTypes uses introBack_ without a
    // check and onEnter takes null to mean not built.
    if (!introBack_) {
        introBack_ = Node::create();
        addChild(introBack_, 2);
    }
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(kTypesLoading, WNotifyManager::kLoading);
    Send(std::make_unique<DrawGetDrawTypeList>(), true, false);
}

void Scene_Siphon_Select::InitProtocol() {
    on<DrawGetDrawTypeListOk>([this](DrawGetDrawTypeListOk& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showTypes(list);
    });
}

void Scene_Siphon_Select::showTypes(const DrawGetDrawTypeListOk& list) {
    const Size win = contentSize();
    // A further reply replaces the earlier menu instead of stacking a second one on it.
    if (types_) types_->removeFromParent(true);
    types_ = Menu::create();
    types_->setPosition(Vec2(win.width / 4 + 20, win.height / 2 + 10));
    addChild(types_, 3);
    // One button a type: the three columns read together, as far as the shortest goes.
    const size_t n = std::min({list.drawTypes.size(), list.texts2.size(), list.texts3.size()});
    const std::string& language = pq::ui::language();
    const float size = pq::ui::doubledFontSize(language == "en" || language == "pt" ? 12 : 14);
    for (size_t i = 0; i < n; ++i) {
        // Copied by value into the callback, since the button outlives the reply that the list
        // refers to.
        const int32_t type = list.drawTypes[i];
        Ptr<MenuItemSprite> button = pq::plistItem(kTypeButton, kTypeButtonSel, "",
                                                   [this, type](MenuItem*) { openDraw(type); });
        // A button without its picture is skipped, but i and n still count it, so the others keep
        // their places.
        if (!button) continue;
        button->setTag(type);
        const auto [x, y] = pq::stardraw::typeButtonOffset(int(i), int(n));
        button->setPosition(Vec2(x, y));
        types_->addChild(button, 0, type);
        const Size b = button->contentSize();
        Ptr<Node> icon = pq::plistSprite("gameResources/ui/" + list.texts2[i]);
        Ptr<Label> name = Label::create(list.texts3[i], kFont, size);
        name->setColor(kWhite);
        const float iconWidth = icon ? icon->contentSize().width : 0;
        const float width = iconWidth + 5 + name->contentSize().width;
        // Icon, gap of 5 and name are centred as one group. On a button 200 wide with an icon of
        // 30 and a name of 85 the group is 120 wide: the icon starts at 40, the name at 75.
        float x0 = b.width / 2 - width / 2;
        if (icon) {
            icon->setAnchorPoint(Vec2(0, 0.5f));
            icon->setPosition(Vec2(x0, b.height / 2));
            button->addChild(icon, 1);
            x0 += iconWidth + 5;
        }
        name->setAnchorPoint(Vec2(0, 0.5f));
        name->setPosition(Vec2(x0, b.height / 2));
        button->addChild(name, 1);
    }

    if (intro_) intro_->removeFromParent(true);
    const Size back = introBack_->contentSize();
    Ptr<WuiScrollLayer> scroll = WuiScrollLayer::node();
    const Size layer(std::max(back.width - 20, 0.f), std::max(back.height - 20, 0.f));
    scroll->setContentSize(layer);
    scroll->setPosition(Vec2(10, 20));
    scroll->setClipPosition(kIntroClipAt);
    scroll->setClipContentSize(kIntroClip);
    // The blank lines at the end leave room below the last words when scrolled. With a back 500
    // wide the layer is 480 and the text wraps at 424, from 26 to 450.
    Ptr<Label> text =
        Label::create(list.introduction + "  \n  \n  \n", kFont, pq::ui::doubledFontSize(12),
                      Size(std::max(layer.width - 56, 10.f), 0), TextAlign::Left);
    text->setColor(kIntroInk);
    text->setAnchorPoint(Vec2(0, 1));
    text->setPosition(Vec2(26, layer.height - 20));
    scroll->addChild(text);
    introBack_->addChild(scroll, 1);
    scroll->autoCalContentSize();
    intro_ = scroll;
}

// The type is set before the layer joins the scene, so it is known by the time the layer enters.
// The parent is the running scene and not this screen; without a running scene nothing is added.
void Scene_Siphon_Select::openDraw(int32_t type) {
    WMusic::shareMusic().PlaySound(kSound, false);
    Ptr<Siphon_Layer> layer = Siphon_Layer::node();
    layer->setDrawType(type);
    if (Scene* running = Director::instance().runningScene()) running->addChild(layer, kDrawZOrder);
}

void Scene_Siphon_Select::onClickGlobalMenu(MenuItem* item) {
    if (item->tag() != kReturnTag) return;
    WMusic::shareMusic().PlaySound(kSound, false);
    pq::navigation().island.open(pq::SceneTag::Island);
}
