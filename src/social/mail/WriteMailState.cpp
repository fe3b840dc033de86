/*
 * Builds the form for a new mail, checks what was entered and sends it. LoadData() sizes the list
 * layer first, because the fields are placed from its size, and then adds the tip and the send
 * button to the screen itself. The receiver can be typed, set by a reply or taken from the friend
 * picker; all three end up as text in the same field. Sending reads the fields at that moment, so
 * the state keeps no copy of the form.
 */
#include "social/mail/WriteMailState.h"

#include "core/Account.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/mail/MailRules.h"
#include "protocol/player/PlayerAddress.h"
#include "social/mail/MailHomeLayer.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace {
constexpr const char* kReceiverCaption = "gameResources/ui/mail/write_receiver_text.png";
constexpr const char* kThemeCaption = "gameResources/ui/mail/theme_text.png";
// A stem like kSend: the button's pictures are derived from it, with "_sel" and "_not" added for
// its other two looks.
constexpr const char* kFriends = "gameResources/ui/mail/friends_list_button";
constexpr const char* kReceiverBack = "gameResources/ui/mail/write_receiver_bg.png";
constexpr const char* kThemeBack = "gameResources/ui/mail/write_theme_bg.png";
constexpr const char* kContentBack = "gameResources/ui/mail/write_content_background.png";
constexpr const char* kTip = "gameResources/ui/mail/tip_1.png";
constexpr const char* kSend = "gameResources/ui/mail/send_button";
constexpr Color3B kFieldText{245, 245, 245};
constexpr int kButtonSound = 3;
constexpr int kNoReceiverNotice = 7, kNoThemeNotice = 8, kNoContentNotice = 9;
/// Digits beyond the id range name no player.
constexpr int kBadIdNotice = 10;
constexpr float kResendSeconds = 1;

// Sizes are given for content scale 2 and doubled at other scales: 16 stays 16 at scale 2 and
// becomes 32 at scale 1.
float fieldFont(float atScaleTwo) {
    return pq::ui::contentScale() == 2 ? atScaleTwo : atScaleTwo * 2;
}

void fadingNotice(int id) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(WNotify::GetNotifyString(id),
                                                           WNotifyManager::kFadingText);
}

// Gives 0 while the account has no role data.
int32_t ownId() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    return role ? role->playerId : 0;
}
} // namespace

WriteMailState::WriteMailState(MailHomeLayer& screen) : MailHomeState(screen) {}

WriteMailState::~WriteMailState() = default;

int WriteMailState::tab() const {
    return MailHomeLayer::kWrite;
}

// The background comes first: initContentControl() measures the list layer that it sizes.
void WriteMailState::LoadData() {
    helper_.addListLayerBackground();
    initContentControl();
    initBottomControl();
}

void WriteMailState::initContentControl() {
    Node* layer = screen_.listLayer();
    if (!layer) return;
    const Size size = layer->contentSize();
    const float w = size.width, h = size.height;
    WuiHelper::addSprite(layer, Vec2(0, 0.5f), Vec2(25, h - 54), kReceiverCaption, 0, 0);
    WuiHelper::addSprite(layer, Vec2(0, 1), Vec2(25, h - 112), kThemeCaption, 0, 0);
    // Both callbacks of the form test this lifeline before touching the state, because a press may
    // arrive after the screen has gone.
    const pq::WeakLifeline weak = screen_.lifeline();
    WuiHelper::addSingleButton(
        layer, pq::stemPicture(kFriends), pq::stemPicture(kFriends, "_sel"),
        pq::stemPicture(kFriends, "_not"),
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onFriendListClick();
        },
        Vec2(w - 90, h - 54), 0);

    const std::string& language = pq::ui::language();
    // Makes a field with the settings the three share. It captures by reference, which works
    // because it is only called inside this function.
    auto field = [&](const char* back, float font, bool wholeArea, int limit) {
        Ptr<Input> input = Input::create(font);
        input->setTextColor(kFieldText);
        input->setBackGround(back, TextAlign::Left, font, wholeArea);
        input->setPlaceholder("");
        input->setMaxCount(limit);
        input->setMoveNode(&screen_);
        return input;
    };
    // The limits for receiver and theme depend on the language, while the content has one fixed
    // limit. The limit is set on the input itself, so it holds for typing.
    receiver_ = field(kReceiverBack, fieldFont(16), false, pq::mail::receiverLimit(language));
    receiver_->setPosition(Vec2(240, h - 78));
    layer->addChild(receiver_);
    theme_ = field(kThemeBack, fieldFont(16), false, pq::mail::themeLimit(language));
    // The theme field starts 106 further left than the receiver field, at x 134.
    theme_->setPosition(Vec2(240 - 106, h - 152));
    layer->addChild(theme_);
    content_ = field(kContentBack, fieldFont(18), true, pq::mail::kContentLimit);
    // Splits the spare width evenly: a field 700 wide on a layer of 800 starts at x 50.
    content_->setPosition(Vec2((w - content_->contentSize().width) / 2, 20));
    layer->addChild(content_);
}

// These go on the screen and not on the list layer, so they are found by their tags there. The
// send menu uses the same tag as the edit and delete menus of the list tabs, so one tag covers the
// bottom menu of whichever tab is shown.
void WriteMailState::initBottomControl() {
    WuiHelper::addSprite(&screen_, Vec2(0, 0), Vec2(68, 50), kTip, MailHomeLayer::kTipTag, 0);
    const pq::WeakLifeline weak = screen_.lifeline();
    Ptr<MenuItemSprite> send = pq::stemItem(kSend, true, [this, weak](MenuItem* button) {
        if (pq::alive(weak)) onSendClick(button);
    });
    if (!send) return;
    Ptr<Menu> menu = Menu::create({send});
    menu->setPosition(Vec2(screen_.contentSize().width - 120, 78));
    screen_.addChild(menu, 0, MailHomeLayer::kBottomMenuTag);
}

// Has no effect before LoadData() has made the field. The player can still change the text
// afterwards.
void WriteMailState::setReceiver(const std::string& name) {
    if (receiver_) receiver_->setString(name);
}

void WriteMailState::setTheme(const std::string& theme) {
    if (theme_) theme_->setString(theme);
}

// ---- What a touch does -----------------------------------------------------------------------

void WriteMailState::onSendClick(MenuItem* button) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // A field that was never made reads as empty text, so the form check below sees it as not
    // filled in.
    const std::string receiver = receiver_ ? receiver_->getString() : std::string();
    const std::string theme = theme_ ? theme_->getString() : std::string();
    const std::string content = content_ ? content_->getString() : std::string();
    // One fault is shown at a time. Returning here sends nothing and leaves the button enabled, so
    // the player can correct the form and press again at once.
    switch (pq::mail::checkForm(receiver, theme, content)) {
    case pq::mail::Fault::NoReceiver: return fadingNotice(kNoReceiverNotice);
    case pq::mail::Fault::NoTheme: return fadingNotice(kNoThemeNotice);
    case pq::mail::Fault::NoContent: return fadingNotice(kNoContentNotice);
    default: break;
    }
    // The receiver field takes a player's id or a name; this call decides which of the two the
    // text is.
    const pq::PlayerAddress address = pq::readPlayerAddress(receiver);
    if (address.kind == pq::PlayerAddress::Kind::BadId) return fadingNotice(kBadIdNotice);
    auto mail = std::make_unique<MailSendMail>();
    mail->title = theme;
    mail->content = content;
    mail->senderId = ownId();
    mail->mailType = 0;
    // Only one of the two receiver fields is filled, depending on how the text was read; the other
    // keeps its default.
    if (address.kind == pq::PlayerAddress::Kind::Id)
        mail->receiverId = address.id;
    else
        mail->receiverName = address.name;
    if (NetSocketConnection* connection = pq::ui::connection()) connection->send(std::move(mail));
    // One press sends one mail: the button comes back after a second, whatever the reply.
    if (!button) return;
    button->setEnabled(false);
    Ptr<MenuItem> hold(button);
    // The delay runs on the button itself, and the callback gets the button as its argument. It
    // captures nothing, so it does not need this state to exist when the second is over.
    button->runAction(Sequence::create({DelayTime::create(kResendSeconds),
                                        CallFunc::create(std::function<void(Node*)>([](Node* item) {
                                            if (auto* again = dynamic_cast<MenuItem*>(item))
                                                again->setEnabled(true);
                                        }))}));
}

void WriteMailState::onFriendListClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    const pq::WeakLifeline weak = screen_.lifeline();
    MailHomeLayer* screen = &screen_;
    // The callback looks up the screen's current state when a friend is chosen and does not hold
    // `this`, which may have been replaced by then.
    Ptr<Node> picker =
        pq::navigation().friendPicker([weak, screen](int id, const std::string& name) {
            if (!pq::alive(weak)) return;
            // The picker outlives a tab switch: only the write tab still there takes the name.
            if (auto* write = dynamic_cast<WriteMailState*>(screen->getHomeState()))
                write->selectFriendCallBack(id, name);
        });
    if (!picker) return;
    // At most one picker stands on the screen: pressing again replaces the open one. The removal
    // follows the null test, so a failed attempt leaves an open picker in place.
    screen_.removeChildByTag(kPickerTag);
    screen_.addChild(picker, kPickerZOrder, kPickerTag);
    // The picker centres itself on the window as it enters; on the screen it stands centred.
    const Size size = screen_.contentSize();
    picker->setAnchorPoint(Vec2(0.5f, 0.5f));
    picker->setPositionAtAnchor(true);
    picker->setPosition(Vec2(size.width / 2, size.height / 2));
}

// The id is not used: the chosen name goes into the field and is read on sending just like a typed
// one. Any text already there is replaced.
void WriteMailState::selectFriendCallBack(int32_t, const std::string& playerName) {
    if (!receiver_) return;
    receiver_->setString("");
    receiver_->setString(playerName);
}
