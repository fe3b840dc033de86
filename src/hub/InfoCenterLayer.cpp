/*
 * Builds a scrolling text popup in the window's centre and can replace its text with one fetched
 * from the server. layerWithString creates and fills the layer in one step; with request_ set,
 * initWithString then registers the reply handler and sends the request. The reply passes through
 * OnReceiveCallback to that handler, which rewrites the label and measures the scroll content
 * again.
 */
#include "hub/InfoCenterLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "hub/IslandRules.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;

namespace {
constexpr float kBackgroundY = 30;
constexpr float kTitleDrop = 20;
constexpr Vec2 kCloseInset{40, 11};
// The width is a difference added to the background's width, while the height is absolute. A
// background 800 wide gives a scroll layer of 730 and, less kTextCut, a text width of 370.
constexpr Size kScrollContent{-70, 600};
constexpr Vec2 kScrollAt{150, 100};
constexpr Vec2 kClipOrigin{160, 10};
constexpr Size kClipSize{420, 300};
constexpr float kTextX = 180;
/// The text is narrower than the scroll layer by this much (design units).
constexpr float kTextCut = 360;
constexpr float kTextSize = 12;
constexpr int kCloseSound = 3;
} // namespace

Ptr<InfoCenterLayer> InfoCenterLayer::layerWithString(const std::string& text, bool request) {
    auto layer = Ptr<InfoCenterLayer>::adopt(new InfoCenterLayer());
    if (!layer->initWithString(text, request)) return nullptr;
    return layer;
}

bool InfoCenterLayer::initWithString(const std::string& text, bool request) {
    request_ = request;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setIsTouchEnabled(true);
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(Vec2(window.width / 2, window.height / 2));

    Ptr<Node> back = pq::plistSprite(kBackground);
    // The background's size sets the layer's size and the places of title and close button, so
    // building fails without it. The title and the close button may be missing.
    if (!back) return false;
    back->setAnchorPoint(Vec2(0, 0));
    back->setPosition(Vec2(0, kBackgroundY));
    addChild(back);
    const Size size = back->contentSize();
    setContentSize(size);

    if (Ptr<Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(Vec2(size.width / 2, size.height - kTitleDrop));
        addChild(title);
    }

    // The click may outlive the layer, so the raw this is used only after the lifeline shows that
    // the layer still exists.
    pq::WeakLifeline weak = lifeline();
    auto close = pq::stemItem(pq::kCloseStem, true, [this, weak](MenuItem* sender) {
        if (pq::alive(weak)) onCloseClick(sender);
    });
    if (close) {
        if (WKVT_GLOBAL.language == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        auto menu = Menu::create({close});
        menu->setPosition(Vec2(size.width - kCloseInset.x, size.height - kCloseInset.y));
        addChild(menu);
    }

    scroll_ = WuiScrollLayer::node();
    scroll_->setContentSize(Size(size.width + kScrollContent.width, kScrollContent.height));
    scroll_->setPosition(kScrollAt);
    scroll_->setClipPosition(kClipOrigin);
    scroll_->setClipContentSize(kClipSize);
    addChild(scroll_);

    // The text passed in is prepared for the current language here; a text from the server goes
    // through bulletinFromServer instead.
    label_ = Label::create(pq::island::bulletinForDisplay(text, WKVT_GLOBAL.language), "Helvetica",
                           pq::ui::doubledFontSize(kTextSize),
                           Size(scroll_->contentSize().width - kTextCut, 0), TextAlign::Left);
    // Anchored by its top left corner at the content's full height, so reading starts at the top.
    label_->setAnchorPoint(Vec2(0, 1));
    label_->setColor(kTextColour);
    label_->setPosition(Vec2(kTextX, scroll_->contentSize().height));
    scroll_->addChild(label_);
    scroll_->autoCalContentSize();

    // Comes last because the reply handler uses label_ and scroll_ without checking them.
    if (request_) {
        registerProcessProtocol();
        sendProtocol();
    }
    return true;
}

void InfoCenterLayer::InitProtocol() {
    // A popup opened with a ready text registers no handler, and this call sends nothing in either
    // case.
    if (request_) registerProcessProtocol();
}

void InfoCenterLayer::registerProcessProtocol() {
    on<BulletintGetBulletinOk>([this](BulletintGetBulletinOk& bulletin) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        label_->setString(pq::island::bulletinFromServer(bulletin.text));
        scroll_->autoCalContentSize();
    });
}

void InfoCenterLayer::sendProtocol() {
    Send(std::make_unique<BulletintGetBulletin>(), true, true);
}

void InfoCenterLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

bool InfoCenterLayer::OnReceiveCallback(AbstractData* message) {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // The bulletin handler ends the loading display on success; on an error this branch must do
    // it, and the text stays as it was.
    if (message->isError()) {
        notices->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void InfoCenterLayer::onCloseClick(MenuItem*) {
    WMusic::shareMusic().PlaySound(kCloseSound);
    removeFromParent(true);
}
