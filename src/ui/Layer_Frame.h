#pragma once
/// The base of every screen and of most popups. It gives a screen four things:
/// - a message pump: while on stage it runs the game connection's receive step once a frame;
/// - subscriptions to replies by type (`on<Reply>(handler)`), with decoding into message
///   objects and a default display of server errors (the error text fades in when the screen
///   does not handle it);
/// - `Send`, which subscribes to the request's own pair, may show the loading indicator and
///   hands the request to the connection;
/// - a small menu of global buttons whose presses all come back through one handler.
///
/// Subscriptions live while the screen is on stage; those made outside (in a constructor) last
/// to the next exit, and a frame destroyed with some left removes them first. A handler may
/// remove its own frame, change the scene or drop the last reference to the frame: the frame
/// is held until the dispatch of that message is over.
///
/// A screen derives from it, builds its content in `InitData`, subscribes in `InitProtocol`
/// and makes its buttons in `InitGlobalButton`. Every received message reaches
/// `OnReceiveCallback`, decoded once; the frame's own `OnReceiveCallback` hands a reply to the
/// typed handler of its pair and leaves error replies to the frame's display. A screen that
/// treats every reply alike first (ending the loading notice, handling errors itself) overrides
/// it and passes the rest on to the frame's.
#include "base/Lifeline.h"
#include "net/ProtocolDispatchProcesser.h"
#include "protocol/MessageList.h"
#include "ui/WuiLayer.h"
#include "ui/WuiWindowActionContrlor.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class AbstractData;
class ProtocolReader;
namespace eng {
class Menu;
class MenuItem;
} // namespace eng

class Layer_Frame : public WuiLayer {
public:
    static constexpr int kGlobalMenuZOrder = 1;
    static constexpr int kGlobalItemZOrder = 2;
    /// Shown when a server error reply carries no text.
    static constexpr const char* kEmptyErrorText = "NULL";

    static eng::Ptr<Layer_Frame> node();
    ~Layer_Frame() override;

    /// A new message of the pair's class, or null for a pair no class carries.
    static std::unique_ptr<AbstractData> CreateProtocol(int main, int sub);

    // What a screen overrides.
    virtual void InitData() {}
    virtual void InitProtocol() {}
    /// True when handled; false for an error reply makes the frame show the server's text.
    virtual bool OnReceiveCallback(AbstractData* message);
    virtual void InitGlobalButton() {}
    virtual void onClickGlobalMenu(eng::MenuItem* item) { (void)item; }
    virtual void onActionEnter() {}
    virtual void onActionExit() {}

    // What a screen calls.
    /// Subscribes to a reply by its type: the pair the factory builds the class under, or, for
    /// a family's named second entry, that entry's pair. The handler takes the class by
    /// reference and returns nothing (handled) or whether it handled the reply. One handler a
    /// pair: subscribing again replaces it, so a message reaches the screen once.
    template <typename Reply, typename Handler>
    void on(Handler handler);
    /// Subscribes to the invitations, enter-room replies and marriage messages that a screen
    /// leaves to the game state (`kvt_global::OnReceiveInviteCallback`); a later `on` for one
    /// of them takes it over.
    void onInvitations();
    /// Subscribes to a request's own pair, as `Send` does, so that its error replies reach the
    /// screen whoever sends it.
    template <typename Request>
    void onErrorsOf() {
        RegistryNetCallback(pq::ReplyPair<Request>::main, pq::ReplyPair<Request>::sub);
    }
    /// Ends the subscription to a reply type.
    template <typename Reply>
    void off();
    /// Whether the frame holds a subscription to the reply type.
    template <typename Reply>
    bool isSubscribed();
    /// Lends the subscription to a reply type to a frame above this one (a picker over a list
    /// screen): the reply stops reaching this frame, which keeps its handler for `takeBack`.
    /// False when the frame held no subscription to it.
    template <typename Reply>
    bool lend() {
        return lendPair(pq::ReplyPair<Reply>::main, pq::ReplyPair<Reply>::sub);
    }
    /// Subscribes again to a reply type, with the handler it had when it was lent.
    template <typename Reply>
    void takeBack() {
        takeBackPair(pq::ReplyPair<Reply>::main, pq::ReplyPair<Reply>::sub);
    }
    virtual void RegistryNetCallback(int main, int sub);
    virtual bool getIsRegistryNetCallBack(int main, int sub);
    virtual void UnRegistryNetCallback(int main, int sub);
    virtual void ClearRegistry();
    /// The connection owns the message from here on (without a connection it is dropped).
    virtual void Send(AbstractData* message, bool waitFlag, bool showLoading);
    void Send(std::unique_ptr<AbstractData> message, bool waitFlag, bool showLoading);
    virtual void addGlobalItem(eng::MenuItem* item, int tag, float x, float y);
    void addGlobalItem(eng::MenuItem* item, int tag, eng::Vec2 point) {
        addGlobalItem(item, tag, point.x, point.y);
    }
    /// Makes the global buttons first when there are none yet; null when the tag is not
    /// there, or when the frame has no global buttons at all.
    virtual eng::MenuItem* getGlobalMenuItemByTag(int tag);
    /// Removes the enter and exit animation, whatever the argument.
    virtual void setIsEnableAnimeAction(bool enable);
    virtual void setToCenter(eng::Rect rect);
    /// Asks for the player's information (21/32).
    void protocolGetPlayerInfo();

    /// Whether the new-player guide is at a step that animates the way back.
    static bool isSetBackAni();
    /// The common handling of the enter-room reply (60/6): the account keeps it (the caller
    /// gives it up), the room's server mode goes to the game state, and the room opens.
    static void doEnterRoomOk(AbstractData* reply);

    void onEnter() override;
    void onExit() override;

    /// For callbacks that may outlive the screen (notices, timers of other objects).
    pq::WeakLifeline lifeline() const { return lifeline_.weak(); }
    const std::vector<_MainSubTypeId>& registrations() const { return records_; }
    bool hasEntered() const { return entered_; }
    /// Seconds of the frames that ran the pump.
    float elapsedTime() const { return elapsed_; }
    eng::Menu* globalMenu() const { return globalMenu_.get(); }
    std::string describe() const override { return "Layer_Frame"; }

protected:
    Layer_Frame();
    /// The per-frame pump; subclasses that override it call it.
    virtual void tick(float dt);
    /// Installs the enter and exit animation (nothing installs one by default).
    void setActionController(std::unique_ptr<WuiWindowActionContrlor> controller);
    WuiWindowActionContrlor* actionController() const { return actionController_.get(); }

private:
    using TypedHandler = std::function<bool(AbstractData&)>;
    /// The handler of one pair; shared so that a handler may replace itself while it runs.
    struct Typed {
        int main = 0;
        int sub = 0;
        std::shared_ptr<TypedHandler> handler;
    };
    void subscribe(int main, int sub, std::shared_ptr<TypedHandler> handler);
    /// Builds the object of a subscribed reply that the factory does not build, or null.
    std::unique_ptr<AbstractData> buildUnlisted(int main, int sub) const;
    void dropTyped(int main, int sub);
    bool lendPair(int main, int sub);
    void takeBackPair(int main, int sub);

    void _tick(float dt);
    void _onClickGlobalMenu(eng::MenuItem* sender);
    static void _OnRegistryCallback(ProtocolReader* reader, void* frame);
    void _onActionEnter() { onActionEnter(); }
    void _onActionExit() { onActionExit(); }

    std::vector<_MainSubTypeId> records_;
    std::vector<Typed> typed_;
    /// Makers of the subscribed replies that the factory leaves out, by pair.
    struct UnlistedMaker {
        int main = 0;
        int sub = 0;
        std::unique_ptr<AbstractData> (*make)() = nullptr;
    };
    std::vector<UnlistedMaker> unlisted_;
    /// Handlers of the pairs lent to another frame, until they are taken back.
    std::vector<Typed> lent_;
    std::unique_ptr<WuiWindowActionContrlor> actionController_;
    eng::Ptr<eng::Menu> globalMenu_;
    bool entered_ = false;
    float elapsed_ = 0;
    pq::Lifeline lifeline_;
};

template <typename Reply, typename Handler>
void Layer_Frame::on(Handler handler) {
    using Pair = pq::ReplyPair<Reply>;
    using Type = typename Pair::type;
    auto typed = std::make_shared<TypedHandler>(
        [handler = std::move(handler)](AbstractData& message) mutable -> bool {
            auto* reply = dynamic_cast<Type*>(&message);
            if (!reply) return false;
            if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Type&>>) {
                handler(*reply);
                return true;
            } else {
                return handler(*reply);
            }
        });
    if constexpr (pq::kUnlisted<Reply>) {
        std::erase_if(unlisted_, [](const UnlistedMaker& u) {
            return u.main == Pair::main && u.sub == Pair::sub;
        });
        unlisted_.push_back({Pair::main, Pair::sub, []() -> std::unique_ptr<AbstractData> {
                                 return std::make_unique<Type>();
                             }});
    }
    subscribe(Pair::main, Pair::sub, std::move(typed));
}

template <typename Reply>
void Layer_Frame::off() {
    UnRegistryNetCallback(pq::ReplyPair<Reply>::main, pq::ReplyPair<Reply>::sub);
}

template <typename Reply>
bool Layer_Frame::isSubscribed() {
    return getIsRegistryNetCallBack(pq::ReplyPair<Reply>::main, pq::ReplyPair<Reply>::sub);
}

/// Keeps a frame that causes another tick from running the pump inside the pump.
extern bool g_LockTick;
