#pragma once
/// The member list of the player's community, page by page, with a pop-up menu per member: add
/// as friend, mail, private chat, view, and, as far as the player's position allows, promote,
/// demote or fire. Opened to choose a new president, a pressed member is offered the
/// presidency instead.
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "protocol/community/CommunityRules.h"
#include "ui/Layer_Frame.h"
#include "ui/WuiLayer.h"

#include <string>
#include <vector>

class WuiPopMenu;
class WuiScrollMenu;
struct CommunitySendCommunityMemberList;

/// One member's row: what the list reply holds for it.
struct _CommunityMemberInfo {
    int32_t number = 0;
    std::string name;
    int32_t playerId = 0;
    int32_t position = pq::community::Member;
    int32_t contribution = 0;
    std::string state;
    int32_t level = 1;
    int32_t given = 0;
    int32_t rebirthGrade = 0;
};

class Scene_CommunityMemberList : public Layer_Frame {
public:
    /// The three authority items of the member menu.
    using PositionRight = pq::community::Right;
    static constexpr int kPopMenuTag = 101, kChangePresidentTag = 104, kSelfInfoTag = 109,
                         kMailTag = 137, kChatTag = 135;
    static constexpr int kPositionLabelTag = 107;
    static constexpr int kAddedNotice = 37, kUpNotice = 30, kDownNotice = 31, kFireNotice = 32,
                         kFiredNotice = 33, kNewPresidentNotice = 24;
    enum class PopAction { AddFriend, SendMail, PrivateChat, ViewInfo, Promote, Demote, Fire };

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CommunityMemberList> node();
    static Scene_CommunityMemberList* layerOf(eng::Scene* scene);

    void setOwnPosition(int32_t position) { ownPosition_ = position; }
    void setChoosePresident(bool on) { choosePresident_ = on; }
    bool choosePresident() const { return choosePresident_; }

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    bool touchBegan(eng::Touch* touch) override;

    void LoadData(const CommunitySendCommunityMemberList& reply);
    /// Shows a position on the row of the member whose change was asked for.
    void updatePositionText(int32_t position);
    void onItemClick(int row);
    void onPopAction(PopAction action);
    void showPage(int32_t page);
    /// Whether the player may use the right on the selected member.
    bool checkHasAuthority(pq::community::Right right) const;

    int32_t currentPage() const { return page_; }
    int selectedRow() const { return selectedRow_; }
    WuiScrollMenu* list() const { return list_.get(); }
    WuiPopMenu* popMenu() const;
    eng::MenuItemSprite* rightItem(pq::community::Right right) const;
    std::string describe() const override { return "Scene_CommunityMemberList"; }

protected:
    Scene_CommunityMemberList();

private:
    void build();
    void initScrollMenu(const CommunitySendCommunityMemberList& reply);
    void initMenuItem(eng::MenuItemSprite* row, const _CommunityMemberInfo& info);
    void showPopMenu(eng::MenuItem* row);
    void resetPopMenu();
    void changePopMenuItemText(pq::community::Right right, eng::MenuItemSprite* item,
                               const char* enabled, const char* disabled);
    int32_t selectedId() const;
    std::string selectedName() const;

    bool choosePresident_ = false;
    std::vector<std::string> names_;
    std::vector<int32_t> ids_;
    std::vector<int32_t> positions_;
    int selectedRow_ = -1;
    /// The member a position change was asked for; the reply changes that member's row.
    int32_t changedId_ = 0;
    bool changePromote_ = false;
    /// The member a removal was asked for, named by its notice.
    std::string firedName_;
    int32_t ownPosition_ = pq::community::Member;
    int32_t page_ = 1;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<WuiPopMenu> popMenu_;
    eng::Ptr<eng::MenuItemSprite> rights_[3];
};

/// Asks whether to hand the presidency to the chosen member.
class ChangePresidentLayer : public Layer_Frame {
public:
    static eng::Ptr<ChangePresidentLayer> node();
    void setTargetId(int32_t id) { targetId_ = id; }
    void onEnter() override;
    void onYesClick();
    void onNoClick();
    std::string describe() const override { return "ChangePresidentLayer"; }

protected:
    ChangePresidentLayer() = default;

private:
    void initial();
    bool built_ = false;
    int32_t targetId_ = 0;
};
