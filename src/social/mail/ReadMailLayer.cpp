/*
 * Shows one mail on top of the mail screen and fills in its text when that arrives. The container
 * builds the frame and the scrolling layer on its first entry and gives each its own copy of the
 * mail, so setMail() has to come before that. The scrolling layer asks the server for the content
 * as it enters; the answer goes to the container through setContent() and then
 * LoadMailContentData(), which passes it down to be laid out. The buttons reach the mail screen by
 * going up the parents, from frame to container to screen.
 */
#include "social/mail/ReadMailLayer.h"

#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TouchDispatcher.h"
#include "net/NetSocketConnection.h"
#include "protocol/mail/MailMessages.h"
#include "social/mail/MailHomeLayer.h"
#include "social/mail/WriteMailState.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr const char* kFrame = "gameResources/ui/mail/mail_background.png";
constexpr const char* kPaper = "gameResources/ui/mail/readmail_background.png";
constexpr const char* kOutboxTitle = "gameResources/ui/mail/mail_text_outbox.png";
constexpr const char* kInboxTitle = "gameResources/ui/mail/mail_text_inbox.png";
// This path and the next are stems for pq::stemItem, which is why they have no extension.
constexpr const char* kDelete = "gameResources/ui/mail/delete_button";
constexpr const char* kReply = "gameResources/ui/mail/reply_button";
constexpr const char* kSenderCaption = "gameResources/ui/mail/sender_text.png";
constexpr const char* kReceiverCaption = "gameResources/ui/mail/receiver_text.png";
constexpr const char* kTimeCaption = "gameResources/ui/mail/time_text.png";
constexpr const char* kThemeCaption = "gameResources/ui/mail/theme_text.png";
constexpr const char* kLine = "gameResources/ui/mail/readmail_background_line.png";
constexpr Color3B kValueText{245, 245, 245};
constexpr int kButtonSound = 3;
constexpr int kCloseTag = 2, kButtonsTag = 3;
constexpr int kNameRowTag = 100, kTimeRowTag = 101, kThemeRowTag = 102;
// kButtonGap is the distance between the centres of the two buttons, not the space between their
// edges.
constexpr float kTextSize = 24, kButtonsY = 78, kButtonGap = 180;
constexpr float kFirstRowBelowTop = 154, kRowStep = 34, kLineBelowTheme = 38;
/// The content starts here, unless the header reaches lower on a short frame.
constexpr float kContentTop = 360, kContentBelowLine = 16;

// Makes a sprite only to measure it. A missing picture counts as 0 by 0.
Size pictureSize(const char* picture) {
    Ptr<Node> sprite = pq::plistSprite(picture);
    return sprite ? sprite->contentSize() : Size(0, 0);
}

// Removes only the plain space character; line breaks stay, so "a b\nc" becomes "ab\nc".
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}
} // namespace

// ---- The container ---------------------------------------------------------------------------

Ptr<ReadMailLayer> ReadMailLayer::node() {
    return Ptr<ReadMailLayer>::adopt(new ReadMailLayer());
}

ReadMailLayer::~ReadMailLayer() = default;

// Null while the view has no parent, or when the parent is not a mail screen; callers have to
// allow for both.
MailHomeLayer* ReadMailLayer::owner() const {
    return dynamic_cast<MailHomeLayer*>(parent());
}

void ReadMailLayer::onEnter() {
    // The layers are built once; entering again reuses them. Each gets its mail before it is
    // added, because its own onEnter() reads the mail to choose captions and buttons.
    if (!background_) {
        background_ = ReadMailBackgroundLayer::node();
        background_->setMail(mail_);
        addChild(background_);
        moveable_ = ReadMailMoveableLayer::node();
        moveable_->setMail(mail_);
        addChild(moveable_);
        setContentSize(background_->contentSize());
    }
    setIsTouchEnabled(true, true);
    WuiLayer::onEnter();
    if (background_) background_->raiseButtons();
}

// Only stores the texts; the view does not change until LoadMailContentData() is called.
void ReadMailLayer::setContent(const std::string& content, const std::string& timeText) {
    content_ = content;
    timeText_ = timeText;
}

void ReadMailLayer::LoadMailContentData() {
    // Before the first entry there is no scrolling layer. The call then does nothing, and the
    // stored texts wait for a later call.
    if (!moveable_) return;
    moveable_->setContent(content_, timeText_);
    moveable_->LoadMailContentData();
}

void ReadMailLayer::onExitClick() {
    // The close button inside this view is still running its callback here, and the parent may
    // hold the last reference. The extra one keeps the view alive until the removal has returned.
    Ptr<Node> hold(this);
    removeFromParent();
}

// ---- The frame -------------------------------------------------------------------------------

Ptr<ReadMailBackgroundLayer> ReadMailBackgroundLayer::node() {
    return Ptr<ReadMailBackgroundLayer>::adopt(new ReadMailBackgroundLayer());
}

ReadMailLayer* ReadMailBackgroundLayer::view() const {
    return dynamic_cast<ReadMailLayer*>(parent());
}

void ReadMailBackgroundLayer::onEnter() {
    // Having children means the frame was built on an earlier entry, so the pictures and buttons
    // are not added twice.
    if (children().empty()) {
        const Size m = pictureSize(kFrame);
        setContentSize(m);
        setAnchorPoint(Vec2(0.5f, 0.5f));
        setPositionAtAnchor(true);
        setPosition(Vec2(m.width / 2, m.height / 2));
        WuiHelper::addSprite(this, Vec2(0, 0), Vec2(0, 0), kFrame, 0, 0);
        WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(m.width / 2, m.height / 2), kPaper, 0, 1);
        // The buttons are this layer's children: while one can be pressed, the layer is there.
        WuiHelper::addCloseBtn(
            this,
            [this](MenuItem*) {
                if (ReadMailLayer* container = view()) container->onExitClick();
            },
            kCloseTag);
        ReadMailLayer* container = view();

        // The tab of the screen that holds the view, not whatever stands on the scene.
        MailHomeLayer* screen = container ? container->owner() : nullptr;
        // Without a mail screen above it, the view counts as an inbox view and gets the inbox
        // title.
        const bool outbox = screen && screen->currentTab() == MailHomeLayer::kOutbox;
        WuiHelper::addMessageBoxTitle(this, outbox ? kOutboxTitle : kInboxTitle, 0);
        delete_ = pq::stemItem(kDelete, true, [this](MenuItem* button) { onDeleteClick(button); });
        // Mail type 0 is the type the write form sends. For other types, and in the outbox, reply_
        // stays null and delete stands alone.
        const bool answerable = !outbox && mail_.mailType == 0;
        if (answerable) reply_ = pq::stemItem(kReply, true, [this](MenuItem*) { onReplyClick(); });
        std::vector<Ptr<MenuItem>> items;
        if (delete_) items.push_back(delete_);
        if (reply_) items.push_back(reply_);
        Ptr<Menu> menu = Menu::create(items);
        if (reply_ && delete_) {
            // The padding is what remains of the gap after half of each button: with widths 120
            // and 100 it is 180 - 60 - 50 = 70, and the centres end up 60 + 70 + 50 = 180 apart.
            menu->alignItemsHorizontally(kButtonGap - delete_->contentSize().width / 2 -
                                         reply_->contentSize().width / 2);
            menu->setPosition(Vec2(m.width / 2, kButtonsY));
        } else {
            // A single button goes to the right side, 116 from the frame's edge, instead of the
            // middle.
            menu->setPosition(Vec2(m.width - 116, kButtonsY));
        }
        addChild(menu, 1, kButtonsTag);
    }
    setIsTouchEnabled(true, true);
    WuiLayer::onEnter();
}

// Gives both menus a priority one below the usual menu priority. A tag with no node, or a node
// that takes no touches, is skipped.
void ReadMailBackgroundLayer::raiseButtons() {
    // The scrolling content's clip reaches under the buttons and would take their touches.
    for (int tag : {kCloseTag, kButtonsTag})
        if (Node* menu = childByTag(tag))
            if (auto* delegate = dynamic_cast<TouchDelegate*>(menu))
                Director::instance().touchDispatcher().setPriority(
                    delegate, TouchDispatcher::kMenuPriority - 1);
}

void ReadMailBackgroundLayer::onDeleteClick(MenuItem* button) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    auto request = std::make_unique<MailDeleteMail>();
    // The same message as the list's edit mode sends, here with a single id. The view is not
    // closed from here.
    request->mailIds = {mail_.mailId};
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(request));
    // Pressed twice, it sends once.
    if (button) button->setEnabled(false);
}

void ReadMailBackgroundLayer::onReplyClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    ReadMailLayer* container = view();
    MailHomeLayer* screen = container ? container->owner() : nullptr;
    if (!screen) return;
    // Taken before the switch, which removes this view.
    const std::string name = mail_.name;
    const std::string theme = "Re: " + mail_.theme;
    // Keeps this layer alive while onWriteMailClick() removes the view, since the reply button's
    // callback is still running inside it.
    Ptr<Node> hold(this);
    screen->onWriteMailClick();
    // The cast fails if the screen did not move to the write form, and then nothing is filled in.
    if (auto* write = dynamic_cast<WriteMailState*>(screen->getHomeState())) {
        write->setReceiver(name);
        write->setTheme(theme);
    }
}

// ---- The scrolling header and content --------------------------------------------------------

Ptr<ReadMailMoveableLayer> ReadMailMoveableLayer::node() {
    return Ptr<ReadMailMoveableLayer>::adopt(new ReadMailMoveableLayer());
}

void ReadMailMoveableLayer::onEnter() {
    // The time label doubles as the sign of a first entry: entering again neither repeats the
    // request nor adds the header rows a second time.
    if (!timeLabel_) {
        auto ask = std::make_unique<MailGetMailContent>();
        ask->mailId = mail_.mailId;
        if (NetSocketConnection* connection = pq::ui::connection())
            connection->send(std::move(ask));
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            WKVT_GLOBAL.getClientText("E_MAIL_READING"), WNotifyManager::kLoading);

        const Size m = pictureSize(kFrame);
        const Size r = pictureSize(kPaper);
        setContentSize(r);
        setAnchorPoint(Vec2(0.5f, 0.5f));
        setPositionAtAnchor(true);
        setPosition(Vec2(m.width / 2, m.height / 2));
        // Insets the clip by 9 at the bottom and, with 18 taken off the height, by 9 at the top,
        // so scrolling text stays inside the paper's edge.
        setClipPosition(Vec2(0, 9));
        setClipContentSize(Size(r.width, r.height - 18));

        // One entry for each header row, from top to bottom. The time starts empty because it only
        // arrives together with the content.
        const struct {
            const char* caption;
            std::string value;
            int tag;
        } rows[] = {
            {mail_.inbox ? kSenderCaption : kReceiverCaption, mail_.name, kNameRowTag},
            {kTimeCaption, std::string(), kTimeRowTag},
            {kThemeCaption, mail_.theme, kThemeRowTag},
        };
        float y = m.height - kFirstRowBelowTop;
        for (const auto& row : rows) {
            Ptr<Node> caption =
                WuiHelper::addSprite(this, Vec2(0, 1), Vec2(40, y), row.caption, 0, 0);
            // The value starts 10 after its caption; a missing caption counts as width 0, which
            // puts the value at x 50.
            const float x = 40 + (caption ? caption->contentSize().width : 0) + 10;
            Ptr<Label> value = Label::create(row.value, WuiHelper::kFont, kTextSize);
            value->setColor(kValueText);
            value->setAnchorPoint(Vec2(0, 1));
            value->setPosition(Vec2(x, y));
            addChild(value, 0, row.tag);
            if (row.tag == kTimeRowTag) timeLabel_ = value;
            y -= kRowStep;
        }
        // Takes back the step added after the last row. With a frame 600 high the rows stand at
        // 446, 412 and 378, y ends at 344, and the line goes to 344 + 34 - 38 = 340, which is 38
        // below the theme row.
        separatorY_ = y + kRowStep - kLineBelowTheme;
        WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), Vec2(r.width / 2, separatorY_), kLine, 0, 0);
    }
    setIsTouchEnabled(true, false);
    WuiScrollLayer::onEnter();
}

void ReadMailMoveableLayer::LoadMailContentData() {
    // Japanese is written without spaces between words, so they are dropped for that language
    // only; the stored text keeps them.
    const std::string content = pq::ui::language() == "ja" ? withoutBlanks(content_) : content_;
    if (timeLabel_) timeLabel_->setString(timeText_);
    // A second load replaces the earlier text instead of drawing over it.
    if (contentLabel_) contentLabel_->removeFromParent();
    const Size r = contentSize();
    // The width is fixed so that the text wraps, and height 0 leaves the height to the text. The
    // side margin shrinks with the content scale: 58 at scale 1, 29 at scale 2.
    contentLabel_ = Label::create(content, WuiHelper::kFont, kTextSize,
                                  Size(r.width - 58 / pq::ui::contentScale(), 0), TextAlign::Left);
    contentLabel_->setAnchorPoint(Vec2(0.5f, 1));
    // The lower of the two tops wins: a line at 340 gives min(360, 324) = 324, a line at 400 gives
    // min(360, 384) = 360.
    contentLabel_->setPosition(
        Vec2(r.width / 2 + 3, std::min(kContentTop, separatorY_ - kContentBelowLine)));
    addChild(contentLabel_);
    // Comes after the label is added, so that the new text counts in the content size.
    autoCalContentSize();
}
