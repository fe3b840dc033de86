#pragma once
/// The management screen of the community for its president and vice president: the
/// declaration, the notice, a mail to every member, the upgrade, and (the president alone)
/// handing the community to a successor chosen from the member list.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "social/community/CommunityHelper.h"
#include "ui/Layer_Frame.h"

class Scene_PresidentFunction : public Layer_Frame {
public:
    static constexpr int kMenuTag = 100, kEntryBoxTag = 101;
    static constexpr int kModifiedNotice = 19, kUpgradedNotice = 55;
    /// A box's answer code for OK.
    static constexpr int kBoxOk = 2;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_PresidentFunction> node();
    static Scene_PresidentFunction* layerOf(eng::Scene* scene);

    void setRoomInfo(const _CommunityRoomInfo& info) { info_ = info; }
    const _CommunityRoomInfo& roomInfo() const { return info_; }

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    void onModifyDeclarationClick();
    void onModifyNoticeClick();
    void onSendGroupMailClick();
    void onUpGradeClick();
    /// The upgrade box's answer: OK asks for the upgrade.
    void upGradeCallBack(int code);
    void onPresidentResignClick();
    void onReturnClick();
    void showNotice();
    /// The upgrade box's text for the level the community has now.
    static std::string upgradeText(int32_t level);

    eng::MenuItemSprite* button(int index) const;
    enum Button { Declaration, Notice, GroupMail, Upgrade, Resign, kButtons };
    std::string describe() const override { return "Scene_PresidentFunction"; }

protected:
    Scene_PresidentFunction() = default;

private:
    void build();
    void openEntryBox(int style, const std::string& text);
    bool built_ = false;
    _CommunityRoomInfo info_;
    eng::Ptr<eng::MenuItemSprite> buttons_[kButtons];
};
