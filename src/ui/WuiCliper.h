#pragma once
/// A plain clipping node: its children show only inside its box (0, 0, content size), which
/// is 100 x 100 until sized.
#include "engine/ClippingNode.h"

class WuiCliper : public eng::ClippingNode {
public:
    static constexpr float kDefaultSize = 100;
    static eng::Ptr<WuiCliper> node();
    /// The clip box follows the size.
    void setContentSize(eng::Size size) override;
    std::string describe() const override { return "WuiCliper"; }

protected:
    WuiCliper();
};
