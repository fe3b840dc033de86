#include "widgets/NoticeBoxes.h"

#include "core/GameStateHooks.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 12;
constexpr int kButtonSound = 3;
/// The last lines can scroll clear of the clip edge.
constexpr const char* kTextPadding = "  \n  \n  \n";
constexpr const char* kBulletinPadding = "  \n  \n  \n  \n";
/// The scrolling area is this much narrower than the panel, and the text than the area.
constexpr float kSideMargins = 56;
constexpr float kOkY = 100;
constexpr float kCloseInset = 38;

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

/// The panel, anchored at its lower-left corner; the box takes its size. Nothing (and a zero
/// size) when the picture is missing.
Size addPanel(Layer_Frame* box, Vec2 at) {
    Ptr<Node> panel = pq::plistSprite(AdvisingCenterLayer::kBackground);
    if (!panel) return Size();
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPositionInPixels(at);
    box->addChild(panel);
    box->setContentSize(panel->contentSize());
    return panel->contentSizeInPixels();
}

/// A button in a menu of its own.
Ptr<MenuItemSprite> addButton(Layer_Frame* box, const char* stem, Vec2 at,
                              MenuItem::Callback press) {
    Ptr<MenuItemSprite> item = pq::stemItem(stem, true, std::move(press));
    if (!item) return nullptr;
    Ptr<Menu> menu = Menu::create({item});
    menu->setPositionInPixels(at);
    box->addChild(menu);
    return item;
}

void centreInWindow(Layer_Frame* box) {
    const Size win = Director::instance().winSize();
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPositionAtAnchor(true);
    box->setPosition(Vec2(win.width / 2, win.height / 2));
}
} // namespace

// The notice box ------------------------------------------------------------------------------

Ptr<AdvisingCenterLayer> AdvisingCenterLayer::layerWithString(const std::string& text, bool title,
                                                              bool bulletin) {
    auto box = Ptr<AdvisingCenterLayer>::adopt(new AdvisingCenterLayer());
    if (!box->initWithString(text, title, bulletin)) return nullptr;
    return box;
}

bool AdvisingCenterLayer::initWithString(const std::string& text, bool title, bool bulletin) {
    centreInWindow(this);
    setTouchEnabled(true);
    const Size size = addPanel(this, Vec2(0, 30));
    const float w = size.width, h = size.height;
    if (title)
        if (Ptr<Node> board = pq::plistSprite(kTitle)) {
            board->setAnchorPoint(Vec2(0.5f, 0.5f));
            board->setPositionInPixels(Vec2(w / 2, h - 10));
            addChild(board);
        }
    ok_ = addButton(this, pq::kOkStem, Vec2(w / 2, kOkY), [this](MenuItem* s) { onOkClick(s); });
    close_ = addButton(this, pq::kCloseStem, Vec2(w - kCloseInset, h - 9),
                       [this](MenuItem* s) { onCloseClick(s); });
    if (close_) pq::enlargeCloseForJapanese(close_);

    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSizeInPixels(Size(w - kSideMargins, 600));
    scroll_->setPositionInPixels(Vec2(28, 140));
    scroll_->setClipPositionInPixels(Vec2(28, 16));
    scroll_->setClipContentSizeInPixels(Size(524, 260));
    addChild(scroll_);

    std::string shown = WUtil::getLanguage() == "en" ? text : withoutBlanks(text);
    shown += kTextPadding;
    const float scale = pq::ui::contentScale();
    label_ = Label::create(shown, kFont, pq::ui::doubledFontSize(kFontSize),
                           Size(scroll_->contentSize().width - kSideMargins / scale, 0),
                           TextAlign::Left);
    label_->setAnchorPoint(Vec2(0, 1));
    label_->setColor(Color3B{94, 48, 6});
    label_->setPositionInPixels(Vec2(26, scroll_->contentSizeInPixels().height));
    scroll_->addChild(label_);
    scroll_->autoCalContentSize();

    if (bulletin) {
        on<BulletintGetBulletinOk>([this](BulletintGetBulletinOk& reply) {
            WNotifyManager::shareNotifyManager()->EndShowLoading();
            setContent(reply.text + kBulletinPadding);
            if (scroll_) scroll_->autoCalContentSize();
        });
        Send(std::make_unique<BulletintGetBulletin>(), true, true);
    }
    return true;
}

void AdvisingCenterLayer::setContent(const std::string& text) {
    if (label_) label_->setString(text);
}

void AdvisingCenterLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

bool AdvisingCenterLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void AdvisingCenterLayer::close() {
    // An opener that hid its hint while the box was up gets it back.
    if (pq::TutorialHints* hints = WKVT_GLOBAL.optionalTeach.get())
        if (Node* hint = hints->dialogNode(kHintSlot); hint && !hint->isVisible())
            hint->setVisible(true);
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    removeFromParent(true);
}

void AdvisingCenterLayer::onOkClick(MenuItem* sender) {
    (void)sender;
    close();
}

void AdvisingCenterLayer::onCloseClick(MenuItem* sender) {
    (void)sender;
    close();
}

// The explanation box -------------------------------------------------------------------------

Ptr<DailyRewardsAdvisingLayer> DailyRewardsAdvisingLayer::layerWithString(const std::string& text,
                                                                          bool flag1, bool flag2,
                                                                          AdvisingStyle style,
                                                                          char centringCode) {
    auto box = Ptr<DailyRewardsAdvisingLayer>::adopt(new DailyRewardsAdvisingLayer());
    box->setAdvisingStyle(style);
    box->setIsCenter(centringCode);
    if (!box->initWithString(text, flag1, flag2)) return nullptr;
    return box;
}

bool DailyRewardsAdvisingLayer::initWithString(const std::string& text, bool flag1, bool flag2) {
    (void)flag1, (void)flag2;
    centreInWindow(this);
    setIsTouchEnabled(true, true);
    const Size size = addPanel(this, Vec2(0, 0));
    const float w = size.width, h = size.height;
    ok_ = addButton(this, pq::kOkStem, Vec2(w / 2, kOkY), [this](MenuItem* s) { onOkClick(s); });
    close_ = addButton(this, pq::kCloseStem, Vec2(w - kCloseInset, h - 37),
                       [this](MenuItem* s) { onCloseClick(s); });
    if (close_) pq::enlargeCloseForJapanese(close_);

    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSizeInPixels(Size(w - kSideMargins, 840));
    scroll_->setClipPositionInPixels(Vec2(28, 16));
    if (centred()) {
        scroll_->setPositionInPixels(Vec2(28, 150));
        scroll_->setClipContentSizeInPixels(Size(700, 120));
        // The short text does not scroll.
        scroll_->setIsTouchEnabled(false);
    } else {
        scroll_->setPositionInPixels(Vec2(28, 32));
        scroll_->setClipContentSizeInPixels(Size(530, 350));
        scroll_->setIsTouchEnabled(true);
    }
    addChild(scroll_);

    const std::string language = WUtil::getLanguage();
    const bool keepBlanks = language == "en" || language == "pt";
    const float scale = pq::ui::contentScale();
    label_ = Label::create(keepBlanks ? text : withoutBlanks(text), kFont,
                           pq::ui::doubledFontSize(kFontSize),
                           Size(scroll_->contentSize().width - kSideMargins / scale, 0),
                           centred() ? TextAlign::Center : TextAlign::Left);
    label_->setColor(Color3B{0, 0, 0});
    const Size area = scroll_->contentSize();
    label_->setPosition(Vec2(area.width / 2, area.height / 2));
    scroll_->addChild(label_);
    scroll_->autoCalContentSize();
    return true;
}

void DailyRewardsAdvisingLayer::setContent(const std::string& text) {
    if (label_) label_->setString(text);
}

void DailyRewardsAdvisingLayer::onOkClick(MenuItem* sender) {
    (void)sender;
    removeFromParent(true);
}

void DailyRewardsAdvisingLayer::onCloseClick(MenuItem* sender) {
    (void)sender;
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    removeFromParent(true);
}

void DailyRewardsAdvisingLayer::onExit() {
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    TextureCache::instance().removeAllTextures();
    Layer_Frame::onExit();
}
