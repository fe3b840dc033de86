/*
 * Carries replies from the connection to a screen's handlers. The scheduled _tick runs the receive
 * step, which calls the static _OnRegistryCallback with the frame as user pointer; that builds the
 * message, fills it from the reader and passes it to OnReceiveCallback, which looks up its pair in
 * typed_. Beside typed_, records_ lists what was registered with the connection and lent_ keeps
 * handlers set aside for another frame. Leaving the stage ends the subscriptions, so InitProtocol
 * runs at every entry, while content and buttons are made once.
 */
#include "ui/Layer_Frame.h"

#include "base/Log.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "net/ProtocolReader.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/MessageFactory.h"
#include "protocol/room/RoomMessages.h"
#include "ui/UiState.h"

#include <algorithm>

bool g_LockTick = false;

namespace {
/// The loading notice of a request.
constexpr const char* kLoadingText = "读取中...";
/// Global button presses forget the tutorial hint of this type.
constexpr int kGlobalButtonHintType = 1;
constexpr int kPlayerInfoMain = 21, kPlayerInfoSub = 32;
/// Guide steps at which the way back is animated.
constexpr int kBackAnimationSteps[] = {1, 5, 7, 10, 13, 16};

WNotifyManager& notices() {
    return *WNotifyManager::shareNotifyManager();
}
} // namespace

eng::Ptr<Layer_Frame> Layer_Frame::node() {
    return eng::Ptr<Layer_Frame>::adopt(new Layer_Frame());
}

Layer_Frame::Layer_Frame() {
    setAnchorPoint(eng::Vec2(0, 0));
    pq::Size window = WUtil::GetWindowSize();
    setContentSize(eng::Size(window.width, window.height));
}

Layer_Frame::~Layer_Frame() {
    // Subscriptions that outlive the stage (made in a constructor, or by a frame that never
    // entered) would otherwise call a freed frame.
    if (NetSocketConnection* connection = pq::ui::connection())
        for (const _MainSubTypeId& r : records_)
            connection->unregisterProtocolProcesser(r.handler, r.user, r.main, r.sub);
}

std::unique_ptr<AbstractData> Layer_Frame::CreateProtocol(int main, int sub) {
    // The range is checked before the casts, which would wrap: 256 would become 0 and build the
    // message of another pair.
    if (main < 0 || main > 255 || sub < 0 || sub > 255) return nullptr;
    return MessageFactory::CreateProtocol(static_cast<uint8_t>(main), static_cast<uint8_t>(sub));
}

bool Layer_Frame::OnReceiveCallback(AbstractData* message) {
    if (!message || message->isError()) return false;
    for (const Typed& t : typed_)
        if (t.main == message->main && t.sub == message->sub) {
            // The handler may subscribe, unsubscribe or replace itself.
            std::shared_ptr<TypedHandler> handler = t.handler;
            // The search ends with this call: the handler may have changed typed_, which makes the
            // loop's iterators invalid.
            return (*handler)(*message);
        }
    return false;
}

void Layer_Frame::subscribe(int main, int sub, std::shared_ptr<TypedHandler> handler) {
    RegistryNetCallback(main, sub);
    for (Typed& t : typed_)
        if (t.main == main && t.sub == sub) {
            t.handler = std::move(handler);
            return;
        }
    typed_.push_back({main, sub, std::move(handler)});
}

// Makers stay when a subscription ends. Subscribing again replaces the maker of the pair, so the
// list holds one for each pair.
std::unique_ptr<AbstractData> Layer_Frame::buildUnlisted(int main, int sub) const {
    for (const UnlistedMaker& u : unlisted_)
        if (u.main == main && u.sub == sub) return u.make();
    return nullptr;
}

void Layer_Frame::dropTyped(int main, int sub) {
    std::erase_if(typed_, [&](const Typed& t) { return t.main == main && t.sub == sub; });
}

bool Layer_Frame::lendPair(int main, int sub) {
    // Read before the pair is unregistered below. It is also true for a pair registered without a
    // typed handler, as onErrorsOf does; then nothing goes to lent_.
    const bool held = getIsRegistryNetCallBack(main, sub);
    for (auto t = typed_.begin(); t != typed_.end(); ++t)
        if (t->main == main && t->sub == sub) {
            std::erase_if(lent_, [&](const Typed& l) { return l.main == main && l.sub == sub; });
            // The handler has to be moved out before UnRegistryNetCallback, which drops the typed
            // entry of the pair. An older lent handler was erased just above, so takeBackPair
            // finds the latest.
            lent_.push_back(std::move(*t));
            typed_.erase(t);
            break;
        }
    UnRegistryNetCallback(main, sub);
    return held;
}

void Layer_Frame::takeBackPair(int main, int sub) {
    auto lent = std::find_if(lent_.begin(), lent_.end(),
                             [&](const Typed& l) { return l.main == main && l.sub == sub; });
    // A pair with no handler set aside is registered all the same, even if it was never lent, so
    // the result of lend tells a caller whether to take it back.
    if (lent == lent_.end()) return RegistryNetCallback(main, sub);
    std::shared_ptr<TypedHandler> handler = std::move(lent->handler);
    lent_.erase(lent);
    subscribe(main, sub, std::move(handler));
}

void Layer_Frame::RegistryNetCallback(int main, int sub) {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    // A record is made only when the connection accepts the registration; ClearRegistry and the
    // destructor work from these records.
    if (connection->registerProtocolProcesser(&Layer_Frame::_OnRegistryCallback, this, main, sub))
        records_.push_back({main, sub, &Layer_Frame::_OnRegistryCallback, this});
}

bool Layer_Frame::getIsRegistryNetCallBack(int main, int sub) {
    NetSocketConnection* connection = pq::ui::connection();
    return connection && connection->getIsRegisterProtocolProcesser(
                             &Layer_Frame::_OnRegistryCallback, this, main, sub);
}

void Layer_Frame::UnRegistryNetCallback(int main, int sub) {
    dropTyped(main, sub);
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->unregisterProtocolProcesser(&Layer_Frame::_OnRegistryCallback, this, main, sub);
}

void Layer_Frame::ClearRegistry() {
    typed_.clear();
    // Lent handlers go too: taking a pair back after the frame has left the stage registers it
    // without its former handler.
    lent_.clear();
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    for (const _MainSubTypeId& r : records_)
        connection->unregisterProtocolProcesser(r.handler, r.user, r.main, r.sub);
    records_.clear();
}

void Layer_Frame::Send(AbstractData* message, bool waitFlag, bool showLoading) {
    Send(std::unique_ptr<AbstractData>(message), waitFlag, showLoading);
}

void Layer_Frame::Send(std::unique_ptr<AbstractData> message, bool waitFlag, bool showLoading) {
    NetSocketConnection* connection = pq::ui::connection();
    if (!message || !connection) return;
    // Done before the message is moved away, as its pair is read here, and before it is sent, so
    // that the reply finds the frame registered.
    RegistryNetCallback(message->main, message->sub);
    // A normal reply does not end this notice here; that is up to the screen's handler. The frame
    // ends it for an unhandled error and on exit.
    if (showLoading)
        notices().SendNotifyToShow(kLoadingText, WNotifyManager::kLoading, nullptr, nullptr);
    connection->send(std::move(message), waitFlag);
}

void Layer_Frame::_OnRegistryCallback(ProtocolReader* reader, void* user) {
    auto* frame = static_cast<Layer_Frame*>(user);
    // The handler may remove the frame or drop the last reference to it.
    eng::Ptr<Layer_Frame> hold(frame);
    // The error status is looked at before the pair, so an error reply to any request becomes an
    // ErrorProtocol. The cast further down relies on this.
    std::unique_ptr<AbstractData> message = reader->status == kErrorStatus
                                                ? std::make_unique<ErrorProtocol>()
                                                : CreateProtocol(reader->main, reader->sub);
    if (!message) message = frame->buildUnlisted(reader->main, reader->sub);
    // A pair that neither the factory nor a maker of this frame can build is dropped without a
    // notice.
    if (!message) return;
    message->protocolReaderToAbstractData(reader);
    const bool handled = frame->OnReceiveCallback(message.get());
    if (!handled && message->status == kErrorStatus) {
        notices().EndShowLoading();
        const std::string& text = static_cast<ErrorProtocol*>(message.get())->errorText;
        notices().SendNotifyToShow(text.empty() ? std::string(kEmptyErrorText) : text,
                                   WNotifyManager::kFadingText, nullptr, nullptr);
    }
    // A handler that cleared the flag kept the message.
    if (!message->autoDelete) (void)message.release();
}

void Layer_Frame::tick(float dt) {
    if (g_LockTick) return;
    // A reply to a request sent just before a scene change belongs to the scene that comes: it
    // waits in the connection until that scene has entered and subscribed.
    const eng::Director& director = eng::Director::instance();
    if (director.nextScene() && director.nextScene() != director.runningScene()) return;
    eng::Ptr<Layer_Frame> hold(this);
    // The flag is shared by all frames, so nothing may return between setting and clearing it:
    // left set, it would stop the pump of every frame. The hold above keeps this frame alive for
    // elapsed_, written after handlers have run.
    g_LockTick = true;
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    elapsed_ += dt;
    g_LockTick = false;
}

void Layer_Frame::_tick(float dt) {
    tick(dt);
}

void Layer_Frame::onEnter() {
    InitProtocol();
    WuiLayer::onEnter();
    // Removing the timer first keeps a repeated entry from scheduling the pump twice.
    unschedule(&Layer_Frame::_tick);
    schedule(&Layer_Frame::_tick, 0);
    // Later entries stop here, so the enter animation plays only the first time, while the exit
    // animation runs at each exit.
    if (entered_) return;
    InitData();
    InitGlobalButton();
    // Set after the building, so hasEntered is still false inside InitData and InitGlobalButton.
    entered_ = true;
    if (actionController_) {
        pq::WeakLifeline weak = lifeline();
        actionController_->RunEnterActions([this, weak] {
            if (pq::alive(weak)) _onActionEnter();
        });
    }
}

void Layer_Frame::onExit() {
    unschedule(&Layer_Frame::_tick);
    ClearRegistry();
    notices().EndShowLoading();
    if (actionController_) {
        pq::WeakLifeline weak = lifeline();
        actionController_->RunExitActions([this, weak] {
            if (pq::alive(weak)) _onActionExit();
        });
    }
    WuiLayer::onExit();
}

void Layer_Frame::addGlobalItem(eng::MenuItem* item, int tag, float x, float y) {
    if (!item) return;
    if (!globalMenu_) {
        globalMenu_ = eng::Menu::create();
        // With the menu at the origin, the items' x and y are coordinates of the frame.
        globalMenu_->setPosition(eng::Vec2(0, 0));
        addChild(globalMenu_, kGlobalMenuZOrder);
    }
    globalMenu_->addChild(item, kGlobalItemZOrder, tag);
    pq::WeakLifeline weak = lifeline();
    item->setCallback([this, weak](eng::MenuItem* sender) {
        if (pq::alive(weak)) _onClickGlobalMenu(sender);
    });
    item->setPosition(eng::Vec2(x, y));
}

eng::MenuItem* Layer_Frame::getGlobalMenuItemByTag(int tag) {
    // A frame whose InitGlobalButton adds no item still has no menu afterwards, so it runs again
    // at the next call.
    if (!globalMenu_) InitGlobalButton();
    if (!globalMenu_) return nullptr;
    return dynamic_cast<eng::MenuItem*>(globalMenu_->childByTag(tag));
}

void Layer_Frame::_onClickGlobalMenu(eng::MenuItem* sender) {
    // The press may remove the frame, which has to last until onClickGlobalMenu returns.
    eng::Ptr<Layer_Frame> hold(this);
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kGlobalButtonHintType);
    onClickGlobalMenu(sender);
}

void Layer_Frame::setIsEnableAnimeAction(bool enable) {
    (void)enable;
    actionController_.reset();
}

void Layer_Frame::setActionController(std::unique_ptr<WuiWindowActionContrlor> controller) {
    actionController_ = std::move(controller);
}

// The position is the lower left corner, as the anchor is (0, 0). A frame 300 wide in a rectangle
// that starts at 100 and is 400 wide goes to 150; one 500 wide goes to 50 and sticks out equally
// on both sides.
void Layer_Frame::setToCenter(eng::Rect rect) {
    const eng::Size size = contentSize();
    setPosition(eng::Vec2(rect.origin.x + (rect.size.width - size.width) / 2,
                          rect.origin.y + (rect.size.height - size.height) / 2));
}

void Layer_Frame::protocolGetPlayerInfo() {
    if (auto request = CreateProtocol(kPlayerInfoMain, kPlayerInfoSub))
        Send(std::move(request), true, false);
}

bool Layer_Frame::isSetBackAni() {
    if (!pq::ui::guideRunning()) return false;
    const int step = pq::ui::guideStep();
    return std::find(std::begin(kBackAnimationSteps), std::end(kBackAnimationSteps), step) !=
           std::end(kBackAnimationSteps);
}

void Layer_Frame::doEnterRoomOk(AbstractData* reply) {
    auto* enter = dynamic_cast<RoomEnterRoomOk*>(reply);
    if (!enter) {
        pq::logWarn("ui", "enter-room handling given another message: ignored");
        return;
    }
    // Clearing the flag makes _OnRegistryCallback release the message instead of deleting it,
    // which leaves the account as its owner. A message of another type returned above with the
    // flag untouched.
    enter->autoDelete = false;
    // Storing the same reply a second time would delete the object that the account goes on
    // pointing to.
    if (WKVT_GLOBAL.account.enterRoomReply.get() != enter)
        WKVT_GLOBAL.account.enterRoomReply.reset(enter);
    WKVT_GLOBAL.roomValue = enter->serverMode;
    // The room opens last, when the reply and the server mode are already in the game state for it
    // to read.
    pq::navigation().room.open(pq::SceneTag::Room);
}
