#pragma once
/// The marriage screen, for a single, an engaged and a married player alike, and the router of
/// every marriage message that a screen leaves to the game state. The router opens the screen
/// (on the island only), the letter list, received letters and invitations and the result
/// boxes over the running scene, and closes them again as the answers come. The screen never
/// changes its style while shown: every change of state closes it, and the player opens it
/// again from the island's chapel.
#include "ui/Layer_Frame.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Label;
class MenuItem;
} // namespace eng
struct WeddingGetMaritalStatusOK;

class MarryMainLayer : public Layer_Frame {
public:
    enum LayerStyle : int { Single = 1, Engaged = 2, Married = 3 };
    /// The screen's own numbering of the weddings.
    enum WeddingStyle : int { None = 0, Luxurious = 1, Romantic = 2, Luxury = 3, Ordinary = 4 };
    /// Proposal styles.
    enum ProposalStyle : int { Dream = 1, Warm = 2, RomanticProposal = 3, Simple = 4 };

    static eng::Ptr<MarryMainLayer> node();

    /// The router: false for an error reply (after ending the loading notice), true otherwise.
    static bool OnReceiveMarryCallback(AbstractData* message);
    /// Whether the marriage screen on the running scene holds an item of the proposal style;
    /// otherwise it asks whether to buy one. Without the screen nothing is sent or asked.
    static bool CheckWeddingItem(int proposalStyle);
    /// The answer to that question: the confirm button (2) opens the buy dialog.
    static void CreateWeddingItemWin(MarryMainLayer* screen, int button);
    /// Counts a bought proposal item.
    static void buyItemSuccessCallBack(MarryMainLayer* screen);

    void setLayerStyle(int style) { style_ = style; }
    void setMarryMark(int mark) { marryMark_ = mark; }
    void setCoupleId(int id) { coupleId_ = id; }
    void setCoupleName(const std::string& name) { coupleName_ = name; }
    void setCanGiveDiamond(int allowance) { allowance_ = allowance; }
    /// From the server's numbering.
    void setWeddingStyle(int serverStyle);
    void setMarryUnder15(int level) { giftLevel_ = level; }
    void setWeddingItemsNum(const WeddingGetMaritalStatusOK& reply);
    void setMarryDiamond(const std::vector<int32_t>& prices) { weddingPrices_ = prices; }
    void setRemoveDiamond(const std::vector<int32_t>& prices) { removalPrices_ = prices; }
    void setDetail(const std::string& text) { detail_ = text; }

    int layerStyle() const { return style_; }
    int weddingStyle() const { return weddingStyle_; }
    int proposalStyle() const { return proposal_; }
    /// The count of the proposal item of a style (1 to 4), 0 for another style.
    int itemCount(int proposalStyle) const;

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onExit() override;
    std::string describe() const override { return "MarryMainLayer"; }

    // What a touch does.
    void onCloseClick();
    void onExplainClick();
    void onProposalClick(int proposalStyle);
    void onWeddingClick(int serverKind);
    void onRelieveClick();
    void onDivorceClick();
    void onGiveDiamondClick();

protected:
    MarryMainLayer() = default;

private:
    void addLabels();
    void addButtons();

    int style_ = Single;
    int marryMark_ = 0;
    int coupleId_ = 0;
    std::string coupleName_;
    std::string detail_;
    int weddingStyle_ = None;
    std::vector<int32_t> removalPrices_, weddingPrices_;
    /// Counts of the items 228, 229, 230 and 231.
    std::array<int, 4> items_{};
    int proposal_ = 0;
    int giftLevel_ = 0;
    int allowance_ = 0;
};
