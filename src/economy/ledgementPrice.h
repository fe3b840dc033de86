#pragma once
/// The former price beside a reduced shop price: the full price in a muted colour with a red
/// stroke across it, so the player sees at a glance what the offer saves.
#include "engine/Label.h"
#include "engine/Node.h"

class ledgementPrice : public eng::Node {
public:
    static constexpr const char* kStroke = "gameResources/ui/shop/price_strike.png";

    static eng::Ptr<ledgementPrice> node();
    /// Shows the full price; the stroke spans its text.
    void setPrice(int fullPrice);
    int price() const { return price_; }
    eng::Label* label() const { return label_.get(); }
    eng::Node* stroke() const { return stroke_.get(); }
    std::string describe() const override { return "ledgementPrice"; }

protected:
    ledgementPrice() = default;

private:
    int price_ = 0;
    eng::Ptr<eng::Label> label_;
    eng::Ptr<eng::Node> stroke_;
};
