#pragma once
/// The old price beside a discounted price option: "( price )" with a straight line drawn over
/// the number, so the player sees at a glance what the offer saves.
#include "engine/Label.h"
#include "engine/Node.h"

class ledgementPrice : public eng::Node {
public:
    static eng::Ptr<ledgementPrice> node();
    /// Keeps the price and shows it; a second call replaces the label.
    void initLedgementPrice(int price);
    void setPrice(int price) { initLedgementPrice(price); }
    int price() const { return price_; }
    eng::Label* label() const { return label_.get(); }
    /// Where the line over the number ends (points): it is longer for longer numbers.
    static float strokeEnd(int price);

    void draw(eng::Renderer& renderer) override;
    std::string describe() const override { return "ledgementPrice"; }

protected:
    ledgementPrice() = default;

private:
    int price_ = 0;
    eng::Ptr<eng::Label> label_;
};
