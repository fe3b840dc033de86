#pragma once
/// The mail screen: the inbox, the outbox and the write form under three tabs, over one list
/// layer. Each tab, and the edit mode of the two lists, is a state (`MailHomeState`); the
/// screen keeps exactly one and replaces it when the player switches. Opening a row shows the
/// read view over the screen. The screen takes every reply of the mail family, also those of
/// requests its states and the read view send on the connection directly.
#include "social/mail/MailData.h"
#include "ui/Layer_Frame.h"

#include <memory>

class MailHomeState;
class ReadMailLayer;
class WuiScrollMenu;
namespace eng {
class MenuItemSprite;
class Sprite;
} // namespace eng

class MailHomeLayer : public Layer_Frame {
public:
    /// Its tag on the running scene.
    static constexpr int kTag = 137;
    /// Tabs, which are also the initial tab an opener sets.
    enum Tab : int { kInbox = 0, kOutbox = 1, kWrite = 2 };
    /// Children of the screen: the read view, the bottom tip and the bottom button menu; of
    /// the list layer: the list menu.
    static constexpr int kReadViewTag = 100, kTipTag = 101, kBottomMenuTag = 102,
                         kListMenuTag = 104;

    static eng::Ptr<MailHomeLayer> node();
    ~MailHomeLayer() override;

    /// The tab shown when the screen enters (set before it is added); 0 at first.
    void setInitialTab(int tab) { tab_ = tab; }
    /// The receiver the write tab shows when the screen enters on it.
    void presetReceiver(const std::string& name) { presetReceiver_ = name; }
    int currentTab() const { return tab_; }
    /// The current state (after the screen entered the stage).
    MailHomeState* getHomeState() const { return state_.get(); }
    /// Makes `state` current. The old state goes at the next frame, since the press that
    /// switched may be its own.
    void setHomeState(std::unique_ptr<MailHomeState> state);
    void LoadData();
    /// Removes the read view, the bottom tip and menu, and everything on the list layer.
    void resetScene();

    // What a touch does.
    void onInboxClick() { selectTab(kInbox); }
    void onOutboxClick() { selectTab(kOutbox); }
    void onWriteMailClick() { selectTab(kWrite); }
    void selectTab(int tab);
    void onItemClick(int row);
    void onNextPageClick(int page);
    void onPreviousPageClick(int page);
    void onExitClick();
    /// The edit mode of the list shown, and back from it.
    void startEditing();
    void finishEditing();

    // What the states and the read view use.
    eng::Node* listLayer() const { return listLayer_.get(); }
    eng::Sprite* listTitle() const { return listTitle_.get(); }
    void setListTitle(eng::Ptr<eng::Sprite> title);
    const _MailDataList& inbox() const { return inbox_; }
    const _MailDataList& outbox() const { return outbox_; }
    /// The list of a list tab (the inbox for any other).
    const _MailDataList& listOf(int tab) const { return tab == kOutbox ? outbox_ : inbox_; }
    ReadMailLayer* readView() const;
    /// Asks for page 1 of both lists, the inbox with the loading notice.
    void requestLists();

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "MailHomeLayer"; }

protected:
    MailHomeLayer() = default;
    void tick(float dt) override;

private:
    void build();
    void showTab(int tab);
    std::unique_ptr<MailHomeState> stateOf(int tab);
    /// Builds `state` on an emptied screen and makes it current.
    void switchTo(std::unique_ptr<MailHomeState> state);
    void onList(int tab, pq::MailboxPageFields& page);
    void onContent(const std::string& content, const std::string& timeText);
    void onSent();
    void onDeleted();

    bool built_ = false;
    int tab_ = kInbox;
    std::string presetReceiver_;
    _MailDataList inbox_, outbox_;
    std::unique_ptr<MailHomeState> state_;
    std::vector<std::unique_ptr<MailHomeState>> retired_;
    eng::Ptr<eng::Node> listLayer_;
    eng::Ptr<eng::Sprite> listTitle_;
    eng::Ptr<eng::MenuItemSprite> tabs_[3];
};
