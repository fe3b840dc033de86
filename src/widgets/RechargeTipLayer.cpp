/*
 * Builds a message box from values fixed at construction and reports which button ended it. The
 * constructors only store; InitData makes the background, buttons and message, then calPosition
 * adds the icon and second text and sets them out by their measured widths. A press reaches
 * onRecharge or onCloseClick, which remove the box and pass any result through call, where the
 * target's lifeline is checked. Layout and button kind are plain numbers, and values outside the
 * enums leave parts out.
 */
#include "widgets/RechargeTipLayer.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <cmath>

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/common/dialog_bg.png";
constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 16;
constexpr Color3B kBlack{0, 0, 0};
// Pixels from the box's centre.
constexpr float kBackgroundTop = 190;
constexpr float kButtonDrop = 100;
constexpr float kTextRise = 10;
constexpr Vec2 kCloseAt{250, 150};
/// The wrapped message of layout 4 is this much narrower than the background.
constexpr float kParagraphMargin = 20;
/// Two-line layouts put their first line this much higher.
constexpr float kFirstLineRise = 16;

int defaultLayout() {
    return pq::ui::language() == "ja" ? RechargeTipLayer::kIconThenMessage
                                      : RechargeTipLayer::kMessageThenIcon;
}
} // namespace

Ptr<RechargeTipLayer> RechargeTipLayer::node() {
    return Ptr<RechargeTipLayer>::adopt(new RechargeTipLayer());
}

RechargeTipLayer::RechargeTipLayer()
    : RechargeTipLayer(lookupClientText(kDefaultTextKey), kDefaultIcon, "", defaultLayout(),
                       kRechargeButton, std::nullopt, nullptr) {}

RechargeTipLayer::RechargeTipLayer(std::string message, std::string iconPath,
                                   std::string secondText, int layout, int buttonKind,
                                   std::optional<pq::WeakLifeline> target, Callback okCallback)
    : messageText_(std::move(message)), iconPath_(std::move(iconPath)),
      secondText_(std::move(secondText)), layout_(layout), buttonKind_(buttonKind),
      target_(std::move(target)), ok_(std::move(okCallback)) {}

Ptr<RechargeTipLayer>
RechargeTipLayer::createTipsBox(const std::string& message, const std::string& iconPath,
                                const std::string& secondText, int layout, int buttonKind,
                                std::optional<pq::WeakLifeline> target, Callback okCallback) {
    // Only the message and the icon fall back to defaults; an empty secondText stays empty, and
    // layout and buttonKind go through unchecked.
    return Ptr<RechargeTipLayer>::adopt(
        new RechargeTipLayer(message.empty() ? lookupClientText(kDefaultTextKey) : message,
                             iconPath.empty() ? std::string(kDefaultIcon) : iconPath, secondText,
                             layout, buttonKind, std::move(target), std::move(okCallback)));
}

void RechargeTipLayer::InitData() {
    const Size win = Director::instance().winSizeInPixels();
    const float w = win.width, h = win.height;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(w / 2, h / 2));
    setIsTouchEnabled(true, true);

    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(Vec2(0.5f, 1));
        background_->setPositionInPixels(Vec2(w / 2, h / 2 + kBackgroundTop));
        addChild(background_);
    }

    auto pressMain = [this](MenuItem* sender) { onRecharge(sender); };
    // Any other kind leaves mainButton_ null, and the box then has the close button alone. Both
    // kinds share one handler, which tells them apart by buttonKind_.
    if (buttonKind_ == kRechargeButton)
        mainButton_ = pq::plistItem(kRechargeNormal, kRechargeSelected, kRechargeNormal, pressMain);
    else if (buttonKind_ == kOkButton)
        mainButton_ = pq::stemItem(pq::kOkStem, true, pressMain);
    if (mainButton_) {
        Ptr<Menu> menu = Menu::create({mainButton_});
        menu->setPositionInPixels(Vec2(w / 2, h / 2 - kButtonDrop));
        addChild(menu);
    }

    const float size = pq::ui::doubledFontSize(kFontSize);
    // Only this layout gives the label a width to wrap in; the others leave it free, because
    // calPosition lines the parts up by the text's own width.
    if (layout_ == kMessageOnly) {
        const float width = background_ ? background_->contentSize().width - kParagraphMargin : 0;
        message_ = Label::create(messageText_, kFont, size, Size(width, 0), TextAlign::Center);
    } else {
        message_ = Label::create(messageText_, kFont, size);
    }
    message_->setColor(kBlack);
    addChild(message_);
    // Needs the finished label, since it measures it. Rounding down puts the text on a whole
    // pixel: a window height of 641 gives 330, not 330.5.
    calPosition(message_, std::floor(h / 2 + kTextRise));

    closeButton_ =
        pq::stemItem(pq::kCloseStem, true, [this](MenuItem* sender) { onCloseClick(sender); });
    if (closeButton_) {
        pq::enlargeCloseForJapanese(closeButton_);
        Ptr<Menu> menu = Menu::create({closeButton_});
        menu->setPositionInPixels(Vec2(w / 2 + kCloseAt.x, h / 2 + kCloseAt.y));
        addChild(menu);
    }
}

// Sets the parts of a row edge to edge, as a group centred on the window. All are anchored at
// their middle, so each x is a centre and neighbours lie half of each one's width apart. A missing
// icon counts as width 0 and is skipped by place, which leaves the text centred.
void RechargeTipLayer::calPosition(Label* message, float y) {
    const float w = Director::instance().winSizeInPixels().width;
    icon_ = pq::plistSprite(iconPath_);
    if (icon_) {
        icon_->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(icon_);
    }
    message->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (layout_ == kMessageIconSecond || layout_ == kMessageAboveIconSecond) {
        second_ = Label::create(secondText_, kFont, message->fontSize());
        second_->setColor(kBlack);
        second_->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(second_);
    }
    const float mw = message->contentSizeInPixels().width;
    const float iw = icon_ ? icon_->contentSizeInPixels().width : 0;
    const float tw = second_ ? second_->contentSizeInPixels().width : 0;
    const float mh = message->contentSizeInPixels().height;
    auto place = [](Node* node, float x, float y) {
        if (node) node->setPositionInPixels(Vec2(x, y));
    };

    switch (layout_) {
    // With a window 960 wide, a message of 200 and an icon of 40, mx is 460 and the icon goes to
    // 580: the text covers 360 to 560, the icon 560 to 600, and the pair is centred on 480.
    case kMessageThenIcon: {
        const float mx = w / 2 - iw / 2;
        place(message, mx, y);
        place(icon_, mx + mw / 2 + iw / 2, y);
        break;
    }
    case kIconThenMessage: {
        const float ix = w / 2 - mw / 2;
        place(icon_, ix, y);
        place(message, ix + iw / 2 + mw / 2, y);
        break;
    }
    case kMessageIconSecond: {
        const float room = background_ ? background_->contentSizeInPixels().width : 0;
        const float top = y + kFirstLineRise;
        // One row only if the three parts together are narrower than the background; an exact fit,
        // or no background (room is 0), puts the second text on a line of its own, lower by the
        // message's height.
        if (room > mw + iw + tw) {
            const float mx = w / 2 - iw / 2 - tw / 2;
            place(message, mx, top);
            place(icon_, mx + mw / 2 + iw / 2, top);
            place(second_, mx + mw / 2 + iw + tw / 2, top);
        } else {
            const float mx = w / 2 - iw / 2;
            place(message, mx, top);
            place(icon_, mx + mw / 2 + iw / 2, top);
            place(second_, w / 2, top - mh);
        }
        break;
    }
    case kMessageAboveIconSecond: {
        const float top = y + kFirstLineRise;
        place(message, w / 2, top);
        // The lower row is centred the same way: in a window 960 wide, an icon of 40 and a text of
        // 100 go to 430 and 500 and cover 410 to 550.
        const float ix = w / 2 - tw / 2;
        place(icon_, ix, top - mh);
        place(second_, ix + iw / 2 + tw / 2, top - mh);
        break;
    }
    default:
        // Serves kMessageOnly and unknown layouts. The icon was already added above, so it is
        // taken off again, and clearing icon_ makes icon() return null.
        if (icon_) icon_->removeFromParent(true);
        icon_ = nullptr;
        place(message, w / 2, y);
        break;
    }
}

bool RechargeTipLayer::targetAlive() const {
    // No target counts as alive: a box made without one runs its callbacks unconditionally.
    return !target_ || pq::alive(*target_);
}

void RechargeTipLayer::call(const Callback& callback, int a, int b) {
    if (callback && targetAlive()) callback(buttonKind_, a, b);
}

void RechargeTipLayer::onRecharge(MenuItem* sender) {
    (void)sender;
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    // Keeps the box alive through the handler: removeFromParent may release its last owner, and
    // members are still read after it.
    Ptr<RechargeTipLayer> self(this);
    if (buttonKind_ == kRechargeButton) {
        // Taken before the removal, so that the recharge screen opens one level above where the
        // box stood. Neither callback runs on this path.
        const int z = zOrder() + 1;
        removeFromParent(true);
        pq::navigation().payLayer.open(z);
        return;
    }
    // Copied first: the callback may drop the box's last owner.
    Callback ok = ok_;
    removeFromParent(true);
    call(ok, 0, 0);
}

void RechargeTipLayer::onCloseClick(MenuItem* sender) {
    (void)sender;
    WMusic::shareMusic().PlaySound(kButtonSound, false);
    Ptr<RechargeTipLayer> self(this);
    // The exit callback runs while the box is still in its parent, whereas the OK callback runs
    // after the removal.
    call(exit_, 1, 0);
    removeFromParent(true);
}

void RechargeTipLayer::onExit() {
    // Pictures that screens still show stay with their sprites.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeAllTextures();
    Layer_Frame::onExit();
}
