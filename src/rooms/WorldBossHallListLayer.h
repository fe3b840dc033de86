#pragma once
/// The world boss's full damage ranking, over the hall: how many players fought it, then one
/// row per player with place, name and damage with its share of the boss's hit points.
#include "ui/Layer_Frame.h"

class WuiScrollMenu;
namespace eng {
class Label;
} // namespace eng
struct WorldBossHallGetHallStateOk;

class WorldBossHallListLayer : public Layer_Frame {
public:
    static constexpr int kTag = 101;
    static eng::Ptr<WorldBossHallListLayer> node();
    void setTotalHp(int32_t total) { total_ = total; }
    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    int rows() const { return rows_; }
    eng::Label* peopleLabel() const { return people_.get(); }
    std::string describe() const override { return "WorldBossHallListLayer"; }

private:
    WorldBossHallListLayer() = default;
    void initial();
    void LoadData(const WorldBossHallGetHallStateOk& reply);

    int32_t total_ = 0;
    int rows_ = 0;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<eng::Label> people_;
    bool built_ = false;
};
