#pragma once
/// A number of at most two digits drawn from a sheet of ten digit pictures (frame n shows the
/// digit n): level signs, the level badge, name plates, the reward countdown. Like the other
/// nodes its creators make with `new`, it hands itself to the release pool when made, so the
/// parent it is added to owns it.
#include "engine/Node.h"
#include "spritekit/WCharacter.h"

#include <string_view>

class WBNum : public eng::Node {
public:
    static constexpr int kMax = 99;

    WBNum(std::string_view sheet, int count, int frameWidth, int frameHeight, int gapX, int gapY);
    ~WBNum() override;

    /// 0 to 99; anything else changes nothing. A single digit stands at the number's own x
    /// position and hides the tens; two digits stand side by side again.
    void setNum(int n);

    WCharacter* units() const { return units_.get(); }
    WCharacter* tens() const { return tens_.get(); }
    std::string describe() const override { return "WBNum"; }

private:
    eng::Ptr<WCharacter> units_, tens_;
    float frameWidth_;
};
