#pragma once
/// The diamond gift of a married player: an amount checked against the diamonds held and the
/// gift allowance, then a confirmation box that sends the gift.
#include "ui/Layer_Frame.h"

#include <string>

class Input;

class GiveDiamondLayer : public Layer_Frame {
public:
    static eng::Ptr<GiveDiamondLayer> node();
    void setCoupleId(int id) { coupleId_ = id; }
    void setCoupleName(const std::string& name) { coupleName_ = name; }
    void setDiamondCount(int diamonds) { diamonds_ = diamonds; }
    /// Below 0: no limit but the diamonds held.
    void setCanGiveDiamond(int allowance) { allowance_ = allowance; }
    Input* amount() const { return amount_.get(); }

    void InitData() override;
    void onExit() override;
    std::string describe() const override { return "GiveDiamondLayer"; }

    void onOKClick();
    void onExitClick();

protected:
    GiveDiamondLayer() = default;

private:
    int coupleId_ = 0;
    std::string coupleName_;
    int diamonds_ = 0;
    int allowance_ = -1;
    eng::Ptr<Input> amount_;
};
