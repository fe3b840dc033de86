/*
 * Fills the shared reward popup with four fixed rewards and gives both ways out of it the same
 * effect. onEnter hands title and colours to the base class before entering it, then hides OK and
 * loads the rows. onOk and onCloseClick both end in startTheDownload, which stores the download
 * mark and leads back to the first scene.
 */
#include "hub/DownloadRewardsLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/UserSettings.h"

namespace {

constexpr const char* kNeedDownloadSetting = "NEED_DOWNLOAD_MARK";
constexpr const char* kDescriptionKey = "E_G_NOTIFY_SYS_DOWNLOAD_LEVEL_TIPS";
/// The description when the client texts lack it.
constexpr const char* kDescriptionFallback = "游戏将进行完整更新，更新后可在%d级任务领取以下物品:";

struct Reward {
    const char* nameKey;
    const char* icon;
    int count;
};
constexpr Reward kRewards[] = {{"E_REWARD_GOLD", "shopitems/gold.png", 20000},
                               {"E_REWARD_HEARD", "shopitems/lottery.png", 10},
                               {"E_REWARD_DIAMOND", "shopitems/tickets.png", 50},
                               {"E_REWARD_MEFAL", "shopitems/badge.png", 20}};

} // namespace

eng::Ptr<DownloadRewardsLayer> DownloadRewardsLayer::node() {
    return eng::Ptr<DownloadRewardsLayer>::adopt(new DownloadRewardsLayer());
}

void DownloadRewardsLayer::onEnter() {
    // An empty lookup selects the fallback, whose %d takes kRewardLevel and so reads "10级".
    const std::string& description = lookupClientText(kDescriptionKey);
    // The text may come from a download: it is a format only for the one number given.
    setTitle(Format(description.empty() ? kDescriptionFallback : description, kRewardLevel));
    setRefreshOnClose(false);
    setLabelColor(eng::Color3B{0, 0, 0});
    CommonRewardsLayer::onEnter();
    // With no menu, no child under that tag or a child of another type the cast gives null, and
    // nothing is hidden.
    if (auto* ok = dynamic_cast<eng::MenuItem*>(menu_ ? menu_->childByTag(kOkTag) : nullptr))
        ok->setVisible(false);
    // The three lists run in parallel: index i of each describes the same reward, so every pass
    // must push to all three.
    std::vector<std::string> names, icons;
    std::vector<int> counts;
    for (const Reward& reward : kRewards) {
        names.push_back(lookupClientText(reward.nameKey));
        icons.push_back(reward.icon);
        counts.push_back(reward.count);
    }
    loadData(names, icons, counts);
}

void DownloadRewardsLayer::onOk(eng::Node*) {
    startTheDownload();
}

void DownloadRewardsLayer::onCloseClick(eng::Node*) {
    startTheDownload();
}

void DownloadRewardsLayer::startTheDownload() {
    WMusic::shareMusic().PlaySound(kCloseSound, false);
    // Stored before the scene change, so that the start flow finds the mark already set.
    eng::UserSettings::instance().setBool(kNeedDownloadSetting, true);
    WKVT_GLOBAL.gotoFirstScene();
}
