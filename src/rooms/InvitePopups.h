#pragma once
/// The invitation popups that any running screen shows over itself: another player invites
/// this one into a room, a boss-map room or a challenge squad, or (the simulated one) a name
/// from a fixed list offers a quick game. Each shows who invites to what and a red ten-second
/// countdown; accepting sends the join request, refusing, closing or the countdown only close
/// the popup (the server is not told).
#include "core/GameStateHooks.h"
#include "net/AbstractData.h"
#include "ui/UI_PushSceneFrame.h"

#include <memory>
#include <string>

namespace eng {
class Label;
} // namespace eng

namespace pq::rooms {

/// The client-text key of a room invitation's battle mode; empty for a mode without one.
std::string inviteModeKey(int battleMode);
/// The sentence of a room or boss-map invitation in a language, from the texts of the keys
/// "E_ROOM_BEINVITE" (`invited`) and "E_ROOM_BATTLE" (`battle`) and the mode text.
std::string inviteSentence(const std::string& language, const std::string& inviter,
                           const std::string& invited, const std::string& mode,
                           const std::string& battle);
/// The inviter names of the simulated invitation.
const std::vector<std::string>& robotInviterNames();

} // namespace pq::rooms

/// What the four popups share: the frame, the buttons, the countdown and accepting.
class InvitationPopup : public UI_PushSceneFrame {
public:
    static constexpr int kCountdownSeconds = 10;
    /// The refuse button shares the close button's tag: both only close.
    static constexpr int RefuseButton = CloseButton;

    void InitData() override;
    void InitProtocol() override {}
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onExit() override;

    int countdown() const { return countdown_; }
    eng::Label* countdownLabel() const { return countdownLabel_.get(); }
    eng::Label* sentence() const { return sentence_.get(); }

protected:
    InvitationPopup() = default;
    /// Sends the join request of this invitation.
    virtual void accept() = 0;
    /// Shows the sentence in the layout of the mode sentence (left-aligned, or centred for
    /// "ja").
    void showSentence(const std::string& text, bool centredForJapanese);

private:
    void onTimer(float);
    void placeSentence();

    int countdown_ = kCountdownSeconds;
    eng::Ptr<eng::Label> countdownLabel_;
    eng::Ptr<eng::Label> sentence_;
    bool centred_ = false;
};

/// A room invitation (60/22); accepting enters the room (60/5), which the running screen opens
/// on the room reply.
class LayerBeInvite : public InvitationPopup, public pq::InvitePopup {
public:
    static eng::Ptr<LayerBeInvite> node();
    void setData(AbstractData* message) override;
    std::string describe() const override { return "LayerBeInvite"; }

private:
    LayerBeInvite() = default;
    void accept() override;
    std::unique_ptr<AbstractData> invitation_;
};

/// A boss-map room invitation (18/23); accepting enters that room (18/5).
class BossmapLayerBeInvite : public InvitationPopup, public pq::InvitePopup {
public:
    static eng::Ptr<BossmapLayerBeInvite> node();
    void setData(AbstractData* message) override;
    std::string describe() const override { return "BossmapLayerBeInvite"; }

private:
    BossmapLayerBeInvite() = default;
    void accept() override;
    std::unique_ptr<AbstractData> invitation_;
};

/// A challenge squad invitation (98/9); accepting asks to join the team (98/19) and opens the
/// challenge screen.
class BeInviteBattleLayer : public InvitationPopup, public pq::InvitePopup {
public:
    static eng::Ptr<BeInviteBattleLayer> node();
    void setData(AbstractData* message) override;
    std::string describe() const override { return "BeInviteBattleLayer"; }

private:
    BeInviteBattleLayer() = default;
    void accept() override;
    std::unique_ptr<AbstractData> invitation_;
};

/// The simulated invitation: a name from a fixed list offers a room; accepting sends the quick
/// game (60/13). No screen shows it on its own.
class RobotInviteLayer : public InvitationPopup {
public:
    static eng::Ptr<RobotInviteLayer> node();
    void InitData() override;
    bool OnReceiveCallback(AbstractData* message) override;
    const std::string& inviter() const { return inviter_; }
    std::string describe() const override { return "RobotInviteLayer"; }

private:
    RobotInviteLayer() = default;
    void accept() override;
    std::string inviter_;
};
