#pragma once
/// The ticket lottery: sixteen prize slots around the screen, the player's chances (tickets),
/// the prize pool and one lottery button. A spin spends a chance; the server names the prize
/// and the selection frame runs over the slots, a lap at least, slowing down on its last four
/// steps and stopping on it. Without chances the button offers tickets to buy.
#include "economy/lottery/LotteryRules.h"
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class LabelAtlas;
class MenuItemSprite;
class Scene;
} // namespace eng
struct LotterySendRewardList;
struct LotteryReceiveRewardOk;

class Scene_Lottery : public Layer_Frame {
public:
    static constexpr int kPageId = 31;
    static constexpr int kChatLocation = 19;
    static constexpr const char* kTicketIcon = "shopitems/lottery.png";

    static eng::Ptr<Scene_Lottery> node();
    static eng::Ptr<eng::Scene> scene(int tag);

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void update(float dt) override;

    void onItemClick();
    void onExitClick();
    void onExplainClick();
    /// The ticket purchase, which writes the new chances back.
    void openTicketPurchase();
    /// The answers of the box that offers tickets: the purchase, or the SMS offer's serial.
    void replaceCallback();
    void replaceCallback2();
    /// New chances from a ticket purchase: the label and the role record.
    void takeChances(int chances) { setChances(chances); }
    /// The hidden touch sequence: every step delay of a spin becomes 0.
    void cheatCallback() { fast_ = true; }

    int chances() const { return chances_; }
    int startStep() const { return startStep_; }
    int shownSlot() const { return shownSlot_; }
    bool spinning() const { return spinning_; }
    eng::MenuItemSprite* lotteryButton() const { return lottery_.get(); }
    eng::MenuItemSprite* returnButton() const { return return_.get(); }
    eng::Label* chancesLabel() const { return chancesLabel_.get(); }
    eng::LabelAtlas* poolDigits() const { return pool_.get(); }
    void setFastMode(bool fast) { fast_ = fast; }
    std::string describe() const override { return "Scene_Lottery"; }

private:
    Scene_Lottery() = default;
    void initial();
    void initScrollMenu(const LotterySendRewardList& list);
    void startSpin(const LotteryReceiveRewardOk& spin);
    void moveFrame(float dt);
    void endSpin();
    void setChances(int chances);
    void showPool(int pool);
    void enableButtons(bool enabled);
    eng::Vec2 slotPoint(int slot) const;

    std::vector<std::string> names_, icons_;
    std::vector<int32_t> counts_;
    eng::Ptr<eng::Node> frame_, highlight_;
    eng::Ptr<eng::MenuItemSprite> lottery_, return_;
    eng::Ptr<eng::Label> chancesLabel_;
    eng::Ptr<eng::LabelAtlas> pool_;
    eng::Ptr<eng::Node> poolIcon_;
    eng::Ptr<eng::Node> dynamic_;
    std::vector<pq::lottery::Move> path_;
    size_t nextMove_ = 0;
    float waited_ = 0;
    int chances_ = 0;
    int poolValue_ = 0;
    int startStep_ = 0;
    int target_ = 0;
    int prizeIndex_ = 0;
    int shownSlot_ = 0;
    int shownChances_ = -1;
    bool spinning_ = false;
    bool ticketPrize_ = false;
    bool fast_ = false;
    bool slotsBuilt_ = false;
    std::string notice_;
};
