#pragma once
/// The two friend pickers, modal dialogs that hand one of the player's friends back to the
/// screen that opened them. The friend picker (friends and community-friends tabs) picks a
/// friend on a press; the other-sex picker lists only friends of the other sex and offers a
/// small menu: pick, mail, private chat, view. While open they take the friend-list replies
/// from the friends screen and give them back however they close.
#include "base/Lifeline.h"
#include "social/friends/FriendRules.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <memory>
#include <string>

struct FriendSendFriendList;
class WuiScrollMenu;
namespace eng {
class MenuItemSprite;
}

/// What the pickers share: the list kept, the pick callback and the hand-over of the friends
/// screen's subscriptions. The callbacks are called only while their owner lives.
class FriendPickerBase : public Layer_Frame {
public:
    using PickFunction = std::function<void(int32_t playerId, const std::string& name)>;
    static constexpr int kListTag = 100;

    /// `pick` gets the picked friend; it is called only while `owner` lives.
    void registerItemClickNotify(PickFunction pick, pq::WeakLifeline owner);
    /// For a function that checks its own target (the navigation table's openers).
    void registerItemClickNotify(PickFunction pick);

    void onExit() override;
    /// Ends the loading notice for every reply and leaves errors to the frame.
    bool OnReceiveCallback(AbstractData* message) override;
    const FriendSendFriendList* list() const { return list_.get(); }
    WuiScrollMenu* scrollMenu() const { return scroll_.get(); }

protected:
    FriendPickerBase() = default;
    ~FriendPickerBase() override;

    /// The panel, title, close button and list; the list's content under the panel.
    void buildFrame(const char* title, float listHeightCut);
    /// Takes the reply type from the friends screen, when it holds it, and subscribes to it.
    template <typename Reply, typename Handler>
    void takeOver(Handler handler);
    /// Gives what was taken back to the friends screen (once).
    void handBack();
    /// Calls the pick function with a row of the list, then closes.
    void pickRow(int row);
    void close();
    virtual void onCloseButton() { close(); }

    std::unique_ptr<FriendSendFriendList> list_;
    eng::Ptr<WuiScrollMenu> scroll_;
    eng::Ptr<eng::Node> panel_;

private:
    PickFunction pick_;
    pq::WeakLifeline pickOwner_;
    bool ownerGiven_ = false;
    /// One call a reply type taken from the friends screen, which hands it back.
    using TakeBack = void (*)(Layer_Frame& screen);
    std::vector<TakeBack> taken_;
};

/// The friend picker: friends or community friends; a press picks.
class FriendListLayer : public FriendPickerBase {
public:
    using ExitFunction = std::function<void()>;

    static eng::Ptr<FriendListLayer> node();

    /// `exit` runs when the close button closes the picker, only while `owner` lives.
    void registerExitClickCallback(ExitFunction exit, pq::WeakLifeline owner);

    void onEnter() override;
    void update(float dt) override;

    void selectTab(int tab);
    void showPage(int32_t page);
    int currentTab() const { return tab_; }
    eng::Node* noCommunityLabel() const { return noCommunity_.get(); }
    std::string describe() const override { return "FriendListLayer"; }

protected:
    FriendListLayer() = default;
    void onCloseButton() override;

private:
    void setTabPictures();
    void onList(int tab, FriendSendFriendList& list);

    int tab_ = 0;
    bool refresh_ = false;
    eng::Ptr<eng::MenuItemSprite> friendsTab_, communityTab_;
    eng::Ptr<eng::Node> noCommunity_;
    ExitFunction exit_;
    pq::WeakLifeline exitOwner_;
};

/// The other-sex picker: friends of the other sex; a press opens the row's menu.
class DifferentGendersFriendListLayer : public FriendPickerBase {
public:
    static constexpr int kPointerTag = 110, kMenuBackTag = 111, kMenuTag = 113;

    static eng::Ptr<DifferentGendersFriendListLayer> node();

    void onEnter() override;

    void onItemClick(int row);
    void onAction(pq::friends::Action action);
    void showPage(int32_t page);
    void closeMenu();
    int pressedRow() const { return row_; }
    std::string describe() const override { return "DifferentGendersFriendListLayer"; }

protected:
    DifferentGendersFriendListLayer() = default;

private:
    void rebuild();

    int row_ = -1;
    std::string actedName_;
};
