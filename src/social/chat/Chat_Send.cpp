/*
 * Runs the chat input bar: the player picks a channel, types a text and perhaps a target, and the
 * bar sends the line. Picking a channel rebuilds the inputs to suit it and records it in channel_.
 * The Send button works out the target id and calls SendMessage, which first checks the speaker
 * counts and offers a purchase when they fall short. Both ways of buying end with the bar asking
 * for the counts again. The counts live in the bar and in the shared role record, and update
 * copies them from the record.
 */
#include "social/chat/Chat_Send.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/ImeDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "social/chat/ChatRules.h"
#include "ui/Input.h"
#include "ui/Pictures.h"

#include <string>

using namespace pq::chat;

namespace {

constexpr const char* kDir = "gameResources/ui/chat/";
constexpr const char* kMessageBackground = "gameResources/ui/chat/send_bg.png";
constexpr const char* kPrivateMessageBackground = "gameResources/ui/chat/send_list_private2_bg.png";
constexpr const char* kNameBackground = "gameResources/ui/chat/send_list_private_name.png";
constexpr const char* kFriendsPicture = "gameResources/ui/system_func/sys_friends.png";
constexpr const char* kFriendsPressed = "gameResources/ui/system_func/sys_friends_sel.png";
constexpr const char* kPopBackground = "gameResources/ui/chat/char_Pop_BG.png";
constexpr int kButtonSound = 3;
constexpr int kFadingNotice = 1;
constexpr int kNameLimit = 40;
constexpr float kFriendsScale = 0.6f;
constexpr float kInputGap = 30, kNameGap = 10.0f / 3, kInputY = -10;
constexpr int kSmsSpeakers = 1, kSmsColourSpeakers = 2;
/// Typed text in dark brown: the inputs' fields are light.
constexpr eng::Color3B kTypedColour{52, 21, 1};

std::string chatPicture(const char* name) {
    return std::string(kDir) + name;
}

/// The sign of each channel the pop-up offers, in the pop-up's order.
struct ChannelSign {
    int channel;
    const char* normal;
    const char* pressed;
};
// The constructor and setPrivateTalk use the signOf result for kCurrentScene and kPrivate without
// a null test, so those two entries have to stay in this table.
constexpr ChannelSign kSigns[] = {
    {kColour, "list_color_nor.png", "list_color_sel.png"},
    {kWorld, "list_world_nor.png", "list_world_sel.png"},
    {kCurrentScene, "list_cur_nor.png", "list_cur_sel.png"},
    {kPrivate, "list_private_nor.png", "list_private_sel.png"},
    {kCommunity, "list_community_nor.png", "list_community_sel.png"},
};
// Gives null for a channel that the pop-up doesn't offer; selectChannelTag relies on this to tell
// such channels apart.
const ChannelSign* signOf(int channel) {
    for (const ChannelSign& sign : kSigns)
        if (sign.channel == channel) return &sign;
    return nullptr;
}

bool english() {
    return WKVT_GLOBAL.language == "en";
}

void fadingNotice(const std::string& key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key), kFadingNotice);
}

// Both inputs are made here so that they share font, colour and return key. The moves node is the
// one handed to the input as its move node; both callers pass the bar itself.
eng::Ptr<Input> makeInput(const char* background, const std::string& placeholder, int limit,
                          eng::Node* moves) {
    auto input = Input::create(Chat_Send::kInputFont);
    input->setTextColor(kTypedColour);
    input->setBackGround(background, eng::TextAlign::Left, Chat_Send::kBackgroundFont, false);
    input->setReturnType(WuiTextFieldTTF::kDefaultReturnType);
    input->setPlaceholder(placeholder);
    input->setMoveNode(moves);
    input->setMaxCount(limit);
    return input;
}

} // namespace

// Channel pop-up ----------------------------------------------------------------------------

eng::Ptr<Chat_SendPop> Chat_SendPop::node(Select select) {
    return eng::Ptr<Chat_SendPop>::adopt(new Chat_SendPop(std::move(select)));
}

// Creates the items in one pass and places them in a second, because the starting height depends
// on the sum of their heights.
Chat_SendPop::Chat_SendPop(Select select) : select_(std::move(select)) {
    eng::Size size(0, 0);
    if (auto background = pq::plistSprite(kPopBackground)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(eng::Vec2(WKVT_GLOBAL.language == "ja" ? -1.5f : 0, 0));
        addChild(background.get());
        size = background->contentSize();
    }
    setContentSize(size);
    menu_ = eng::Menu::create();
    menu_->setContentSize(size);
    menu_->setPosition(eng::Vec2(0, 0));
    std::vector<eng::Ptr<eng::MenuItem>> items;
    float total = 0;
    for (const ChannelSign& sign : kSigns) {
        auto item = pq::plistItem(chatPicture(sign.normal), chatPicture(sign.pressed), "",
                                  [this](eng::MenuItem* pressed) {
                                      WMusic::shareMusic().PlaySound(kButtonSound);
                                      if (select_) select_(pressed);
                                  });
        // A sign whose picture can't be loaded is left out and adds no height, so the others close
        // up without a hole.
        if (!item) continue;
        item->setTag(sign.channel);
        total += item->contentSize().height;
        items.push_back(item);
    }
    // Stacked top-down without gaps, centred in the panel.
    float top = (size.height + total) / 2;
    for (auto& item : items) {
        item->setAnchorPoint(eng::Vec2(0.5f, 1));
        item->setPosition(eng::Vec2(size.width / 2, top));
        top -= item->contentSize().height;
        menu_->addChild(item.get());
    }
    addChild(menu_.get());
}

// Children are filtered by type before the tag is compared. The first match wins, and null means
// that the channel has no item, for instance because its picture was missing.
eng::MenuItem* Chat_SendPop::itemForChannel(int channel) const {
    for (const auto& child : menu_->children())
        if (auto* item = dynamic_cast<eng::MenuItem*>(child.get()); item && item->tag() == channel)
            return item;
    return nullptr;
}

// Speaker purchase --------------------------------------------------------------------------

eng::Ptr<SpeakerMode> SpeakerMode::create() {
    return eng::Ptr<SpeakerMode>::adopt(new SpeakerMode());
}

// The speaker kinds differ only in these four values. The purchase kind picks the question text
// and goes into the SMS request with the product code; the icon and item id are used by the buy
// dialog.
SpeakerMode::SpeakerMode() {
    purchaseKind = kSmsSpeakers;
    smsProductCode = kSmsSpeakers;
    iconPath = "shopitems/suona.png";
    itemId = 1;
}

eng::Ptr<ColorSpeakerMode> ColorSpeakerMode::create() {
    return eng::Ptr<ColorSpeakerMode>::adopt(new ColorSpeakerMode());
}

ColorSpeakerMode::ColorSpeakerMode() {
    purchaseKind = kSmsColourSpeakers;
    smsProductCode = kSmsColourSpeakers;
    iconPath = "shopitems/suona_color.png";
    itemId = 437;
}

// Drops the bar and the callbacks once a purchase path has run, so a second run finds nobody to
// tell. The lifeline can stay, since it is read only after target has been tested.
void BuyModeInfo::releaseMode() {
    target = nullptr;
    buySuccess = nullptr;
    afterSms = nullptr;
}

void BuyModeInfo::ShowNormalNotify() {
    ask(false);
}

void BuyModeInfo::ShowMsmNotify() {
    ask(true);
}

void BuyModeInfo::ask(bool sms) {
    pq::TipsBoxRequest request;
    // The plain question reads the list's second remark, the SMS offer its first.
    request.message = WUtil::smscode_getRemark(purchaseKind, sms);
    request.layout = kQuestionLayout;
    request.buttonKind = 2;
    // The box holds the mode until it goes; the mode acts on the confirming button only.
    eng::Ptr<BuyModeInfo> self(this);
    request.answer = [self, sms](int button) {
        if (sms)
            self->MsmConfirmInterface(button);
        else
            self->NormalConfirmInterface(button);
    };
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    if (auto box = pq::navigation().tipsBox(request)) scene->addChild(box.get(), kZOrder);
}

void BuyModeInfo::NormalConfirmInterface(int buttonKind) {
    if (buttonKind == kConfirm) CreateBuyWin();
}

void BuyModeInfo::MsmConfirmInterface(int buttonKind) {
    if (buttonKind == kConfirm) SendMsm();
}

// Opens the buy dialog with this mode's item and hands it what it needs to report back, then lets
// go of the mode's own references.
void BuyModeInfo::CreateBuyWin() {
    pq::BuyDialogRequest request;
    request.buyMode = 0;
    request.iconPath = iconPath;
    request.itemId = itemId;
    request.shopKind = kShopKind;
    // The bar may be gone by the time the purchase is done: then nobody is told.
    if (target && pq::alive(targetLife) && buySuccess) {
        // The callback gets its own copies of the bar, the lifeline and the function, because
        // releaseMode clears the members at the end of this method, before the dialog can report a
        // purchase.
        Chat_Send* bar = target;
        pq::WeakLifeline life = targetLife;
        auto success = buySuccess;
        request.bought = [bar, life, success] {
            if (pq::alive(life)) success(bar);
        };
    }
    if (eng::Scene* scene = eng::Director::instance().runningScene())
        if (auto dialog = pq::navigation().buyDialog(request)) {
            const eng::Size win = eng::Director::instance().winSize();
            const eng::Size size = dialog->contentSize();
            // Centres the dialog in the window: one of 600 by 400 in a window of 960 by 640 goes
            // to (180, 120).
            dialog->setPosition(
                eng::Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
            scene->addChild(dialog.get(), kZOrder);
        }
    removeAllChildren(true);
    releaseMode();
}

void BuyModeInfo::SendMsm() {
    // The request travels through the bar, so nothing is sent if the bar is gone. afterSms still
    // runs in that case, and it has to come before releaseMode, which clears it.
    if (target && pq::alive(targetLife)) {
        target->Send(pq::smsSerialRequest(purchaseKind, smsProductCode).release(), true, true);
    }
    if (afterSms) afterSms();
    removeAllChildren(true);
    releaseMode();
}

// Input bar ---------------------------------------------------------------------------------

bool Chat_Send::s_bIsvisible = false;

eng::Ptr<Chat_Send> Chat_Send::node() {
    auto bar = eng::Ptr<Chat_Send>::adopt(new Chat_Send());
    bar->setIsTouchEnabled(true, false);
    return bar;
}

// The order matters: the channel button is added first, because setSign hangs its picture on it
// and createInput takes its width as the starting point. The limit is read without a test, so
// inputLimit must know kCurrentScene.
Chat_Send::Chat_Send() {
    const eng::Size window = eng::Director::instance().winSize();
    setContentSize(eng::Size(window.width, kHeight));
    setPosition(eng::Vec2(0, 20));

    if (auto button = pq::plistItem(chatPicture("list_button.png"),
                                    chatPicture("list_button_sel.png"), "", nullptr))
        addGlobalItem(button.get(), kChannelButton, english() ? 108 : 88, 20);
    if (auto friends = pq::plistItem(kFriendsPicture, kFriendsPressed, "", nullptr)) {
        // The system bar's picture, made small enough to sit between the input and Send.
        friends->setScale(kFriendsScale);
        addGlobalItem(friends.get(), kFriendsButton, 780, 20);
        // Stays hidden until the private channel is chosen, as the other channels need no target.
        friends->setVisible(false);
    }
    setSign(signOf(kCurrentScene)->normal);
    createInput(*inputLimit(kCurrentScene, WKVT_GLOBAL.language), kMessageBackground);
    channel_ = kCurrentScene;
    if (auto send = pq::plistItem(WUtil::GetAllFilePath(chatPicture("send_nor.png")),
                                  WUtil::GetAllFilePath(chatPicture("send_sel.png")), "", nullptr))
        addGlobalItem(send.get(), kSendButton, 860, 20);
}

Chat_Send::~Chat_Send() = default;

// The old sign is taken off before the new one is loaded, so with a missing picture the button
// shows none instead of a wrong one.
void Chat_Send::setSign(const char* picture) {
    eng::MenuItem* button = channelButton();
    if (sign_) sign_->removeFromParent(true);
    sign_ = pq::plistPicture(chatPicture(picture));
    if (!sign_ || !button) return;
    sign_->setAnchorPoint(eng::Vec2(0, 0.5f));
    sign_->setPosition(eng::Vec2(0, button->contentSize().height / 2));
    if (WKVT_GLOBAL.language == "pt") sign_->setScaleX(0.8f);
    button->addChild(sign_.get());
}

// Replaces the message input with a new one, so text typed so far is lost. Its position depends on
// the channel button and, for private talk, on the name box.
void Chat_Send::createInput(int limit, const char* background) {
    if (messageInput_) messageInput_->removeFromParent(true);
    messageInput_ = makeInput(background, lookupClientText("E_CHAT_INPUTMESSAGE"), limit, this);
    const eng::MenuItem* button = channelButton();
    const float x = button ? button->contentSize().width + kInputGap : kInputGap;
    messageInput_->setPosition(eng::Vec2(x, kInputY));
    // Whether inputs take touches is kept in the bar, so an input rebuilt while they are disabled
    // stays disabled.
    messageInput_->setIsTouchEnabled(inputsEnabled_);
    // This compares pointers and not characters, so callers must pass the constant itself. The
    // name box has to exist by now, or the message field keeps its normal place.
    if (background == kPrivateMessageBackground && nameBox_)
        messageInput_->setPosition(
            eng::Vec2(nameBox_->positionX() + nameBox_->contentSize().width, kInputY));
    addChild(messageInput_.get());
}

// Builds a fresh, empty name box to the right of the channel button. With a button 100 wide it
// starts at 100 + 30 + 3.33, about 133.
void Chat_Send::nameInputBox() {
    if (nameBox_) nameBox_->removeFromParent(true);
    nameBox_ =
        makeInput(kNameBackground, lookupClientText("E_CHAT_SELECTPRIVATE"), kNameLimit, this);
    const eng::MenuItem* button = channelButton();
    const float x = (button ? button->contentSize().width : 0) + kInputGap + kNameGap;
    nameBox_->setPosition(eng::Vec2(x, kInputY));
    nameBox_->setIsTouchEnabled(inputsEnabled_);
    addChild(nameBox_.get());
}

void Chat_Send::showFriendsButton(bool shown) {
    s_bIsvisible = shown;
    if (eng::MenuItem* friends = getGlobalMenuItemByTag(kFriendsButton)) friends->setVisible(shown);
}

// Switches the bar to a channel: its sign, friends button, inputs and length limit, and finally
// closes the pop-up.
void Chat_Send::selectChannelTag(int channel) {
    const std::optional<int> limit = inputLimit(channel, WKVT_GLOBAL.language);
    const ChannelSign* sign = signOf(channel);
    if (!limit || !sign) {
        // A channel without a limit or a sign is still recorded for sending, but the inputs, the
        // sign and the pop-up stay as they are.
        channel_ = channel;
        return;
    }
    setSign(sign->normal);
    if (channel == kPrivate) {
        showFriendsButton(true);
        // The name box comes before the message input, because createInput puts the private
        // message field at the box's right edge.
        nameInputBox();
        createInput(*limit, kPrivateMessageBackground);
    } else {
        showFriendsButton(false);
        createInput(*limit, kMessageBackground);
    }
    channel_ = channel;
    RemoveSendPop();
}

// Opens private talk with a given player from outside the pop-up. Unlike selectChannelTag it
// adapts the message input in place, so text already typed is kept.
void Chat_Send::setPrivateTalk(const std::string& name) {
    channel_ = kPrivate;
    // An existing box is reused. It must be there before the message input is moved, because its
    // position and width are read for that.
    if (!nameBox_) nameInputBox();
    setSign(signOf(kPrivate)->normal);
    showFriendsButton(true);
    if (messageInput_) {
        messageInput_->setBackGround(kPrivateMessageBackground, eng::TextAlign::Left,
                                     kBackgroundFont, false);
        messageInput_->setPosition(
            eng::Vec2(nameBox_->positionX() + nameBox_->contentSize().width, kInputY));
        messageInput_->setMaxCount(privateTalkLimit(WKVT_GLOBAL.language));
    }
    targetName_ = name;
    nameBox_->setString(name);
}

void Chat_Send::selectFriendCallBack(int id, const std::string& name) {
    targetName_ = name;
    targetId_ = id;
    if (nameBox_) nameBox_->setString(name);
}

void Chat_Send::setInputsEnabled(bool enabled) {
    inputsEnabled_ = enabled;
    for (Input* input : {messageInput_.get(), nameBox_.get()})
        if (input) input->setIsTouchEnabled(enabled);
}

// Clears only the visible texts. The channel and the stored target stay, and the Send button works
// the id out again from the name box.
void Chat_Send::resetInputInfo() {
    if (messageInput_) messageInput_->setString("");
    if (nameBox_) nameBox_->setString("");
}

void Chat_Send::onSelectChannel(eng::MenuItem* item) {
    if (item) selectChannelTag(item->tag());
}

// Created on first use and then kept for later openings. It is returned without a parent when
// closed; the caller adds it to the bar.
Chat_SendPop* Chat_Send::getSendPop() {
    if (!pop_) {
        pop_ = Chat_SendPop::node([this](eng::MenuItem* item) { onSelectChannel(item); });
        pop_->setPosition(eng::Vec2(english() ? 10 : 22, 40));
    }
    return pop_.get();
}

bool Chat_Send::isPopOpen() const {
    // The panel is kept after closing, so its existence says nothing; only having a parent means
    // that it is open.
    return pop_ && pop_->parent();
}

void Chat_Send::RemoveSendPop() {
    // Choosing a channel gets here from a callback of the panel's own button. The bar still holds
    // the panel, so removing it from the tree doesn't destroy it in the middle of that call.
    if (isPopOpen()) pop_->removeFromParent(true);
}

eng::Node* Chat_Send::getFriendListPop() {
    // The picker becomes a child of the bar's parent and can outlive the bar, so its callback
    // checks the lifeline before it touches this.
    pq::WeakLifeline life = lifeline();
    auto picker = pq::navigation().friendPicker([this, life](int id, const std::string& name) {
        if (pq::alive(life)) selectFriendCallBack(id, name);
    });
    if (!picker || !parent()) return nullptr;
    parent()->addChild(picker.get());
    return picker.get();
}

void Chat_Send::onClickGlobalMenu(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    switch (item->tag()) {
    case kChannelButton:
        if (isPopOpen())
            RemoveSendPop();
        else
            addChild(getSendPop(), kPopZOrder);
        return;
    case kFriendsButton: getFriendListPop(); return;
    case kSendButton:
        if (nameBox_) {
            // Only a whole number is an id; anything else is a name (or nobody).
            const std::optional<PrivateTarget> target = privateTarget(nameBox_->getString());
            // The id is worked out again at each press, so an id from an earlier choice isn't
            // carried over. A whole number gives that id; a name or an empty box gives 0, which
            // SendMessage resolves for private lines.
            targetId_ = target && target->name.empty() ? target->id : 0;
        }
        return SendMessage();
    default: return;
    }
}

// Returns true when the line may be sent. Otherwise it puts the purchase question on the screen
// and returns false, without waiting for the answer; the player has to press Send again after
// buying.
bool Chat_Send::CheckSpeakerItem() {
    if (!lacksSpeaker(channel_, speakers_, colourSpeakers_)) return true;
    eng::Ptr<BuyModeInfo> mode;
    if (channel_ == kWorld)
        mode = SpeakerMode::create();
    else
        mode = ColorSpeakerMode::create();
    mode->target = this;
    mode->targetLife = lifeline();
    mode->buySuccess = &Chat_Send::BuySuccessCallback;
    if (WUtil::smscode_getIsCouldUseSms())
        mode->ShowMsmNotify();
    else
        mode->ShowNormalNotify();
    return false;
}

// The speaker check runs before the text check, so an empty text on a speaker channel still brings
// up the purchase question. After a failed check the typed text stays in place; it is cleared only
// once the line has been handed to Send.
void Chat_Send::SendMessage() {
    if (!CheckSpeakerItem()) return;
    const std::string text = messageInput_ ? messageInput_->getString() : std::string();
    if (text.empty())
        return fadingNotice(WKVT_GLOBAL.language == "ja" ? "E_CHAT_INPUTMESSAGE_CHECK"
                                                         : "E_CHAT_INPUTMESSAGE");
    auto line = std::make_unique<ChatSendMessage>();
    line->channel = channel_;
    line->targetId = targetId_;
    line->text = text;
    // A private line without an id is addressed by name: "Rook" in the box gives that name as
    // targetName and the by-name marker as targetId. With no name to use, a notice is shown and
    // nothing is sent.
    if (channel_ == kPrivate && targetId_ == 0) {
        const std::optional<PrivateTarget> target =
            privateTarget(nameBox_ ? nameBox_->getString() : std::string());
        if (!target || target->name.empty()) return fadingNotice("E_CHAT_SELECTPRIVATE");
        line->targetName = target->name;
        line->targetId = ChatSendMessage::kTargetByName;
    }
    // release() gives up ownership, so the line must not be touched after this call.
    Send(line.release(), false, false);
    if (messageInput_) messageInput_->setString("");
}

// Gets the bar as an argument because the purchase mode stores it as a plain callback. It asks for
// the counts again and doesn't add anything to them itself.
void Chat_Send::BuySuccessCallback(Chat_Send* bar) {
    if (bar) bar->askSpeakerCounts();
}

void Chat_Send::askSpeakerCounts() {
    const AccountRoleActorLoginOk* record = WKVT_GLOBAL.account.actorInfo.get();
    // Without a role record there is no player id to ask for, so nothing is sent and the counts
    // stay as they were.
    if (!record) return;
    auto ask = std::make_unique<ChatGetSpeakerNum>();
    ask->playerId = record->playerId;
    Send(ask.release(), false, false);
}

void Chat_Send::InitProtocol() {
    on<ChatGetSpeakerNumOk>([this](ChatGetSpeakerNumOk& counts) {
        speakers_ = counts.suona;
        colourSpeakers_ = counts.colorsuona;
        // The record has to get the new counts too. If only the bar took 5 while the record still
        // said 3, the next update would put the bar back to 3.
        if (AccountRoleActorLoginOk* record = WKVT_GLOBAL.account.actorInfo.get()) {
            record->suona = counts.suona;
            record->colorsuona = counts.colorsuona;
        }
    });
    on<PurchaseRequestSmsCodeSerialidOk>([this](PurchaseRequestSmsCodeSerialidOk& serial) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // Both fields must name the same product: 1 with 1 or 2 with 2. A mixed pair sends no SMS,
        // but the loading display still ends and the counts are still asked for.
        const bool speakers = serial.value2 == kSmsSpeakers && serial.purpose == kSmsSpeakers;
        const bool colour =
            serial.value2 == kSmsColourSpeakers && serial.purpose == kSmsColourSpeakers;
        if (speakers || colour) {
            const AccountRoleActorLoginOk* record = WKVT_GLOBAL.account.actorInfo.get();
            WUtil::smscode_sendSms(serial.serialId, WUtil::smscode_getPrice(serial.purpose),
                                   record ? record->playerId : 0);
        }
        askSpeakerCounts();
    });
}

// An error message is turned down before it gets to the base class. Anything else is passed on and
// reported as handled, whatever the base class returns.
bool Chat_Send::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Chat_Send::onEnter() {
    Layer_Frame::onEnter();
    // The counts may have changed while the bar was off the stage, so they are asked for on each
    // entry.
    askSpeakerCounts();
    scheduleUpdate();
}

void Chat_Send::onExit() {
    unscheduleUpdate();
    Layer_Frame::onExit();
}

void Chat_Send::update(float) {
    // The role record also follows the attribute push, so the bar copies from it.
    if (const AccountRoleActorLoginOk* record = WKVT_GLOBAL.account.actorInfo.get()) {
        // Copying goes one way, from the record to the bar, so a count changed only in the bar
        // lasts until the next frame. Without a record the bar keeps its last counts.
        if (record->suona != speakers_) speakers_ = record->suona;
        if (record->colorsuona != colourSpeakers_) colourSpeakers_ = record->colorsuona;
    }
}
