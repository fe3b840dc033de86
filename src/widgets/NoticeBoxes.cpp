/*
 * Builds two boxes centred in the window from the same parts: a background panel, OK and close
 * buttons, and a clipped scroll area holding a label. Each box is laid out in pixels from the size
 * of its panel, so the panel is added before the rest. The notice box can also request a bulletin
 * and put the reply in place of its opening text. The explanation box has a scrolling and a
 * centred layout instead. In both, the buttons take the box off its parent.
 */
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
constexpr int kButtonSound = 3;
/// The last lines can scroll clear of the clip edge.
constexpr const char* kTextPadding = "  \n  \n  \n";
constexpr const char* kBulletinPadding = "  \n  \n  \n  \n";
/// The scrolling area is this much narrower than the panel, and the text than the area.
constexpr float kSideMargins = 56;
constexpr float kOkY = 100;
constexpr float kCloseInset = 38;

// Only the space character goes; line breaks stay, so the text keeps its paragraphs.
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
    // The box takes the size in points, while the caller gets it in pixels for placing the buttons
    // and the text.
    box->setContentSize(panel->contentSize());
    return panel->contentSizeInPixels();
}

/// A button in a menu of its own.
Ptr<MenuItemSprite> addButton(Layer_Frame* box, const char* stem, Vec2 at,
                              MenuItem::Callback press) {
    Ptr<MenuItemSprite> item = pq::stemItem(stem, true, std::move(press));
    // The caller gets null here and no menu is added, so the stored button must be checked before
    // use.
    if (!item) return nullptr;
    Ptr<Menu> menu = Menu::create({item});
    menu->setPositionInPixels(at);
    box->addChild(menu);
    return item;
}

// The anchor is a fraction of the size, so this can run before addPanel gives the box its real
// size.
void centreInWindow(Layer_Frame* box) {
    const Size win = Director::instance().winSize();
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPositionAtAnchor(true);
    box->setPosition(Vec2(win.width / 2, win.height / 2));
}
} // namespace

namespace pq {

// The layout is in pixels, but the label takes its font size and wrap width in points. At a
// content scale of 2, an area 600 wide with a margin of 40 and a 24 pixel font gives a font size
// of 12 and a wrap width of 300 - 20 = 280.
ScrollingText addScrollingText(eng::Node* box, const std::string& text,
                               const ScrollingTextLayout& layout) {
    ScrollingText made;
    made.scroll = WuiScrollLayer::node();
    made.scroll->setContentSizeInPixels(layout.area);
    made.scroll->setPositionInPixels(layout.at);
    made.scroll->setClipPositionInPixels(layout.clipOrigin);
    made.scroll->setClipContentSizeInPixels(layout.clipSize);
    made.scroll->setIsTouchEnabled(layout.scrolls);
    box->addChild(made.scroll);
    const float scale = ui::contentScale();
    made.label = eng::Label::create(
        text, kFont, layout.fontPixels / scale,
        eng::Size(made.scroll->contentSize().width - layout.margin / scale, 0), layout.align);
    made.label->setColor(layout.colour);
    // Pins the label's top edge to the top of the area, so the text begins there whatever its
    // length; the other case places it by the middle of the area.
    if (layout.topLeft) {
        made.label->setAnchorPoint(eng::Vec2(0, 1));
        made.label->setPositionInPixels(
            eng::Vec2(layout.inset, made.scroll->contentSizeInPixels().height));
    } else {
        const eng::Size area = made.scroll->contentSize();
        made.label->setPosition(eng::Vec2(area.width / 2, area.height / 2));
    }
    made.scroll->addChild(made.label);
    // Has to follow addChild, since the content size is worked out from what the scroll layer
    // holds.
    made.scroll->autoCalContentSize();
    return made;
}

} // namespace pq

// The notice box ------------------------------------------------------------------------------

Ptr<AdvisingCenterLayer> AdvisingCenterLayer::layerWithString(const std::string& text, bool title,
                                                              bool bulletin) {
    auto box = Ptr<AdvisingCenterLayer>::adopt(new AdvisingCenterLayer());
    if (!box->initWithString(text, title, bulletin)) return nullptr;
    return box;
}

// When the panel picture is missing, w and h are 0 and the other parts are still placed, counted
// from the box's corner.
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

    std::string shown = keepsBlanks() ? text : withoutBlanks(text);
    // Appended after the blanks are stripped, because the padding lines are made of spaces
    // themselves.
    shown += kTextPadding;
    pq::ScrollingTextLayout layout;
    // The left edge of 28 is half of kSideMargins, so the area sits centred across the panel. A
    // panel 580 wide would give an area of 524, the width of the clip.
    layout.area = Size(w - kSideMargins, 600);
    layout.at = Vec2(28, 140);
    layout.clipOrigin = Vec2(28, 16);
    layout.clipSize = Size(524, 260);
    layout.colour = Color3B{94, 48, 6};
    layout.topLeft = true;
    pq::ScrollingText area = pq::addScrollingText(this, shown, layout);
    scroll_ = area.scroll;
    label_ = area.label;

    if (bulletin) {
        // The handler is in place before the request goes out, so the reply finds it. It captures
        // this and writes to the label made above.
        on<BulletintGetBulletinOk>([this](BulletintGetBulletinOk& reply) {
            WNotifyManager::shareNotifyManager()->EndShowLoading();
            // The reply is shown with its spaces in every language, followed by one more padding
            // line than the opening text gets.
            setContent(reply.text + kBulletinPadding);
            // The new text may be longer or shorter than the old, so the scroll range has to be
            // worked out again.
            if (scroll_) scroll_->autoCalContentSize();
        });
        Send(std::make_unique<BulletintGetBulletin>(), true, true);
    }
    return true;
}

// When this is false, initWithString strips the spaces from the opening text.
bool AdvisingCenterLayer::keepsBlanks() const {
    return WUtil::getLanguage() == "en";
}

// Changes the label only; a caller whose text has another length must also call autoCalContentSize
// on the scroll layer.
void AdvisingCenterLayer::setContent(const std::string& text) {
    if (label_) label_->setString(text);
}

void AdvisingCenterLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

// An error is not passed on to Layer_Frame, so the loading display is ended here and the box keeps
// the text it already shows. For other messages the result is true whatever the base class does
// with them.
bool AdvisingCenterLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Both buttons end here, so OK and close have the same effect.
void AdvisingCenterLayer::close() {
    // An opener that hid its hint while the box was up gets it back.
    if (pq::TutorialHints* hints = WKVT_GLOBAL.optionalTeach.get())
        if (Node* hint = hints->dialogNode(kHintSlot); hint && !hint->isVisible())
            hint->setVisible(true);
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    // Comes last, because removal can release the final reference to the box; its members must not
    // be used afterwards.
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
    // Both values go in before initWithString, whose layout depends on centred().
    box->setAdvisingStyle(style);
    box->setIsCenter(centringCode);
    if (!box->initWithString(text, flag1, flag2)) return nullptr;
    return box;
}

// Both flags are ignored: unlike the notice box, this one has no title board and requests no
// bulletin.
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

    pq::ScrollingTextLayout layout;
    layout.area = Size(w - kSideMargins, 840);
    layout.clipOrigin = Vec2(28, 16);
    // The short centred text does not scroll.
    layout.scrolls = !centred();
    // These choices belong together with scrolls above. Centred text gets a fixed clip of 700 by
    // 120; other text is left-aligned and scrolls in a clip of 530 by 350, starting lower in the
    // panel.
    layout.at = centred() ? Vec2(28, 150) : Vec2(28, 32);
    layout.clipSize = centred() ? Size(700, 120) : Size(530, 350);
    layout.align = centred() ? TextAlign::Center : TextAlign::Left;
    const std::string language = WUtil::getLanguage();
    // Portuguese keeps its spaces here as well as English. Line breaks remain in every language,
    // and no padding lines are added.
    const bool keepBlanks = language == "en" || language == "pt";
    pq::ScrollingText area =
        pq::addScrollingText(this, keepBlanks ? text : withoutBlanks(text), layout);
    scroll_ = area.scroll;
    label_ = area.label;
    return true;
}

// Shows the text as given: spaces are not stripped and the scroll range is not worked out again.
void DailyRewardsAdvisingLayer::setContent(const std::string& text) {
    if (label_) label_->setString(text);
}

// Plays no sound of its own, unlike the close button.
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
    // Frames go first: a cached frame holds on to its texture, and a texture still held does not
    // count as unused.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    // Empties the rest of the cache, so a picture asked for by path after this has to be loaded
    // again.
    TextureCache::instance().removeAllTextures();
    Layer_Frame::onExit();
}
