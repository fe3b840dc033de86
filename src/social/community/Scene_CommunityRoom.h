#pragma once
/// The home screen of the player's own community: its name, id, level, members, prestige,
/// money and notice, and the buttons the player's position allows: the member list, the skills,
/// recruiting, the president functions, the war situation, and leaving or (for the president)
/// disbanding. Every button but the return waits for the first enter reply.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "social/community/CommunityHelper.h"
#include "ui/Layer_Frame.h"

struct CommunityEnterCommunityOk;

class Scene_CommunityRoom : public Layer_Frame {
public:
    static constexpr int kMembersLabelTag = 101, kPrestigeLabelTag = 103, kMoneyLabelTag = 104,
                         kApplicantsTag = 121;
    static constexpr int kExitNotice = 20, kDismissNotice = 21, kExitedNotice = 22,
                         kDismissedNotice = 23;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CommunityRoom> node();
    /// The community room that is the running scene's screen, if one is.
    static Scene_CommunityRoom* running();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void LoadData(const CommunityEnterCommunityOk& reply);

    void onMemberListClick();
    void skillBtnItemCallBack();
    void onRecruitClick();
    void onPresidentClick();
    void onSituationClick();
    void onExitClick();
    void onDismissClick();
    void onReturnClick();
    /// The answers of the leave and disband boxes: OK sends the request.
    void onExitCallBack(int code);
    void onDismissCallBack(int code);

    const _CommunityRoomInfo& roomInfo() const { return info_; }
    eng::MenuItemSprite* button(int index) const;
    enum Button {
        MemberListButton,
        SkillsButton,
        RecruitButton,
        PresidentButton,
        WarButton,
        ExitButton,
        kButtons
    };
    std::string describe() const override { return "Scene_CommunityRoom"; }

protected:
    Scene_CommunityRoom();

private:
    void build();
    /// A box's answer code for OK.
    static constexpr int kBoxOk = 2;
    void confirm(int notice, void (Scene_CommunityRoom::*answered)(int code));
    _CommunityRoomInfo info_;
    eng::Ptr<eng::MenuItemSprite> buttons_[kButtons];
    bool dismiss_ = false;
};
