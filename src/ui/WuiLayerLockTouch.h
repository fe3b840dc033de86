#pragma once
/// Blocks every touch except inside one open rectangle (edges included), through which the
/// nodes below stay reachable: the tutorials build their touch locks on it.
#include "engine/Layer.h"

class WuiLayerLockTouch : public eng::Layer {
public:
    static eng::Ptr<WuiLayerLockTouch> node();
    ~WuiLayerLockTouch() override;

    void registerWithTouchDispatcher() override;
    /// The open rectangle, in the layer's space relative to its anchor point.
    void setRect(eng::Rect rect) { open_ = rect; }
    eng::Rect rect() const { return open_; }
    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "WuiLayerLockTouch"; }

protected:
    WuiLayerLockTouch();

private:
    eng::Rect open_;
};
