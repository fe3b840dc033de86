#pragma once
/// The applicants waiting to join the player's challenge team: a full-screen list paged ten at
/// a time, whose rows offer the captain agree and refuse. Other members see the list with both
/// buttons disabled. A decision is sent at once and its row leaves the list; a refused
/// decision (an error reply) asks the server for the list again, and an approval the server
/// refused gives its place in the team back.
#include "engine/MenuItem.h"
#include "ui/Layer_Frame.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng
class WuiScrollMenu;
struct ChallengeGetApplyListOk;

class ApplyPlayerList;

/// One applicant: name, level and power, and the agree and refuse buttons.
class ApplyListItem : public eng::MenuItem {
public:
    enum Decision : int { Agree = 1, Refuse = 2 };
    /// (row tag, decision, applicant id)
    using DecisionCallback = std::function<void(int tag, int decision, int32_t applicantId)>;

    static eng::Ptr<ApplyListItem> itemWithTarget(Callback tap, DecisionCallback decide);
    void setIsLeader(bool leader);
    void setPlayer(const std::string& name, int level, int power, int32_t applicantId);
    int32_t applicantId() const { return applicantId_; }
    eng::MenuItemSprite* agreeButton() const { return agree_.get(); }
    eng::MenuItemSprite* refuseButton() const { return refuse_.get(); }
    void selected() override;
    void unselected() override;
    std::string describe() const override { return "ApplyListItem"; }

private:
    ApplyListItem() = default;
    void InitData();

    eng::Ptr<eng::MenuItemSprite> agree_, refuse_;
    eng::Ptr<eng::Label> name_, level_, power_;
    int32_t applicantId_ = 0;
    DecisionCallback decide_;
};

class ApplyPlayerList : public Layer_Frame {
public:
    /// One waiting applicant.
    struct ApplyListStr {
        int32_t id = 0;
        std::string name;
        int32_t level = 0;
        int32_t power = 0;
    };
    /// Called with the caller when the list closes by its close button.
    using CloseCallback = std::function<void()>;

    /// Null when the list cannot be built.
    static eng::Ptr<ApplyPlayerList> layerWithString(eng::Node* caller, int32_t roleId,
                                                     int32_t teamId, bool isCaptain, bool showTitle,
                                                     bool request, int playerCount,
                                                     CloseCallback onClose);

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    /// Remove the list without calling back.
    virtual void onOkClick();
    virtual void onCloseClick();

    /// Shows page `page` (1-based); nothing below 1.
    void showPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    /// A row's agree or refuse.
    void decide(int tag, int decision, int32_t applicantId);

    const std::vector<ApplyListStr>& records() const { return records_; }
    int currentPage() const { return page_; }
    int pages() const { return pageCount_; }
    int playerCount() const { return playerCount_; }
    const std::vector<eng::Ptr<ApplyListItem>>& rows() const { return rows_; }
    eng::Label* pageLabel() const { return pageLabel_.get(); }
    int32_t selectedApplicant() const { return selectedId_; }
    std::string describe() const override { return "ApplyPlayerList"; }

private:
    ApplyPlayerList() = default;
    bool initWithString(eng::Node* caller, int32_t roleId, int32_t teamId, bool isCaptain,
                        bool showTitle, bool request, int playerCount, CloseCallback onClose);
    void exit();
    void onList(ChallengeGetApplyListOk& reply);
    void setPageLabel();
    void askList();

    CloseCallback onClose_;
    int32_t roleId_ = 0, teamId_ = 0;
    bool captain_ = false;
    int playerCount_ = 0;
    std::vector<ApplyListStr> records_;
    int page_ = 0, pageCount_ = 1;
    int selectedRow_ = -1;
    int32_t selectedId_ = 0;
    /// Decisions sent and not yet answered, oldest first (true: an approval, which took one
    /// place in the team until the server confirms it).
    std::deque<bool> pending_;
    std::unique_ptr<ChallengeGetApplyListOk> reply_;
    eng::Ptr<WuiScrollMenu> list_;
    std::vector<eng::Ptr<ApplyListItem>> rows_;
    eng::Ptr<eng::Label> pageLabel_;
};
