#pragma once
/// The popups that show received items as a grid of item cells on the daily-rewards panel:
/// - `CommonRewardsLayer`, the reward list: a title, the grid, OK and close; closing asks the
///   sign-in list again unless told not to;
/// - `SpreeRewardsLayer`, the gift-pack opening: a treasure box grows and shrinks, then the
///   same panel shows the pack's items.
/// Both take the items as three parallel columns (names, icons, counts) and show the first ten
/// at most, the places the grid has.
#include "ui/WuiBaseTipsLayer.h"
#include "widgets/BoxOpening.h"

namespace eng {
class Menu;
class MenuItemSprite;
} // namespace eng

class CommonRewardsLayer : public WuiBaseTipsLayer {
public:
    static constexpr const char* kPanel = "gameResources/ui/daily_rewards/bg.png";
    /// The OK item's tag, by which a subclass finds and hides it.
    static constexpr int kOkTag = 1001;

    static eng::Ptr<CommonRewardsLayer> node();

    void initial() override;
    std::string describe() const override { return "CommonRewardsLayer"; }

    eng::Node* panel() const { return panel_.get(); }
    eng::MenuItemSprite* okItem() const { return ok_.get(); }
    eng::MenuItemSprite* closeItem() const { return close_.get(); }

protected:
    static constexpr Style kRewardStyle{kPanel, 170, false};

    CommonRewardsLayer();
    /// The panel and the close item, the parts both popups share; the title's width is the
    /// panel's less `titleCut` points.
    void buildPanel(float titleCut);

    eng::Ptr<eng::Node> panel_;
    eng::Ptr<eng::MenuItemSprite> ok_, close_;
    eng::Ptr<eng::Menu> menu_;
};

class SpreeRewardsLayer : public CommonRewardsLayer {
public:
    /// The opening's stages.
    enum Stage : int { kNotStarted = 0, kGrowing = 1, kShrinking = 2, kDone = -1 };
    static eng::Ptr<SpreeRewardsLayer> node();

    void onEnter() override;
    void update(float dt) override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onCloseClick(eng::Node* sender) override;

    int stage() const { return stage_; }
    eng::Node* box() const { return opening_.box(); }
    std::string describe() const override { return "SpreeRewardsLayer"; }

protected:
    SpreeRewardsLayer();

private:
    void showPanel();

    int stage_ = kNotStarted;
    BoxOpening opening_;
};
