/*
 * Runs the chat panel and, while it is off the stage, brings received lines to the running scene.
 * InitData builds the message lists, the tabs and the send bar, and choosing a tab steers both the
 * lists and the bar's channel. A received line goes into the lists and, with the panel closed, may
 * also go into one of two queues in the account. onTimer drains these, and showToScreen turns a
 * line into a banner or a floating line. The queues, the floating lines and the banner flag live
 * in the global account, where the shown nodes reach them too.
 */
#include "social/chat/Layer_Chat.h"

#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/ImeDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "social/chat/ChatRules.h"
#include "social/chat/Chat_Message.h"
#include "social/chat/Chat_Send.h"
#include "social/chat/Chat_WorldMessageShow.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_BackgroundLayer.h"

using namespace pq::chat;

namespace {

constexpr const char* kPanelBackground = "gameResources/ui/chat/chat_bg.png";
constexpr const char* kTopLine = "gameResources/ui/chat/chat_top_line.png";
constexpr int kButtonSound = 3;
constexpr float kTabsBelowTop = 50, kTabsHeight = 52, kTabsNarrower = 50, kTabGap = 10;
constexpr float kTabsLeft = 20;
constexpr float kTopLineBelowTop = 90;

Account& account() {
    return WKVT_GLOBAL.account;
}

// The cast is unchecked: it relies on the queues holding nothing but ChatReceiveMessage, which is
// what queue() puts in.
const ChatReceiveMessage* asLine(const std::unique_ptr<AbstractData>& message) {
    return static_cast<const ChatReceiveMessage*>(message.get());
}

} // namespace

eng::Ptr<Layer_Chat> Layer_Chat::node() {
    auto panel = eng::Ptr<Layer_Chat>::adopt(new Layer_Chat());
    panel->setIsTouchEnabled(true, false);
    return panel;
}

Layer_Chat::Layer_Chat() = default;
Layer_Chat::~Layer_Chat() = default;

// Building ----------------------------------------------------------------------------------

void Layer_Chat::InitData() {
    // The members and all children are dropped first, so building again does not leave a second
    // set of nodes behind.
    message_ = nullptr;
    send_ = nullptr;
    tabs_ = nullptr;
    onNoBg();
    removeAllChildren(true);

    if (auto background = pq::plistSprite(kPanelBackground)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        background->setPosition(eng::Vec2(0, 0));
        addChild(background.get(), -1);
        setContentSize(background->contentSize());
    }
    const eng::Size size = contentSize();
    const eng::Size win = eng::Director::instance().winSize();
    setPosition(eng::Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));

    message_ = Chat_Message::node();
    addChild(message_.get());

    auto select = [this](eng::MenuItem* item) { onSelectChannel(item); };
    // The first value of each row comes back as the item's tag in onSelectChannel, where it picks
    // both the list and the send channel.
    const tagMenuItemCorrespond rows[] = {
        {kAllTab, select, "gameResources/ui/chat/world_nor.png",
         "gameResources/ui/chat/world_sel.png", ""},
        {kPrivateTab, select, "gameResources/ui/chat/private_nor.png",
         "gameResources/ui/chat/private_sel.png", ""},
        {kCommunityTab, select, "gameResources/ui/chat/community_nor.png",
         "gameResources/ui/chat/community_sel.png", ""},
    };
    tabs_ = createRadioGroupMenuFromTable(rows);
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    tabs_->setPosition(eng::Vec2(positionX(), size.height - kTabsBelowTop));
    tabs_->setClipContentSize(eng::Size(size.width - kTabsNarrower, kTabsHeight));
    // The tabs stand side by side from the left margin: with items 100 wide they begin at 20, 130
    // and 240.
    float x = kTabsLeft;
    for (const auto& child : tabs_->children()) {
        child->setAnchorPoint(eng::Vec2(0, 0));
        child->setPosition(eng::Vec2(x, 0));
        x += child->contentSize().width + kTabGap;
    }
    addChild(tabs_.get());

    if (auto line = pq::plistSprite(kTopLine)) {
        line->setAnchorPoint(eng::Vec2(0.5f, 0));
        line->setPosition(eng::Vec2(size.width / 2, size.height - kTopLineBelowTop));
        addChild(line.get());
    }

    send_ = Chat_Send::node();
    addChild(send_.get(), 0, kSendTag);
    // onEnter puts the bar back here, wherever it stood when the panel was last closed.
    sendHome_ = send_->position();

    // onSelectChannel works on both the lists and the bar, so the first tab is chosen only when
    // both exist.
    setShowChannel(kAllTab);
}

void Layer_Chat::InitGlobalButton() {
    UI_PushSceneFrame::InitGlobalButton();
    // The panel has no action for this button: onClickGlobalMenu answers the close button alone.
    if (eng::MenuItem* ok = okButton()) ok->setVisible(false);
}

void Layer_Chat::InitProtocol() {
    on<ChatReceiveMessage>([this](ChatReceiveMessage& line) {
        // Before its first entry the panel has no lists, and the line is not kept.
        if (!message_) return;
        // The lists get the line whether the panel is open or closed; only a closed panel queues
        // it as well. Queueing comes last because it may hand the message over to the account.
        message_->addToView(line, -1);
        if (!isRunning()) queue(line);
    });
    on<PlayerGetPlayerInfoOk>([](PlayerGetPlayerInfoOk& info) {
        // The reply refreshes an existing login record; before there is one, it is ignored.
        if (AccountRoleActorLoginOk* record = account().actorInfo.get())
            info.tranferToAccountRoleActorLoginOk(*record);
    });
    on<PlayerLevelUp>([this](PlayerLevelUp& levelUp) { playerLeverUp(levelUp.level); });
}

void Layer_Chat::onEnter() {
    UI_PushSceneFrame::onEnter();
    if (send_) send_->setPosition(sendHome_);
    setVisible(true);
    WUtil::setFPS();
}

void Layer_Chat::onExit() {
    // The base goes first, so that the subscriptions made again below are not affected by its own
    // leaving of the stage.
    UI_PushSceneFrame::onExit();
    setVisible(false);
    // Off the stage the panel keeps listening, so that closed it still fills its lists.
    InitProtocol();
    WUtil::resetFPS();
}

void Layer_Chat::setVisible(bool visible) {
    UI_PushSceneFrame::setVisible(visible);
    if (send_) send_->setInputsEnabled(visible);
}

bool Layer_Chat::touchBegan(eng::Touch* touch) {
    return isVisible() && UI_PushSceneFrame::touchBegan(touch);
}

void Layer_Chat::enableTouch() {
    setIsTouchEnabled(true, true);
}

// What other screens ask -------------------------------------------------------------------

void Layer_Chat::setPrivateTalk(const std::string& name) {
    if (send_) send_->setPrivateTalk(name);
}

void Layer_Chat::clearAllMsg() {
    if (message_) message_->clearAllMsg();
    if (send_) send_->resetInputInfo();
    // Lines still waiting to be shown were meant for the account or server being left.
    ChatRecordList& records = account().chatRecords;
    // The queues own their messages, so clearing deletes them. Lines already on the stage are not
    // touched and run out by themselves.
    records.bannerQueue.clear();
    records.lineQueue.clear();
}

void Layer_Chat::setShowChannel(int tab) {
    // A tab outside kAllTab to kTabCount - 1 is ignored, and so is any call before InitData has
    // built the tabs.
    if (tabs_ && tab >= kAllTab && tab < kTabCount) tabs_->setSelect(tab);
}

bool Layer_Chat::selectSendChannel(int channel) {
    if (!send_ || !send_->getSendPop()) return false;
    eng::MenuItem* item = send_->getSendPop()->itemForChannel(channel);
    if (!item) return false;
    // Activating the item sends the choice through the same callback as a tap by the player. The
    // result only tells whether the channel has an item.
    item->activate();
    return true;
}

// Touches -----------------------------------------------------------------------------------

void Layer_Chat::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != CloseButton) return;
    eng::Director::instance().ime().closeKeyboard();
    // The account keeps the panel; taking it off the stage is all that closing does.
    removeFromParent(true);
}

void Layer_Chat::onSelectChannel(eng::MenuItem* item) {
    if (!item) return;
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (message_) message_->showMessage(item->tag());
    if (send_) send_->selectChannelTag(channelOfTab(item->tag()));
}

// Replies -----------------------------------------------------------------------------------

bool Layer_Chat::OnReceiveCallback(AbstractData* message) {
    // An error is reported as not handled. Any other message counts as handled, whatever the base
    // returns.
    if (message->isError()) return false;
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

void Layer_Chat::queue(ChatReceiveMessage& line) {
    const int32_t channel = line.channel;
    ChatRecordList& records = account().chatRecords;
    const Queue kind = queueOfChannel(channel);
    // Leaving before autoDelete is changed keeps the message with the dispatch.
    if (kind == Queue::None) return;
    // From here the queue owns the message; the dispatch must not delete it.
    line.autoDelete = false;
    // The reference must stand for a message created with new, since the pointer will delete it.
    // Lines enter at the front and onTimer takes them from the back, so A, B, C are shown in that
    // order.
    auto owned = std::unique_ptr<AbstractData>(&line);
    (kind == Queue::Banner ? records.bannerQueue : records.lineQueue).push_front(std::move(owned));
}

void Layer_Chat::playerLeverUp(int level) {
    // The level is stored before the scene is looked at, so the record is right even when no popup
    // follows.
    if (AccountRoleActorLoginOk* record = account().actorInfo.get()) record->level = level;
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (scene && scene->tag() == pq::SceneTag::Battle) {
        // During a battle the level-up is only noted in the account; no popup is opened from here.
        account().levelUpPending = true;
        return;
    }
    if (!isRunning()) return;
    if (auto popup = pq::navigation().levelUpPopup()) addChild(popup.get(), kShowZOrder);
}

// Outside the panel -------------------------------------------------------------------------

void Layer_Chat::onTimer(float) {
    // The game connection may come after the panel's first entry, or be a new one after a
    // reconnection: the panel follows it.
    if (WKVT_GLOBAL.getConnection() && !isSubscribed<ChatReceiveMessage>()) InitProtocol();

    ChatRecordList& records = account().chatRecords;
    // The banner raises the flag in onEnter and lowers it in onExit, so the next line waits until
    // the last banner has gone.
    if (!account().bannerOnStage && !records.bannerQueue.empty() && message_) {
        // The line leaves the queue before it is shown. If showToScreen drops it, it is not tried
        // again and is deleted at the end of this block.
        std::unique_ptr<AbstractData> oldest = std::move(records.bannerQueue.back());
        records.bannerQueue.pop_back();
        showToScreen(*asLine(oldest));
    }
    // The counter runs on even with an empty queue, and at most one line is taken per round. Were
    // kLineFrames 30, every 31st call would take one.
    if (++lineFrames_ > kLineFrames) {
        lineFrames_ = 0;
        if (!records.lineQueue.empty()) {
            std::unique_ptr<AbstractData> oldest = std::move(records.lineQueue.back());
            records.lineQueue.pop_back();
            showToScreen(*asLine(oldest));
        }
    }
}

void Layer_Chat::showToScreen(const ChatReceiveMessage& message) {
    const int32_t channel = message.channel;
    // A line that waited while the panel was closed is dropped if the panel is open now.
    if (isRunning() || queueOfChannel(channel) == Queue::None) return;
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;

    if (queueOfChannel(channel) == Queue::Line) {
        auto line = Chat_CurMessageShow::node();
        // The text is set before the line joins the scene, because its onEnter needs finished
        // labels to start the slide.
        line->setMessage(channel, message.senderName, message.text);
        scene->addChild(line.get(), kShowZOrder);
        auto& lines = account().chatRecords.floatingLines;
        const float height = line->label() ? line->label()->contentSize().height : 0;
        for (eng::Node* older : lines)
            if (auto* shown = dynamic_cast<Chat_CurMessageShow*>(older)) shown->pushUp(height);
        // The new line joins the list after the loop, so its own height does not push it. With
        // lines resting at 0 and 34, a new one 34 high sends them to 34 and 68. The entry is a
        // plain pointer that the line itself removes on leaving.
        lines.push_back(line.get());
        return;
    }

    // Only the colour channel gets the colour banner; the other banner channels share the plain
    // one.
    auto banner = Chat_WorldMessageShow::node(channel == kColour);
    const AccountRoleActorLoginOk* record = account().actorInfo.get();
    if (wantsFireworks(message.senderId, message.receiverName, WKVT_GLOBAL.spouseName,
                       record ? record->playerName : std::string()))
        banner->fireworks = Chat_WorldMessageShow::kRequested;
    // The switches are updated only here, when a banner is really shown; a line dropped above
    // leaves them as they were.
    const EventSwitches switches = applySwitchSender(
        message.senderId, {WKVT_GLOBAL.firstEventSwitch, WKVT_GLOBAL.secondEventSwitch});
    WKVT_GLOBAL.firstEventSwitch = switches.first;
    WKVT_GLOBAL.secondEventSwitch = switches.second;
    banner->setMessage(message.senderName, message.text);
    const eng::Size win = eng::Director::instance().winSize();
    // The banner is centred by its own width: 600 in a window of 960 starts at 180.
    banner->setPosition(
        eng::Vec2((win.width - banner->contentSize().width) / 2, win.height - kBannerFromTop));
    // Joining the running scene calls the banner's onEnter, which raises the flag that holds back
    // the next banner line.
    scene->addChild(banner.get(), kShowZOrder);
}
