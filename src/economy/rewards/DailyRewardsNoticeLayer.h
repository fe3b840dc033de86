#pragma once
/// The sign-in rules, as the server describes them: one line of text a rule (the daily
/// sign-in, a run of consecutive days, an accumulated number of days), each followed by the
/// goods it gives, in a scrolling box. `Cgoods` is the goods cell: the item's picture, its
/// short name and "X" with its count.
#include "ui/Layer_Frame.h"

#include <optional>
#include <string>

class WuiScrollLayer;
struct TaskSendSignifo;

class Cgoods : public eng::Layer {
public:
    /// Any part left empty is left out; without an icon the cell has no size.
    static eng::Ptr<Cgoods> GoodsWithString(const std::string& name, const std::string& icon,
                                            std::optional<std::string> count);
    static eng::Ptr<Cgoods> GoodsWithString(const std::string& name, const std::string& icon) {
        return GoodsWithString(name, icon, std::nullopt);
    }
    void initWithString(const std::string& name, const std::string& icon,
                        const std::optional<std::string>& count);

    const std::string& shortName() const { return shortName_; }
    std::string describe() const override { return "Cgoods"; }

private:
    Cgoods() = default;
    std::string shortName_;
};

class DailyRewardsNoticeLayer : public Layer_Frame {
public:
    static eng::Ptr<DailyRewardsNoticeLayer> node();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    /// Lays out the rule rows; false when a row of an unknown kind ended them.
    bool loadRules(const TaskSendSignifo& rules);

    WuiScrollLayer* rules() const { return scroll_.get(); }
    std::string describe() const override { return "DailyRewardsNoticeLayer"; }

private:
    DailyRewardsNoticeLayer() = default;
    void onClose();

    eng::Ptr<WuiScrollLayer> scroll_;
};
