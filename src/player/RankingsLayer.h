#pragma once
/// The rankings popup: players ranked for a period (total, month, week) and a category (level,
/// victories, power). A pressed row opens the own panel or the view-player screen. The island
/// adds it with tag 142.
#include "ui/Layer_Frame.h"
#include "widgets/PanelRules.h"

#include <vector>

class WuiScrollMenu;
namespace eng {
class MenuItemSprite;
}

class RankingsLayer : public Layer_Frame {
public:
    static constexpr int kIslandTag = 142;
    static constexpr int kValueHeaderTag = 100, kListTag = 101;

    /// One listed row: rank as shown, name, value, and the player it opens.
    using _RankInfo = pq::player::RankRow;

    static eng::Ptr<RankingsLayer> node();

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onTotalRankClick();
    void onMonthRankClick();
    void onWeekRankClick();
    void onLevelClick();
    void onVictorClick();
    void onPowerClick();
    void onItemClick(int row);
    void onExitClick();
    void sendProtocol();
    void sendProtocol(int32_t code);

    const pq::player::RankingChoice& choice() const { return choice_; }
    const std::vector<pq::player::RankRow>& rows() const { return rows_; }
    WuiScrollMenu* list() const { return list_.get(); }
    bool powerButtonVisible() const;
    std::string describe() const override { return "RankingsLayer"; }

protected:
    RankingsLayer() = default;

private:
    void initial();
    void choosePeriod(int period);
    void chooseCategory(int category);
    void updateSortName();
    void markButtons();
    void initScrollMenu();

    pq::player::RankingChoice choice_;
    std::vector<pq::player::RankRow> rows_;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<eng::Node> categoryMenu_;
    std::array<eng::Ptr<eng::MenuItemSprite>, 3> periodTabs_;
    /// Level, victories, power.
    std::array<eng::Ptr<eng::MenuItemSprite>, 3> categoryButtons_;
};
