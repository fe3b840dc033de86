#pragma once
/// A selectable row of the task list, which the recharge screen also uses for its payment
/// types: two backgrounds (normal and selected), a centred name and one badge a status.
#include "widgets/SelectableRow.h"

#include <array>
#include <string>

class TaskItem : public SelectableRow {
public:
    static constexpr int kStatusCount = 4;
    /// The name is cut to this width (a wide character counts two).
    static constexpr int kNameLimit = 15;

    static eng::Ptr<TaskItem> itemWithTarget(Callback callback);
    void setString(const std::string& text);
    /// Shows the badge of the status: none for 1 (accepted), nor in the guided tour's second
    /// stage.
    void setTaskStatus(int status);

    /// The task's code and tab, kept for the task screen.
    int taskCode = 0;
    int tab = 0;

    const std::string& text() const;
    /// The status whose badge shows; -1 for none.
    int shownBadge() const;
    std::string describe() const override { return "TaskItem"; }

private:
    TaskItem() = default;
    void build();

    eng::Ptr<eng::Label> name_;
    std::array<eng::Ptr<eng::Node>, kStatusCount> badges_;
};
