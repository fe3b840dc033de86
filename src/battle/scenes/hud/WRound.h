#pragma once
/// The small banner with the number of the current round: the round-text picture with the
/// number beside it, placed by language. The boss-map banner also carries the map's goal panel
/// (the goal picture and, for a goal with a round limit, that limit), which its HUD shows or
/// hides.
#include "engine/Node.h"

#include <string_view>

namespace eng {
class LabelAtlas;
}

class WRound : public eng::Node {
public:
    static constexpr const char* kText = "gameResources/battle/hud/battle_hud_round_text.png";
    static constexpr const char* kDigits = "gameResources/battle/hud/battle_hud_round_number.png";
    static constexpr int kDigitWidth = 30, kDigitHeight = 41;

    static eng::Ptr<WRound> node();
    /// Shows n; nothing when the number label could not be made.
    void roundNum(int n);

    eng::Node* text() const { return text_.get(); }
    eng::LabelAtlas* number() const { return number_.get(); }
    std::string describe() const override { return "WRound"; }

    /// A digit label of the round pictures (nothing when the picture is missing).
    static eng::Ptr<eng::LabelAtlas> digits(std::string_view text);

protected:
    WRound() = default;
    /// The text picture and the number, placed for the language; `boss` picks the boss-map
    /// column of the layout.
    void build(bool boss);

    eng::Ptr<eng::Node> text_;
    eng::Ptr<eng::LabelAtlas> number_;
};

class WBossRound : public WRound {
public:
    static constexpr const char* kGoalFolder = "gameResources/battle/bossmaptarget/";
    static constexpr const char* kNoGoal = "-1";

    static eng::Ptr<WBossRound> node();
    /// Shows or hides the goal panel (nothing for a map without a goal).
    void setTargetShow(bool visible);
    /// Whether a round limit is shown beside the goal.
    static bool isLimited(int limit) { return limit >= 1 && limit <= 99; }

    eng::Node* goalPanel() const { return goal_.get(); }
    std::string describe() const override { return "WBossRound"; }

protected:
    WBossRound() = default;

private:
    void buildGoal(const std::string& goalName, int limit);
    eng::Ptr<eng::Node> goal_;
};
