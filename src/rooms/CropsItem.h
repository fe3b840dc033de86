#pragma once
/// A row of the team challenge's lists (the open teams and the ranking): a paper band with four
/// white texts and a selection frame. Selecting a row shows its frame and tells the list, which
/// hides the other rows' frames.
#include "engine/MenuItem.h"

#include <functional>
#include <string>

namespace eng {
class Label;
} // namespace eng

class CropsItem : public eng::MenuItem {
public:
    /// Told the row's tag whenever the row becomes selected.
    using SelectNotify = std::function<void(int tag)>;
    /// The kinds the two lists pass (not used by the row).
    enum Kind : int { TeamRow = 1, RankRow = 2 };

    static eng::Ptr<CropsItem> itemWithTarget(Callback tap, SelectNotify notify, int kind);

    /// The four columns: the count or rank, the name, the captain or points, the power or server.
    void setCropsNum(const std::string& text);
    void setCropsName(const std::string& text);
    void setCaptain(const std::string& text);
    void setAvergeForce(const std::string& text);
    void removeFrame();
    bool frameShown() const;

    void selected() override;
    void unselected() override;

    eng::Label* numLabel() const { return num_.get(); }
    eng::Label* nameLabel() const { return name_.get(); }
    eng::Label* captainLabel() const { return captain_.get(); }
    eng::Label* forceLabel() const { return force_.get(); }
    std::string describe() const override { return "CropsItem"; }

private:
    CropsItem() = default;
    void InitData(int kind);
    /// Replaces one column's label with a new one made with the column word and given the text.
    void setColumn(eng::Ptr<eng::Label>& label, const char* word, const std::string& text,
                   float fontSize, float x, bool leftAligned, int limit);

    eng::Ptr<eng::Node> background_, frame_;
    eng::Ptr<eng::Label> num_, name_, captain_, force_;
    SelectNotify notify_;
};
