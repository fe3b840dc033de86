#pragma once
/// One reward row of the task detail: a background that lights up while the row is chosen, the
/// item's icon in its frame and the text of the reward. Rows of optional rewards take a press.
#include "widgets/SelectableRow.h"

#include <string>

class TaskRewardItem : public SelectableRow {
public:
    static eng::Ptr<TaskRewardItem> itemWithTarget(Callback callback);
    /// Loads "gameResources/" + name into the icon.
    void setIcon(const std::string& name);
    void setString(const std::string& text);
    const std::string& text() const;

    int32_t itemId = 0;
    std::string describe() const override { return "TaskRewardItem"; }

private:
    TaskRewardItem() = default;
    void build();

    eng::Ptr<eng::Node> frame_, icon_;
    eng::Ptr<eng::Label> label_;
};
