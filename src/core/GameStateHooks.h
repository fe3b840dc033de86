#pragma once
/// What the game state and the application need of the layers above the core services, as
/// small interfaces that those layers implement and hooks that `app/` fills at start: the
/// battle state record, the feature-tutorial hints, the chat panel, the invitation popups,
/// the battle layer's resume, and a few start-up steps of the sprite kit and the start flow.
/// A hook that is missing when it is needed is logged by its name and skipped, so the client
/// runs on without the piece instead of faking it. UI thread only.
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class AbstractData;
namespace eng {
class Node;
}

namespace pq {

/// The battle state record (the battle simulation's `WBattleGlobal`). The game state owns one
/// per start flow.
class BattleStateRecord {
public:
    virtual ~BattleStateRecord() = default;
    /// Seconds left of the current turn, counted down by the battle's heads-up display.
    virtual float remainingTurnTime() const = 0;
    virtual void setRemainingTurnTime(float seconds) = 0;
    /// Lets go of the fighters and other nodes the record still holds (after a battle whose
    /// screens were not left, as when the application ends on the result screen).
    virtual void releaseNodes() {}
};

/// The feature-tutorial hints (the tutorials' `OptionalTeach`): one hint node per type, 0 to 5.
class TutorialHints {
public:
    virtual ~TutorialHints() = default;
    /// Removes the hint of that type from its parent and forgets it.
    virtual void removeCurrentDialog(int type) = 0;
    /// Forgets the hint of that type and leaves its node where it is.
    virtual void forgetDialog(int type) = 0;
    /// The hint node of that type while it exists, else null.
    virtual eng::Node* dialogNode(int type) const {
        (void)type;
        return nullptr;
    }
};

/// The one chat panel of the account (the social screens' `Layer_Chat`), implemented by a node.
/// Screens open it with `Account::openChat` and then may steer it with these calls.
class ChatPanel {
public:
    /// The panel's tag on the running scene, which other screens test.
    static constexpr int kSceneTag = 135;
    virtual ~ChatPanel() = default;
    /// Moves queued chat messages onto the screen; every notice layer calls it once a frame.
    virtual void onTimer(float dt) = 0;
    /// Switches the panel's touch handling back on, with swallowing.
    virtual void enableTouch() = 0;
    // Steering calls; a stand-in panel (tests) may leave them out.
    /// Private talk with that player (friends, member lists); nothing before the panel is built.
    virtual void setPrivateTalk(const std::string& name) { (void)name; }
    /// Empties the message lists and both inputs (another server or account).
    virtual void clearAllMsg() {}
    /// Shows tab 0 (all), 1 (private) or 2 (community); other values do nothing.
    virtual void setShowChannel(int tab) { (void)tab; }
    /// Chooses the sending channel as the channel pop-up would (task jumps to the chat); false
    /// when the pop-up has no item of that channel, and nothing was chosen.
    virtual bool selectSendChannel(int channel) {
        (void)channel;
        return false;
    }
};

/// An invitation popup of the room screens (`LayerBeInvite` and its boss-map and challenge
/// kin), implemented by a node that the game state adds to the running scene.
class InvitePopup {
public:
    virtual ~InvitePopup() = default;
    /// Takes the invitation; the popup keeps the message when it clears its auto-delete flag.
    virtual void setData(AbstractData* message) = 0;
};

/// The battle layer (the battle scenes' `GameFrontLayerInterFace`), found by its node tag in
/// the running scene when the application returns to the foreground.
class ResumableBattleLayer {
public:
    static constexpr int kNodeTag = 16716562;
    virtual ~ResumableBattleLayer() = default;
    /// Refreshes what the GL context may have lost (the terrain's pixel textures).
    virtual void resume() = 0;
};

struct GameStateHooks {
    using NodeFactory = std::function<eng::Ptr<eng::Node>()>;
    using MessageHandler = std::function<void(AbstractData* message)>;

    /// A new battle state record (`WBattleGlobal::WBattleGlobal`).
    std::function<std::unique_ptr<BattleStateRecord>()> makeBattleRecord;
    /// A new feature-tutorial object (`OptionalTeach::OptionalTeach`).
    std::function<std::unique_ptr<TutorialHints>()> makeTutorialHints;
    /// A new chat panel node that implements `ChatPanel` (`Layer_Chat::node`).
    NodeFactory makeChatPanel;
    /// New invitation popup nodes that implement `InvitePopup`: room (60/22, `LayerBeInvite`),
    /// boss-map room (18/23, `BossmapLayerBeInvite`), team challenge (98/9,
    /// `BeInviteBattleLayer`).
    NodeFactory makeRoomInvite, makeBossmapInvite, makeChallengeInvite;
    /// The enter-room reply (60/6): keeps it and opens the room (`Layer_Frame::doEnterRoomOk`).
    MessageHandler enterRoom;
    /// Any marriage message (main 84) (`MarryMainLayer::OnReceiveMarryCallback`).
    MessageHandler marriage;
    /// Loads the battle animation sets (`WAnimationManager::BuildIWcoManagerList`).
    std::function<void()> loadBattleAnimations;
    /// Loads the widget map of that name (`Widget::init`).
    std::function<void(const std::string& file)> loadWidgetMap;
    /// Switches the property-list mode on with that file, or off (`setOpenLeastFileMode`).
    std::function<void(bool on, const std::string& file)> setPropertyListMode;
    /// Lets the download scene recompute its resource path (`Scene_Download::resetResourcePath`).
    std::function<void()> resetDownloadPath;
    /// The sprite kit's engine tuning (`zrQoxUtil::androidOptimize`).
    std::function<void()> tuneEngine;
};

/// The hooks in force; `app/` fills them before the application launches.
GameStateHooks& gameStateHooks();

/// Logs that the hook of that name is not filled.
void logMissingHook(std::string_view name);

/// Calls the hook when it is filled; otherwise logs its name and does nothing.
template <typename Hook, typename... Args>
void callHook(const Hook& hook, std::string_view name, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
    else
        logMissingHook(name);
}

} // namespace pq
