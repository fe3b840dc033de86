#pragma once
/// The offer of the full resource download: the reward list of what the level-10 task gives
/// after the update. Either of its buttons keeps the download for good and starts the start
/// flow again, which then opens the download scene.
#include "widgets/RewardListPopups.h"

class DownloadRewardsLayer : public CommonRewardsLayer {
public:
    /// The level whose task gives the rewards.
    static constexpr int kRewardLevel = 10;

    static eng::Ptr<DownloadRewardsLayer> node();

    void onEnter() override;
    void onOk(eng::Node* sender) override;
    void onCloseClick(eng::Node* sender) override;
    std::string describe() const override { return "DownloadRewardsLayer"; }

protected:
    DownloadRewardsLayer() = default;

private:
    void startTheDownload();
};
