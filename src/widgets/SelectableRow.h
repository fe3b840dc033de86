#pragma once
/// A list row with two backgrounds, the normal one and the one shown while the row is
/// selected; the row takes the normal picture's size. The task list's rows and the task
/// detail's reward rows build on it.
#include "engine/Menu.h"

#include <string_view>

class SelectableRow : public eng::MenuItem {
public:
    void selected() override;
    void unselected() override;

protected:
    SelectableRow() = default;
    /// Adds both backgrounds centred in the row.
    void buildBackgrounds(std::string_view normal, std::string_view chosen);

    eng::Ptr<eng::Node> normal_, chosen_;
};
