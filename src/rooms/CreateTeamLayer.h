#pragma once
/// The popups of the team challenge that ask for a text: naming a new team (which sends the
/// creation; the server's team record then takes the screen to the team room) and inviting a
/// player by the id typed in.
#include "ui/Layer_Frame.h"

#include <functional>

class Input;

class CreateTeamLayer : public Layer_Frame {
public:
    /// (0, 0) after OK, the creation sent; (1, 1) after close or Cancel.
    using ResultCallback = std::function<void(int result, int second)>;

    static eng::Ptr<CreateTeamLayer> createTipsBox(ResultCallback callback);
    void InitData() override;
    void onEnter() override;
    void onExit() override;
    virtual void onOkClick();
    virtual void onCloseClick();
    Input* input() const { return input_.get(); }
    std::string describe() const override { return "CreateTeamLayer"; }

private:
    CreateTeamLayer() = default;
    ResultCallback callback_;
    eng::Ptr<eng::Node> panel_;
    eng::Ptr<Input> input_;
};

/// The invite-by-id popup: a child of the challenge screen, which sends the invitation.
class InviteLayer : public Layer_Frame {
public:
    /// Told a valid id; the popup then removes itself.
    using InviteCallback = std::function<void(int32_t playerId)>;

    static eng::Ptr<InviteLayer> setInviteLatyer(InviteCallback invite);
    void InitData() override;
    void onEnter() override;
    void onExit() override;
    void onOkClick();
    void onCloseClick();
    Input* input() const { return input_.get(); }
    std::string describe() const override { return "InviteLayer"; }

private:
    InviteLayer() = default;
    InviteCallback invite_;
    eng::Ptr<eng::Node> panel_;
    eng::Ptr<Input> input_;
};
