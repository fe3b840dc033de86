#pragma once
/// The growth fund: a low-level player pays diamonds once for one of three tiers and collects
/// diamonds back as the role reaches the tier's levels. The screen shows the tiers with their
/// price and return, the player's figures and a claim button; the server keeps the fund. Its
/// explanation popup shows the return schedule.
#include "protocol/growup/GrowUpMessages.h"
#include "ui/Layer_Frame.h"

namespace eng {
class Label;
class MenuItem;
class Scene;
} // namespace eng

class Scene_Growup : public Layer_Frame {
public:
    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Growup> node();

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;

    int32_t fundState() const { return fundState_; }
    /// While the not-bought notice fades no buy confirmation opens (shared with the notice's end).
    static bool& blocked();
    std::string describe() const override { return "Scene_Growup"; }

private:
    Scene_Growup() = default;
    void buildStatic();
    void buildTiers(const GrowUpInfoData& info);
    void buildNotes();
    void onBuy(eng::MenuItem* item);
    void onClaim();
    void onExplain();
    void onReturn();

    eng::Ptr<eng::Label> figures_[4];
    eng::Ptr<eng::MenuItem> tiers_[3];
    int32_t prices_[3] = {0, 0, 0};
    int32_t returns_[3] = {0, 0, 0};
    int32_t levelLimit_ = 20;
    int32_t fundState_ = 0;
    bool tiersBuilt_ = false;
};

/// The growth fund's explanation: the schedule of each tier, asked for as it opens.
class GrowupAdvisingLayer : public Layer_Frame {
public:
    static eng::Ptr<GrowupAdvisingLayer> layerWithString(const std::string& text, bool a, bool b,
                                                         int style, bool centred);
    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "GrowupAdvisingLayer"; }

private:
    GrowupAdvisingLayer() = default;
    void build();
    void showTable(const GrowupGetExplainDataOk& table);
};
