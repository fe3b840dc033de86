#pragma once
/// The friends screen of the island's system bar: four tabs (friends, community friends,
/// blacklist, players online), a paged list of players per tab, a search by player id on the
/// friends tab, and a pop-up per row with the actions of its tab (mail, private chat, view,
/// blacklist, delete, add, move back to the friends). The friend pickers and the view-player
/// screen take some of its subscriptions while they cover it and give them back.
#include "social/friends/FriendRules.h"
#include "ui/Layer_Frame.h"

#include <memory>
#include <string>

struct FriendSearchFriendOk;
struct FriendSendFriendList;
class Input;
class RadioGroupMenu;
class WuiPopMenu;
class WuiScrollMenu;

class FriendLayer : public Layer_Frame {
public:
    /// Its tag on the running scene, by which the covering screens find it.
    static constexpr int kTag = 139;
    static constexpr int kListTag = 100, kPopupTag = 101, kSearchInputTag = 103,
                         kSearchButtonTag = 104;
    static constexpr int kViewPlayerTag = 141, kViewPlayerZOrder = 2;
    static constexpr int kChatZOrder = 90, kMailZOrder = 0;
    /// The hint slot of the friends guide.
    static constexpr int kHintSlot = 1;

    static eng::Ptr<FriendLayer> node();
    ~FriendLayer() override;

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    bool touchBegan(eng::Touch* touch) override;
    void update(float dt) override;

    // What a touch does.
    void selectTab(int tab);
    void onItemClick(int row);
    void onAction(pq::friends::Action action);
    void onSearch();
    void showPage(int32_t page);
    void onClose();
    void closePopup();

    /// The friends screen on the running scene, if one is there.
    static FriendLayer* running();

    int currentTab() const { return tab_; }
    int selectedRow() const { return selected_; }
    int32_t currentPage() const { return page_; }
    const FriendSendFriendList* list() const { return list_.get(); }
    WuiScrollMenu* scrollMenu() const { return scroll_.get(); }
    Input* searchInput() const { return search_.get(); }
    WuiPopMenu* popup() const;
    eng::Node* noCommunityLabel() const { return noCommunity_.get(); }
    std::string describe() const override { return "FriendLayer"; }

protected:
    FriendLayer() = default;

private:
    void build();
    void rebuildList();
    void addSearchRow();
    void sendTabRequest(int tab, int32_t page, bool loading);
    void openViewPlayer(int32_t playerId);
    void onList(int tab, FriendSendFriendList& list);
    void onFound(const FriendSearchFriendOk& found);
    void onAdded();
    int32_t selectedId() const;
    std::string selectedName() const;

    int tab_ = pq::friends::FriendsTab;
    int selected_ = -1;
    bool fromBlacklist_ = false;
    int32_t page_ = 1;
    bool refresh_ = false;
    std::unique_ptr<FriendSendFriendList> list_;
    std::string actedName_;
    eng::Ptr<Node> panel_, noCommunity_;
    eng::Ptr<RadioGroupMenu> tabs_;
    eng::Ptr<WuiScrollMenu> scroll_;
    eng::Ptr<Input> search_;
};
