#pragma once
/// The star draw: a ring of eight stars around the start button and eight prize rungs beside
/// it. A draw costs one price of the type's currency; the server says how many stars it gains,
/// and the highlight runs round the ring once for each of them, stops on an unlit star and
/// flies it to the next rung, then stops once more on a lit star (a miss). A reached rung may be
/// claimed, which starts the run again; the prizes may be refreshed before the first star.
/// Opened over the draw-type selection, for one type.
#include "protocol/draw/StarDraw.h"
#include "ui/Layer_Frame.h"

#include <array>
#include <optional>
#include <string>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng
struct DrawGetItemListOk;
struct DrawOk;

class Siphon_Layer : public Layer_Frame {
public:
    static constexpr int kPageId = 30;
    static constexpr int kRechargeTag = 172;
    /// What the layer asked last.
    enum Request { kNone = 0, kList = 3, kRefresh = 5, kClaim = 6, kDraw = 7 };
    /// A ring star's state.
    static constexpr int kUnlit = 0, kLit = 2;

    static eng::Ptr<Siphon_Layer> node();
    /// Set by the opener before the layer enters the stage.
    void setDrawType(int32_t type) { drawType_ = type; }

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    // What a touch does.
    void onStart();
    void onRefresh();
    void onAdd();
    void onClose();
    void onRung(int k);

    int32_t drawType() const { return drawType_; }
    int32_t won() const { return won_; }
    int32_t cost() const { return cost_; }
    int32_t balance() const { return balance_; }
    int rungsReached() const { return reached_; }
    bool busy() const { return busy_; }
    int starState(int k) const { return states_[static_cast<size_t>(k)]; }
    int highlightedStar() const { return highlighted_; }
    eng::MenuItemSprite* startButton() const { return start_.get(); }
    eng::MenuItemSprite* refreshButton() const { return refresh_.get(); }
    eng::MenuItemSprite* rung(int k) const { return rungs_[static_cast<size_t>(k)].get(); }
    std::string describe() const override { return "Siphon_Layer"; }

private:
    Siphon_Layer() = default;
    void buildRing();
    void buildMoney();
    void buildRungs();
    void showList(const DrawGetItemListOk& list);
    void onDrawn(const DrawOk& draw);
    void setStar(int k, const char* picture, int state);
    void showCurrency();
    void markRung(int k, bool reached);

    void startSpin();
    void spinTick(float dt);
    void spinStopped();
    void flyStars();
    void sparkBurst();
    void nextSpin(float dt);
    void showMissBox();
    void showFinalBox();
    void notEnough();
    void showMedalBox();
    void openRecharge();
    void leave();
    void ask(std::unique_ptr<AbstractData> request, Request kind);
    void enableStartIfOpen();

    int32_t drawType_ = 0;
    int32_t cost_ = 0;
    int32_t balance_ = 0;
    int32_t won_ = 0;
    int reached_ = 0;
    int32_t toAnimate_ = 0;
    int32_t freeRefreshes_ = 0;
    int32_t refreshPrice_ = 0;
    int pendingLevel_ = 0;
    Request last_ = kNone;
    bool busy_ = false;
    bool firstSpin_ = true;
    int nextStart_ = pq::stardraw::kFirstSpinStart;
    int highlighted_ = 0;
    std::optional<pq::stardraw::Spin> spin_;
    std::string currencyIcon_;
    std::string finalPrize_;
    eng::Vec2 target_;

    eng::Vec2 centre_;
    float radius_ = 0;
    std::array<eng::Ptr<eng::Node>, pq::stardraw::kStars> stars_{};
    std::array<int, pq::stardraw::kStars> states_{};
    eng::Ptr<eng::Node> frame_;
    eng::Ptr<eng::MenuItemSprite> start_, refresh_, close_;
    eng::Ptr<eng::Label> refreshCaption_, costLabel_, balanceLabel_;
    eng::Ptr<eng::Node> costRow_, costIcon_, moneyIcon_;
    std::array<eng::Ptr<eng::MenuItemSprite>, pq::stardraw::kStars> rungs_{};
    std::array<eng::Ptr<eng::Node>, pq::stardraw::kStars> rungContent_{};
    std::array<std::string, pq::stardraw::kStars> rungText_{};
};
