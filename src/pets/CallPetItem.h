#pragma once
/// One card of the pet catalogue on the calling screen. Its front shows the pet's picture, name,
/// grade mark and price (or the owned text, or the level the pet needs); a turn button flips it
/// with a short turn about its vertical axis to its back, which shows the pet's HP, attack and
/// defence, a skill button and a hidden description panel that the skill button opens. A tap on
/// the card selects it. The card reports selection, flips and skill presses to the screen.
#include "engine/Layer.h"

#include <functional>
#include <string>

namespace eng {
class Label;
class MenuItem;
} // namespace eng

class CallPetItem : public eng::Layer {
public:
    /// Travel of a touch, in points, that still counts as a tap.
    static constexpr float kTapTravel = 10;
    static constexpr float kTurnSeconds = 0.2f;

    struct Look {
        std::string picture, name, skillPicture, description;
        bool advanced = false;
        int hp = 0, attack = 0, defense = 0;
        int price = 0;
        /// 0 gold, 1 diamonds.
        int currency = 0;
        bool owned = false;
        int requiredLevel = 0;
    };
    /// Selection (with the card's tag) and the click that follows every selection.
    using SelectHook = std::function<void(int tag)>;
    using ClickHook = std::function<void(CallPetItem* card)>;

    static eng::Ptr<CallPetItem> CallPetItemWithFile(const Look& look, int tag, SelectHook select);
    void registerItemClickCallback(ClickHook click) { click_ = std::move(click); }

    /// Shows the selection frame, then tells the screen: the selection, then the click.
    void select();
    void removeFrame();
    void SkillInfo();
    /// Shows the description and its panel.
    void SkillInfoBg();
    void onCheckMsg();
    void onFlip();
    /// Hides the description and its panel.
    void hideDescription();

    bool flipped() const { return flipped_; }
    bool frameShown() const;
    bool descriptionShown() const;
    int price() const { return look_.price; }
    bool owned() const { return look_.owned; }
    int requiredLevel() const { return look_.requiredLevel; }
    eng::Label* priceLabel() const { return price_.get(); }
    eng::Node* front() const { return front_.get(); }
    eng::Node* back() const { return back_.get(); }
    eng::MenuItem* frontTurn() const { return frontTurn_.get(); }
    eng::MenuItem* backTurn() const { return backTurn_.get(); }
    eng::MenuItem* skillButton() const { return skill_.get(); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    ~CallPetItem() override;
    std::string describe() const override { return "CallPetItem"; }

private:
    CallPetItem() = default;
    bool initCallPetItemWithFile(const Look& look, int tag);
    /// Half a turn, the faces change, the other half.
    void turn(bool toBack);

    Look look_;
    bool flipped_ = false;
    eng::Vec2 pressAt_;
    eng::Ptr<eng::Node> front_, back_, currency_, frame_, panel_;
    eng::Ptr<eng::Label> price_, description_;
    eng::Ptr<eng::MenuItem> frontTurn_, backTurn_, skill_;
    SelectHook select_;
    ClickHook click_;
};
