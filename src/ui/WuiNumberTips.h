#pragma once
/// The small red counter badge of menu icons: a pill of a left cap, one or two middles and a
/// right cap around a white number of up to three digits (999 at most).
#include "engine/Node.h"

class WuiNumberTips : public eng::Node {
public:
    static constexpr int kMaxNumber = 999;
    static eng::Ptr<WuiNumberTips> node();
    /// Below 1 the badge is empty.
    void setNumber(int n);
    std::string describe() const override { return "WuiNumberTips"; }

protected:
    WuiNumberTips() = default;
};
