#pragma once
/// The daily login gift: five gift boxes for five login days. Today's box is highlighted and
/// its items shown below the boxes; pressing another box shows that box's items instead. The
/// receive button claims today's gift once.
#include "economy/rewards/RewardRules.h"
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

namespace eng {
class MenuItemSprite;
}
struct TaskSendEverydayRewardList;

class DailyRewardsLayer : public Layer_Frame {
public:
    static constexpr int kPageId = 33;
    static constexpr int kBoxes = 5;
    /// The item places below the boxes.
    static constexpr size_t kItemPlaces = 5;

    static eng::Ptr<DailyRewardsLayer> node();

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    /// Builds the boxes from a gift list.
    void loadData(const TaskSendEverydayRewardList& list);
    /// Shows box k's items (k = 1..5), as a press of the box does.
    void onLookRewardClick(int k);
    virtual void onAcceptAwardClick(eng::Node* sender);
    virtual void onCloseClick(eng::Node* sender);

    int currentDay() const { return currentDay_; }
    const std::string& dayKey() const { return dayKey_; }
    bool received() const { return received_; }
    int shownBox() const { return shownBox_; }
    /// The pictures of the items shown (null where a picture could not be made).
    const std::vector<eng::Ptr<eng::Node>>& shownItems() const { return items_; }
    eng::MenuItemSprite* receiveButton() const { return receive_.get(); }
    std::string describe() const override { return "DailyRewardsLayer"; }

private:
    DailyRewardsLayer() = default;
    void clearShown();

    eng::Ptr<eng::MenuItemSprite> receive_;
    eng::Ptr<eng::Node> highlight_;
    std::vector<eng::Ptr<eng::Node>> boxes_;
    std::vector<eng::Ptr<eng::Node>> items_, backgrounds_;
    std::string dayKey_;
    int currentDay_ = 3;
    int shownBox_ = 0;
    bool received_ = false;
    std::vector<int32_t> perBox_;
    std::vector<std::string> names_, icons_, counts_;
};
