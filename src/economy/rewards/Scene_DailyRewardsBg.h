#pragma once
/// The sign-in calendar: the month with its signed days marked, the consecutive and
/// accumulated signed days, the two reward packs they lead to, a sign button for today and an
/// explain button that opens the rules. Everything shown comes from the server's sign-in list,
/// and a new list rebuilds it all.
#include "economy/rewards/RewardRules.h"
#include "ui/Layer_Frame.h"

#include <vector>

namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng
struct TaskSendSignInList;

class Scene_DailyRewardsBg : public Layer_Frame {
public:
    static constexpr int kChatLocation = 20;
    static constexpr int kExplainTag = 153, kExplainZ = 100;
    /// Items a reward pack shows.
    static constexpr size_t kRewardPlaces = 3;

    static eng::Ptr<Scene_DailyRewardsBg> node();
    static eng::Ptr<eng::Scene> scene(int tag);

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    /// Rebuilds the content from a sign-in list.
    void loadData(const TaskSendSignInList& list);
    void onAttendanceClick();
    void onExplainClick();
    /// The hidden touch sequence: the explanation, as the explain button opens it.
    void cheatCallback() { onExplainClick(); }
    void onExitClick();

    eng::MenuItemSprite* signButton() const { return sign_.get(); }
    /// The 42 day labels, row by row, and the signed marks of the cells (null where none).
    const std::vector<eng::Ptr<eng::Label>>& dayLabels() const { return days_; }
    const std::vector<eng::Ptr<eng::Node>>& marks() const { return marks_; }
    /// The reward cells' pictures: the consecutive pack's first, then the accumulated pack's.
    const std::vector<eng::Ptr<eng::Node>>& rewardCells() const { return cells_; }
    /// The content a list built (removed and built again by the next list).
    eng::Node* content() const { return content_.get(); }
    std::string describe() const override { return "Scene_DailyRewardsBg"; }

private:
    Scene_DailyRewardsBg() = default;
    eng::Ptr<eng::Label> boxLabel(const std::string& text, eng::Vec2 fromCentre,
                                  eng::Color3B colour);
    void addLine(const char* first, int number, const char* second, eng::Vec2 from);
    void addRewardCells(const std::vector<pq::rewards::RewardItem>& items, float y);
    void addReturnButton();

    eng::Ptr<eng::Node> content_;
    eng::Ptr<eng::MenuItemSprite> sign_;
    std::vector<eng::Ptr<eng::Label>> days_;
    std::vector<eng::Ptr<eng::Node>> marks_;
    std::vector<eng::Ptr<eng::Node>> cells_;
};
