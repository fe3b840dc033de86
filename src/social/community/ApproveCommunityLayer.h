#pragma once
/// The recruiting popup of the community room: the players who applied, a box to tick each or
/// all of them, and one request that accepts or refuses the ticked ones. Ticking one more than
/// the free member places is undone with a notice; ticking all does not look at the places,
/// so accepting then is refused while refusing goes ahead.
#include "engine/MenuItem.h"
#include "social/community/CommunityHelper.h"
#include "ui/Layer_Frame.h"

#include <vector>

class WuiScrollMenu;
struct CommunitySendApprovingMemberList;

/// One applicant's row.
struct _ApproveMemberInfo {
    int32_t id = 0;
    std::string name;
    int32_t level = 1;
    int32_t sex = 0;
    int32_t rebirthGrade = 0;
};

class ApproveCommunityLayer : public Layer_Frame {
public:
    enum CheckBoxStyle { RowBox = 1, AllBox = 2 };
    static constexpr int kFullNotice = 29;

    static eng::Ptr<ApproveCommunityLayer> node();
    void onEnter() override;
    bool OnReceiveCallback(AbstractData* message) override;
    /// Fills the list from an applicant list (the room hands it over).
    void initScrollMenu(const CommunitySendApprovingMemberList& reply);
    /// The room record of the running community room (empty without one).
    static _CommunityRoomInfo getCommunityRoomInfo();

    void onCheckedChanged(eng::MenuItemToggle* box);
    void onAllSecletChanged();
    void onAgreeClick();
    void onRejectClick();
    void onRefreshClick();
    void onClose();

    const std::vector<int32_t>& selectedIds() const { return selected_; }
    const std::vector<eng::Ptr<eng::MenuItemToggle>>& rowBoxes() const { return rowBoxes_; }
    eng::MenuItemToggle* allBox() const { return allBox_.get(); }
    WuiScrollMenu* list() const { return list_.get(); }
    std::string describe() const override { return "ApproveCommunityLayer"; }

protected:
    ApproveCommunityLayer() = default;

private:
    void initial();
    /// The select-all box and its caption.
    void initButtonControl();
    void initMenuItem(eng::MenuItemSprite* row, const _ApproveMemberInfo& info,
                      const eng::Rect& visible);
    void sendProtocol();
    void sendApprveProtocol(bool accept);
    eng::Ptr<eng::MenuItemToggle> initCheckBox(bool ticked, eng::MenuItem::Callback callback,
                                               CheckBoxStyle style);
    static void setIsSelected(eng::MenuItemToggle* box, bool ticked);
    int32_t freePlaces() const;

    bool built_ = false;
    std::vector<int32_t> selected_;
    std::vector<int32_t> rowIds_;
    std::vector<eng::Ptr<eng::MenuItemToggle>> rowBoxes_;
    eng::Ptr<eng::MenuItemToggle> allBox_;
    eng::Ptr<WuiScrollMenu> list_;
};
